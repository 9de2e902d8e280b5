#include "ui/interface/interface_file.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <unordered_map>

#include "ui/interface/interface_record_layout.h"

namespace vostrel {

namespace {

// The bytes of the file still to be read, taken one record at a time.
class RecordCursor {
public:
  explicit RecordCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  // Whether `count` records of `size` bytes are all there; false for a negative count.
  bool holds(int64_t count, size_t size) const {
    return count >= 0 && static_cast<uint64_t>(count) <= (bytes_.size() - at_) / size;
  }
  FixedRecord next(size_t size) {
    const FixedRecord record = FixedRecord::reader(bytes_.subspan(at_, size));
    at_ += size;
    return record;
  }
  std::span<const uint8_t> take(size_t size) {
    const std::span<const uint8_t> part = bytes_.subspan(at_, size);
    at_ += size;
    return part;
  }

private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
};

struct BadFile {
  int32_t step;
};

struct Counts {
  int32_t elements = 0;
  int32_t panels = 0;
  int32_t styles = 0;
  int32_t textLists = 0;
};

// A scroll bar's thumb moves along its length less the two arrows and the
// thumb itself, each as long as the bar is thick.
bool hasScrollTrack(const QviElement& element) {
  const bool horizontal = element.look == kLookHorizontalScrollBar;
  const int64_t thickness = horizontal ? element.height : element.width;
  const int64_t length = horizontal ? element.width : element.height;
  return length - 3 * thickness > 0;
}

void checkElement(const QviElement& element) {
  if (element.kind == kElementScrollingText && element.scrollingText.rowHeight <= 0) throw BadFile{kQviStepElements};
  if (element.kind == kElementScrollBar && !hasScrollTrack(element)) throw BadFile{kQviStepElements};
}

void readElements(RecordCursor& cursor, int32_t count, std::vector<QviElement>& elements) {
  elements.resize(static_cast<size_t>(count));
  for (QviElement& element : elements) {
    FixedRecord record = cursor.next(kQviElementBytes);
    layOutElement(record, element);
    checkElement(element);
  }
}

void readPanels(RecordCursor& cursor, int32_t count, std::vector<QviPanel>& panels, int32_t& step) {
  panels.resize(static_cast<size_t>(count));
  for (QviPanel& panel : panels) {
    RecordCursor slots(cursor.take(kQviPanelBytes));
    FixedRecord head = slots.next(kQviPanelHeadBytes);
    layOutPanelHead(head, panel);
    if (panel.controlCount < 0 || panel.controlCount > kMaxPanelControls) throw BadFile{kQviStepPanels};
    step = kQviStepControls;
    panel.controls.resize(static_cast<size_t>(panel.controlCount));
    step = kQviStepPanels;
    for (PanelControl& control : panel.controls) {
      FixedRecord slot = slots.next(kQviControlSlotBytes);
      layOutControl(slot, control);
    }
  }
}

void readStyles(RecordCursor& cursor, int32_t count, std::vector<QviStyle>& styles) {
  styles.resize(static_cast<size_t>(count));
  for (QviStyle& style : styles) {
    FixedRecord record = cursor.next(kQviStyleBytes);
    layOutStyle(record, style);
  }
}

// The lists' counts, and the number of string slots they add up to.
int64_t readTextLists(RecordCursor& cursor, int32_t count, std::vector<QviTextList>& lists) {
  lists.resize(static_cast<size_t>(count));
  int64_t total = 0;
  for (QviTextList& list : lists) {
    FixedRecord record = cursor.next(kQviTextListBytes);
    int32_t strings = 0;
    layOutTextListCount(record, strings);
    if (strings < 0 || strings > kMaxListStrings) throw BadFile{kQviStepTextLists};
    list.count = static_cast<int16_t>(strings);
    total += strings;
  }
  return total;
}

// Packs the slots' strings into the pool and hands them to the lists in
// file order, each list taking as many as its count.
void readStrings(RecordCursor& cursor, int64_t total, InterfaceTables& tables) {
  if (total == 0) return;
  if (!cursor.holds(total, kQviStringSlotBytes)) throw BadFile{kQviStepStrings};
  const std::span<const uint8_t> slots = cursor.take(static_cast<size_t>(total) * kQviStringSlotBytes);
  std::vector<size_t> lengths;
  size_t poolBytes = 0;
  for (size_t slot = 0; slot < static_cast<size_t>(total); ++slot) {
    const uint8_t* start = slots.data() + slot * kQviStringSlotBytes;
    const uint8_t* end = std::find(start, start + kQviStringSlotBytes, uint8_t{0});
    if (end == start + kQviStringSlotBytes) throw BadFile{kQviStepStrings};
    lengths.push_back(static_cast<size_t>(end - start));
    poolBytes += lengths.back() + 1;
  }
  tables.stringPool.assign(poolBytes, '\0');
  char* place = tables.stringPool.data();
  size_t slot = 0;
  for (QviTextList& list : tables.textLists) {
    for (int32_t i = 0; i < list.count; ++i, ++slot) {
      std::memcpy(place, slots.data() + slot * kQviStringSlotBytes, lengths[slot]);
      list.strings[static_cast<size_t>(i)] = place;
      place += lengths[slot] + 1;
    }
  }
}

void copyText(std::array<char, kControlTextBytes>& field, const char* text) {
  field.fill('\0');
  if (text != nullptr) std::strncpy(field.data(), text, field.size() - 1);
}

void resolveReferences(InterfaceTables& tables) {
  std::unordered_map<int32_t, QviElement*> elementById;
  for (QviElement& element : tables.elements) elementById.emplace(element.id, &element);
  const auto findElement = [&](int32_t id) -> QviElement* {
    const auto found = elementById.find(id);
    return found == elementById.end() ? nullptr : found->second;
  };
  for (QviPanel& panel : tables.panels) {
    for (PanelControl& control : panel.controls) {
      control.element = findElement(control.elementId);
      // List 0 gives a control no text of its own, though a button's caption may come from it.
      control.text = control.textList >= 1 ? interfaceListText(tables, control.textList, control.textIndex) : nullptr;
    }
  }
  for (QviElement& element : tables.elements) {
    if (element.kind == kElementButton) {
      const QviButtonFields& button = element.button;
      if (button.captionList >= 0) element.caption = interfaceListText(tables, button.captionList, button.captionIndex);
      if (button.secondList >= 0) element.secondText = interfaceListText(tables, button.secondList, button.secondIndex);
    } else if (element.kind == kElementTextLabel) {
      const QviTextLabelFields& label = element.textLabel;
      copyText(element.labelText,
               label.textList >= 0 ? interfaceListText(tables, label.textList, label.textIndex) : nullptr);
    }
  }
  for (QviStyle& style : tables.styles) style.element = findElement(style.elementId);
}

// Whether the records the header promises fit in the file, before any table
// is made for them; throws BadFile with the step of the first that does not.
void checkCounts(std::span<const uint8_t> records, const Counts& counts) {
  const struct {
    int32_t count;
    size_t size;
    int32_t step;
  } blocks[] = {{counts.elements, kQviElementBytes, kQviStepElements},
                {counts.panels, kQviPanelBytes, kQviStepPanels},
                {counts.styles, kQviStyleBytes, kQviStepStyles},
                {counts.textLists, kQviTextListBytes, kQviStepTextLists}};
  RecordCursor cursor(records);
  for (const auto& block : blocks) {
    if (!cursor.holds(block.count, block.size)) throw BadFile{block.step};
    cursor.take(static_cast<size_t>(block.count) * block.size);
  }
}

// Reads the records after the header, whose counts checkCounts has found to
// fit; throws BadFile at the first fault and leaves in `step` the step that
// was allocating when memory ran out.
void readRecords(RecordCursor& cursor, const Counts& counts, InterfaceTables& tables, int32_t& step) {
  step = kQviStepElements;
  readElements(cursor, counts.elements, tables.elements);
  step = kQviStepPanels;
  readPanels(cursor, counts.panels, tables.panels, step);
  step = kQviStepStyles;
  readStyles(cursor, counts.styles, tables.styles);
  step = kQviStepTextLists;
  const int64_t strings = readTextLists(cursor, counts.textLists, tables.textLists);
  step = kQviStepStringPool;
  readStrings(cursor, strings, tables);
}

}  // namespace

const char* interfaceListText(const InterfaceTables& tables, int32_t listIndex, int32_t stringIndex) {
  if (listIndex < 0 || static_cast<size_t>(listIndex) >= tables.textLists.size()) return nullptr;
  const QviTextList& list = tables.textLists[static_cast<size_t>(listIndex)];
  if (stringIndex < 0 || stringIndex >= list.count) return nullptr;
  return list.strings[static_cast<size_t>(stringIndex)];
}

bool readInterfaceDefinition(std::span<const uint8_t> bytes, InterfaceTables& tables, InterfaceReadFailure& failure) {
  tables = {};
  failure = {};
  if (bytes.size() < kQviHeaderBytes) {
    failure = {kUiErrorBadFile, kQviStepHeader};
    return false;
  }
  if (std::memcmp(bytes.data(), kQviTag.data(), kQviTag.size()) != 0 || bytes[kQviTag.size()] != 0) {
    failure = {kUiErrorBadFile, kQviStepTag};
    return false;
  }
  const Counts counts{loadI32(bytes, 36), loadI32(bytes, 40), loadI32(bytes, 44), loadI32(bytes, 48)};
  RecordCursor cursor(bytes.subspan(kQviHeaderBytes));
  InterfaceTables read;
  int32_t step = kQviStepElements;
  try {
    checkCounts(bytes.subspan(kQviHeaderBytes), counts);
    readRecords(cursor, counts, read, step);
  } catch (const BadFile& bad) {
    failure = {kUiErrorBadFile, bad.step};
    return false;
  } catch (const std::bad_alloc&) {
    failure = {kUiErrorNoMemory, step};
    return false;
  }
  resolveReferences(read);
  tables = std::move(read);
  return true;
}

}  // namespace vostrel
