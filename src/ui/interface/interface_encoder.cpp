/*
 * Writes a definition file in the order the reader takes it: header, elements, panels, styles,
 * list counts, strings. Each record is appended as zeros and then filled by the same layOut
 * functions the reader uses, so both sides share one set of field positions.
 */
#include "ui/interface/interface_encoder.h"

#include <algorithm>

#include "ui/interface/interface_file.h"
#include "ui/interface/interface_record_layout.h"

namespace vostrel {

namespace {

// A zeroed record of `size` bytes appended to `bytes`, to be filled.
FixedRecord appendRecord(std::string& bytes, size_t size) {
  // An offset is kept, not a pointer, because resize may move the buffer. For the same reason a
  // record must be filled before the next one is appended.
  const size_t at = bytes.size();
  bytes.resize(at + size, '\0');
  return FixedRecord::writer({reinterpret_cast<uint8_t*>(bytes.data()) + at, size});
}

void appendPanel(std::string& bytes, QviPanel panel) {
  const size_t at = bytes.size();
  FixedRecord head = appendRecord(bytes, kQviPanelHeadBytes);
  layOutPanelHead(head, panel);
  // A controlCount of 5 with 3 controls writes 3 slots; a negative one writes none.
  const size_t slots = std::min({panel.controls.size(), static_cast<size_t>(std::max(panel.controlCount, 0)),
                                 static_cast<size_t>(kMaxPanelControls)});
  for (size_t i = 0; i < slots; ++i) {
    FixedRecord slot = appendRecord(bytes, kQviControlSlotBytes);
    PanelControl control = panel.controls[i];
    layOutControl(slot, control);
  }
  // The reader takes a fixed 5,940 bytes per panel. With 3 controls, 52 + 3 * 92 = 328 bytes are
  // written and 5,612 zeros follow.
  bytes.resize(at + kQviPanelBytes, '\0');
}

}  // namespace

std::string encodeInterfaceDefinition(const InterfaceDefinitionSource& source) {
  // The zero fill also supplies the NUL the reader demands right after the tag.
  std::string bytes(kQviHeaderBytes, '\0');
  std::copy(kQviTag.begin(), kQviTag.end(), bytes.begin());
  const auto header = std::span<uint8_t>(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
  storeI32(header, 36, static_cast<int32_t>(source.elements.size()));
  storeI32(header, 40, static_cast<int32_t>(source.panels.size()));
  storeI32(header, 44, static_cast<int32_t>(source.styles.size()));
  storeI32(header, 48, static_cast<int32_t>(source.textLists.size()));
  for (QviElement element : source.elements) {
    FixedRecord record = appendRecord(bytes, kQviElementBytes);
    layOutElement(record, element);
  }
  for (const QviPanel& panel : source.panels) appendPanel(bytes, panel);
  for (QviStyle style : source.styles) {
    FixedRecord record = appendRecord(bytes, kQviStyleBytes);
    layOutStyle(record, style);
  }
  // All counts come before the first string: lists of 2 and 3 strings give two count records, then
  // five slots.
  for (const std::vector<std::string>& list : source.textLists) {
    FixedRecord record = appendRecord(bytes, kQviTextListBytes);
    int32_t count = static_cast<int32_t>(list.size());
    layOutTextListCount(record, count);
  }
  for (const std::vector<std::string>& list : source.textLists) {
    for (std::string text : list) {
      FixedRecord slot = appendRecord(bytes, kQviStringSlotBytes);
      slot.text(0, kQviStringSlotBytes, text);
    }
  }
  return bytes;
}

}  // namespace vostrel
