/*
 * Checks how an encoded interface definition is read into tables, by writing definitions with the
 * encoder, altering them and reading the bytes back. readBytes puts its input through the reader
 * on top of tables already filled from smallDefinition, and expectRefused then demands the failure
 * code, the step that refused and tables without storage. The steps follow the stages of the read:
 * 0 for a short file, 1 the tag, 2 elements, 3 panels, 5 styles, 6 text lists, 8 string slots. The
 * last test sends the kit's definition through reader and encoder and expects identical bytes.
 */
#include "ui/interface/interface_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "kit/interface_definition.h"
#include "kit/picture_files.h"
#include "ui/interface/interface_encoder.h"

namespace vostrel {
namespace {

std::span<const uint8_t> asBytes(const std::string& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

// A definition that uses every kind of record once.
InterfaceDefinitionSource smallDefinition() {
  InterfaceDefinitionSource source;
  // The ids 5, 6 and 7 differ from the positions 0, 1 and 2, so a control linked by position
  // instead of by id would show.
  QviElement button = makeElement(5, kElementButton, 4, 80, 20);
  button.button.captionList = 0;
  button.button.captionIndex = 1;
  QviElement bar = makeElement(6, kElementScrollBar, 8, 16, 100);
  QviElement list = makeElement(7, kElementScrollingText, 10, 200, 100);
  list.scrollingText.rowHeight = 12;
  source.elements = {button, bar, list};
  QviPanel panel;
  panel.controlCount = 2;
  panel.controls.resize(2);
  panel.controls[0].elementId = 5;
  panel.controls[0].textList = 0;  // no text of its own
  panel.controls[1].elementId = 5;
  panel.controls[1].number = 1;
  panel.controls[1].textList = 2;
  source.panels = {panel};
  source.styles.resize(1);
  source.textLists = {{"first", "second"}, {}, {"third"}};
  return source;
}

struct ReadResult {
  bool read = false;
  InterfaceReadFailure failure;
  // Controls in the panel table point at entries of the element table in here, so a result is
  // moved or passed by reference; a member-wise copy would still point into the source's storage.
  InterfaceTables tables;
};

ReadResult readBytes(const std::string& bytes) {
  ReadResult result;
  // Tables left from an earlier file must not survive a failed read.
  const std::string earlier = encodeInterfaceDefinition(smallDefinition());
  // EXPECT and not ASSERT, because a failing gtest ASSERT returns without a value and does not
  // compile in a function that returns one.
  EXPECT_TRUE(readInterfaceDefinition(asBytes(earlier), result.tables, result.failure));
  result.read = readInterfaceDefinition(asBytes(bytes), result.tables, result.failure);
  return result;
}

void expectRefused(const ReadResult& result, int32_t step) {
  EXPECT_FALSE(result.read);
  EXPECT_EQ(result.failure.code, 6005);
  EXPECT_EQ(result.failure.detail, step);
  // Capacity and not size is compared: a table that was merely cleared has size 0 yet keeps the
  // memory of the earlier read.
  EXPECT_EQ(result.tables.elements.capacity(), 0u);
  EXPECT_EQ(result.tables.panels.capacity(), 0u);
  EXPECT_EQ(result.tables.styles.capacity(), 0u);
  EXPECT_EQ(result.tables.textLists.capacity(), 0u);
  EXPECT_EQ(result.tables.stringPool.capacity(), 0u);
}

TEST(InterfaceFile, TagMustEndAtItsThirteenthCharacter) {
  const std::string good = encodeInterfaceDefinition({});
  EXPECT_TRUE(readBytes(good).read);
  std::string longerTag = good;
  // Index 13 is the fourteenth byte, right after the tag's thirteen characters, so text there
  // makes the tag longer; index 12 below changes its last character.
  longerTag[13] = '!';
  expectRefused(readBytes(longerTag), 1);
  std::string otherTag = good;
  otherTag[12] = '1';
  expectRefused(readBytes(otherTag), 1);
  // The tag is intact here, so step 0 comes from the length alone: even a definition without
  // records needs more than 307 bytes.
  expectRefused(readBytes(good.substr(0, 307)), 0);
}

TEST(InterfaceFile, StringSlotsGoToTheListsWithStringsInFileOrder) {
  const ReadResult result = readBytes(encodeInterfaceDefinition(smallDefinition()));
  ASSERT_TRUE(result.read);
  const auto text = [&](int32_t list, int32_t index) {
    const char* found = interfaceListText(result.tables, list, index);
    // A std::string must not be built from a null pointer, so a missing text becomes a word that
    // no list contains.
    return found == nullptr ? std::string("<none>") : std::string(found);
  };
  EXPECT_EQ(text(0, 0), "first");
  EXPECT_EQ(text(0, 1), "second");
  EXPECT_EQ(text(1, 0), "<none>");
  // List 1 is empty and takes no slot, so the third slot in the file belongs to list 2.
  EXPECT_EQ(text(2, 0), "third");
  EXPECT_EQ(text(2, 1), "<none>");
  EXPECT_EQ(text(3, 0), "<none>");
  // Each space stands for one terminating NUL: 6 + 7 + 6 = 19 bytes, so the pool holds the texts
  // without the padding of their 80-byte slots.
  EXPECT_EQ(result.tables.stringPool.size(), std::string("first second third ").size());
  // List 0 gives a control no text, though a button's caption may come from it.
  const QviPanel& panel = result.tables.panels[0];
  EXPECT_EQ(panel.controls[0].text, nullptr);
  EXPECT_STREQ(panel.controls[1].text, "third");
  EXPECT_EQ(panel.controls[0].element, &result.tables.elements[0]);
  EXPECT_STREQ(result.tables.elements[0].caption, "second");
}

// Header counts sit at 36 (elements), 40 (panels), 44 (styles), 48 (lists).
TEST(InterfaceFile, CountsTheFileCannotHoldAreRefusedBeforeAnyTableIsMade) {
  const struct {
    const char* name;
    size_t countAt;
    // 0xFFFFFFFF has the bit pattern of -1 in a signed 32-bit count, and 0x7FFFFFFF is the largest
    // positive one.
    uint32_t count;
    int32_t step;
  } cases[] = {
      {"elements past the end", 36, 30, 2},
      {"elements beyond any memory", 36, 0x7FFFFFFF, 2},
      {"negative elements", 36, 0xFFFFFFFF, 2},
      {"one panel too many", 40, 2, 3},
      {"panels beyond any memory", 40, 0x7FFFFFFF, 3},
      {"one style too many", 44, 2, 5},
      {"one list too many", 48, 4, 6},
  };
  const std::string good = encodeInterfaceDefinition(smallDefinition());
  // Without the string slots the last list record is the file's end.
  const std::string withoutSlots = good.substr(0, good.size() - 3 * 80);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Had the three slots been left in, a record counted one too many could be read from their 240
    // bytes.
    std::string bytes = withoutSlots;
    kit::patchLittleEndian32(bytes, test.countAt, test.count);
    expectRefused(readBytes(bytes), test.step);
  }
  SCOPED_TRACE("string slots missing");
  // One byte less leaves the last 80-byte slot incomplete while the tables before it still fit, so
  // the refusal moves on to step 8.
  expectRefused(readBytes(good.substr(0, good.size() - 1)), 8);
}

TEST(InterfaceFile, LimitsOfTheRecordsAreRefusedWithTheirStep) {
  // Most limits are tested from both sides: 8 strings load and 9 do not, 64 controls load and 65
  // do not, a row height of 1 loads and 0 does not. The bar sizes fit a track of length minus
  // three times the thickness: at width 16, height 49 leaves 49 - 48 = 1 and height 48 leaves 0,
  // while the horizontal bar has 100 - 3 * 34 = -2.
  const struct {
    const char* name;
    std::function<void(InterfaceDefinitionSource&)> change;
    int32_t step;  // -1: the file loads
  } cases[] = {
      {"eight strings in a list", [](auto& s) { s.textLists[1].assign(8, "x"); }, -1},
      {"nine strings in a list", [](auto& s) { s.textLists[1].assign(9, "x"); }, 6},
      {"64 controls", [](auto& s) { s.panels[0].controls.resize(64); s.panels[0].controlCount = 64; }, -1},
      {"65 controls", [](auto& s) { s.panels[0].controlCount = 65; }, 3},
      {"negative control count", [](auto& s) { s.panels[0].controlCount = -1; }, 3},
      {"rows one pixel high", [](auto& s) { s.elements[2].scrollingText.rowHeight = 1; }, -1},
      {"rows without height", [](auto& s) { s.elements[2].scrollingText.rowHeight = 0; }, 2},
      {"rows of negative height", [](auto& s) { s.elements[2].scrollingText.rowHeight = -5; }, 2},
      {"vertical bar with a one-pixel track", [](auto& s) { s.elements[1].height = 49; }, -1},
      {"vertical bar without track", [](auto& s) { s.elements[1].height = 48; }, 2},
      {"horizontal bar without track",
       [](auto& s) {
         s.elements[1].look = 9;
         s.elements[1].width = 100;
         s.elements[1].height = 34;
       },
       2},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    InterfaceDefinitionSource source = smallDefinition();
    test.change(source);
    const ReadResult result = readBytes(encodeInterfaceDefinition(source));
    if (test.step < 0) {
      EXPECT_TRUE(result.read) << result.failure.code << " " << result.failure.detail;
    } else {
      expectRefused(result, test.step);
    }
  }
}

TEST(InterfaceFile, StringSlotWithoutItsNulIsRefused) {
  std::string bytes = encodeInterfaceDefinition(smallDefinition());
  const size_t lastSlot = bytes.size() - 80;
  // Filling all 80 bytes leaves no place for the terminator; the longest text a slot can carry is
  // therefore 79 characters.
  std::memset(bytes.data() + lastSlot, 'x', 80);
  expectRefused(readBytes(bytes), 8);
}

// The records as the reader gives them back, ready to be written again.
InterfaceDefinitionSource sourceOf(const InterfaceTables& tables) {
  InterfaceDefinitionSource source{tables.elements, tables.panels, tables.styles, {}};
  for (const QviTextList& list : tables.textLists) {
    source.textLists.emplace_back(list.strings.begin(), list.strings.begin() + list.count);
  }
  return source;
}

TEST(InterfaceFile, KitFileLoadsAndWritesBackTheSameBytes) {
  const std::string bytes = kit::encodeKitInterfaceDefinition();
  const ReadResult result = readBytes(bytes);
  ASSERT_TRUE(result.read) << result.failure.code << " " << result.failure.detail;
  // Comparing whole files catches a field that the reader drops or the encoder misplaces, which
  // the single checks below could miss.
  EXPECT_EQ(encodeInterfaceDefinition(sourceOf(result.tables)), bytes);

  const InterfaceTables& tables = result.tables;
  ASSERT_EQ(tables.styles.size(), 1u);
  const QviStyle& style = tables.styles[0];
  EXPECT_EQ(style.kind, 0);
  EXPECT_EQ(style.source[0], 11);
  EXPECT_TRUE(style.moveEvents && style.timerEvents && style.keyEvents);

  ASSERT_EQ(tables.panels.size(), 3u);
  const QviPanel& base = tables.panels[0];
  ASSERT_EQ(base.controls.size(), 2u);
  const QviElement* screen = base.controls[0].element;
  const QviElement* under = base.controls[1].element;
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(screen->look, 22);
  EXPECT_EQ(screen->custom.values[0], 12);
  // Width and height are joined into one number, 1024 and 768 giving 10240768, which stays
  // unambiguous while heights are below 10000.
  EXPECT_EQ(screen->width * 10000 + screen->height, 1024 * 10000 + 768);
  EXPECT_EQ(under->look, 25);
  EXPECT_EQ(under->width * 10000 + under->height, 1280 * 10000 + 1024);
  EXPECT_EQ(base.controls[1].z, -1);

  // The information pop-up: its page over its own dark backdrop (not the
  // prompt's light picture 21), the whole 619 x 298, turning pages as the
  // pointer moves.
  const QviPanel& information = tables.panels[1];
  EXPECT_TRUE(information.moveEvents);
  ASSERT_EQ(information.controls.size(), 2u);
  EXPECT_EQ(information.controls[0].element->custom.values[0], 22);
  EXPECT_EQ(information.controls[1].element->custom.values[0], 33);
  EXPECT_GT(information.controls[0].z, information.controls[1].z);
  for (const PanelControl& shown : information.controls) {
    EXPECT_EQ(shown.element->width * 10000 + shown.element->height, 619 * 10000 + 298);
  }

  const QviPanel& menu = tables.panels[2];
  EXPECT_TRUE(menu.moveEvents);
  ASSERT_EQ(menu.controls.size(), 2u);
  EXPECT_EQ(menu.controls[0].element->custom.values[0], 32);
  EXPECT_EQ(menu.controls[0].z, 1);
  EXPECT_EQ(menu.controls[1].elementId, 1);
  EXPECT_EQ(menu.controls[1].number, 0);
  EXPECT_EQ(menu.controls[1].z, 2);
  EXPECT_EQ(menu.controls[1].element->kind, 0);
}

}  // namespace
}  // namespace vostrel
