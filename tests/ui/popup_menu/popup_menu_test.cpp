/*
 * Follows the popup menu from its item list to the value it writes. The lookups by id need nothing
 * but a list, whereas the layout tests measure real fonts and check the rectangles written back
 * into the items. The remaining tests open a menu from a field, send pointer moves through the
 * interface manager, and end it with a press or a null close. There is one shared menu state and a
 * second open does not replace it, so loops that open a menu close it before the next case.
 */
#include "ui/popup_menu/popup_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "popup_menu_fixture.h"
#include "ui/popup_menu/popup_menu_layout.h"

namespace vostrel::test {
namespace {

TEST(PopupItemQueries, TextOfAnIdIsTheFirstItemsOrStars) {
  PopupMenuItem items[] = {textItem(1, "Alpha"), textItem(3, "First"), textItem(3, "Second"), listEnd()};
  items[3].id = 7;  // the end item is no item
  const struct {
    int16_t id;
    // A std::string, so that the comparison is by content and not by the address of the returned
    // characters.
    std::string expected;
  } cases[] = {{1, "Alpha"}, {3, "First"}, {9, "*****"}, {7, "*****"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.id);
    EXPECT_EQ(getPopupItemText(items, test.id), test.expected);
  }
  // A null list is accepted and gives the same stars as an unknown id.
  EXPECT_STREQ(getPopupItemText(nullptr, 1), "*****");
}

TEST(PopupItemQueries, NextIdIsTheNearestChoiceOnTheAskedSide) {
  PopupMenuItem spread[] = {textItem(5, "a"), textItem(2, "b"), textItem(9, "c"), listEnd()};
  // 12 lies beyond 9; 7 is no choice (type 9); 6 comes after the end.
  PopupMenuItem mixed[] = {textItem(5, "a"), textItem(12, "b"), textItem(2, "c"), textItem(9, "d"),
                           textItem(7, "e"), listEnd(), textItem(6, "f")};
  // Going up from 5 leaves 9 and 12 as candidates, and the nearer one wins although 12 comes first
  // in the list. If the type or the end item were ignored, the answer would be 7 or 6.
  mixed[4].type = 9;
  const struct {
    const char* name;
    const PopupMenuItem* items;
    int16_t current;
    bool up;
    int16_t expected;
  } cases[] = {
      {"up from the middle", spread, 5, true, 9},
      {"down from the middle", spread, 5, false, 2},
      {"up from the largest", spread, 9, true, 9},
      {"down from the smallest", spread, 2, false, 2},
      {"up takes the smallest above", mixed, 5, true, 9},
      {"down takes the largest below", mixed, 12, false, 9},
      {"a value no item has", mixed, 4, true, 5},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(nextPopupItemId(test.items, test.current, test.up), test.expected);
  }
}

TEST_F(PopupMenuTest, TextItemsStackFromTheTopInTheirTextsHeight) {
  const struct {
    const char* name;
    int32_t font;  // 3 has glyphs 9 high, the menu's own font 0 glyphs 15 high
    // Tops start at 10 and advance by the glyph height plus 4, and 10 more pixels follow the last
    // item. For 9 high glyphs that is 10, 23, 36 and a height of 36 + 9 + 10 = 55; for 15 high
    // ones 48 + 15 + 10 = 73.
    std::array<int16_t, 3> tops;
    int16_t height;
  } cases[] = {
      {"9 high", 3, {10, 23, 36}, 55},
      {"15 high", 0, {10, 29, 48}, 73},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    PopupMenuItem items[] = {textItem(1, "Alpha"), textItem(2, "Longest one"), textItem(3, "Mid"), listEnd()};
    // measurePopupMenu takes no font and uses the menu's own, so the other font has to go through
    // the layout function directly.
    const PopupMenuSize size =
        test.font == 0 ? measurePopupMenu(items) : layoutPopupTextItems(items, test.font);
    int16_t widest = 0;
    for (size_t index = 0; index < 3; ++index) {
      int16_t width = 0;
      ASSERT_TRUE(graphics_.qvgsMeasureBitmapText(items[index].text, test.font, &width, nullptr));
      EXPECT_EQ(items[index].x, 5);
      EXPECT_EQ(items[index].y, test.tops[index]);
      // An item keeps the width of its own text; the widest one sets the menu's width, with 5
      // pixels added on either side. The text length is that of "Longest one", 11 characters.
      EXPECT_EQ(items[index].w, width);
      widest = std::max(widest, width);
    }
    EXPECT_EQ(size.height, test.height);
    EXPECT_EQ(size.width, widest + 10);
    EXPECT_EQ(size.textLength, 11);
  }
}

TEST_F(PopupMenuTest, PictureItemsGiveTheMenuTheSizeOfTheLastOnesType) {
  const struct {
    const char* name;
    std::vector<int16_t> types;
    int16_t width;
    int16_t height;
    int16_t textLength;
  } cases[] = {
      {"unit counters", {2}, 596, 515, 13},
      {"formation badges", {3}, 505, 448, 8},
      {"strong points", {4}, 222, 223, 16},
      {"side symbols", {5}, 471, 209, 15},
      {"the last picture type counts", {5, 1, 2, 1}, 596, 515, 13},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    std::vector<PopupMenuItem> items;
    for (const int16_t type : test.types) {
      PopupMenuItem item = textItem(1, "Text");
      item.type = type;
      item.x = 40;
      item.y = 50;
      items.push_back(item);
    }
    items.push_back(listEnd());
    const PopupMenuSize size = measurePopupMenu(items.data());
    EXPECT_EQ(size.width, test.width);
    EXPECT_EQ(size.height, test.height);
    EXPECT_EQ(size.textLength, test.textLength);
    // The screen that built the list placed every item.
    for (size_t index = 0; index + 1 < items.size(); ++index) {
      EXPECT_EQ(items[index].x, 40);
      EXPECT_EQ(items[index].y, 50);
    }
  }
}

TEST_F(PopupMenuTest, OpensAtTheFieldKeptTenPixelsInsideTheDisplay) {
  const struct {
    const char* name;
    int16_t x;
    int16_t y;
    bool movedLeft;
    bool movedUp;
  } cases[] = {
      {"room enough", 100, 120, false, false},
      {"near the bottom right corner", 1000, 750, true, true},
      {"near the right edge only", 1000, 120, true, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    PopupMenuItem items[] = {textItem(1, "Alpha"), textItem(2, "Beta"), textItem(3, "Gamma"), listEnd()};
    ControlRecord field = listField(items, test.x, test.y);
    ASSERT_TRUE(openPopupMenu(field));
    const PopupMenuState& menu = popupMenuState();
    EXPECT_TRUE(isPopupMenuOpen());
    EXPECT_EQ(getPopupListControl(), &field);
    if (test.movedLeft) {
      EXPECT_EQ(menu.x + menu.width, 1024 - 10);
    } else {
      EXPECT_EQ(menu.x, test.x);
    }
    if (test.movedUp) {
      EXPECT_EQ(menu.y + menu.height, 768 - 10);
    } else {
      EXPECT_EQ(menu.y, test.y);
    }
    // The panel stands at the menu, its hot area ready for presses.
    const QviPanel* panel = manager_.openPanel(kMenuPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->visible);
    EXPECT_EQ(panel->x, menu.x);
    EXPECT_EQ(panel->y, menu.y);
    EXPECT_EQ(manager_.uiFindControl(kMenuPanel, 1, 0)->state, 0);
    // Closing with a null press chooses nothing; it clears the remembered field and closes the
    // panel, which the next case needs in order to open its own menu.
    closePopupMenu(nullptr);
    EXPECT_FALSE(isPopupMenuOpen());
    EXPECT_EQ(getPopupListControl(), nullptr);
    EXPECT_FALSE(manager_.uiIsPanelOpen(kMenuPanel));
  }
}

TEST_F(PopupMenuTest, SecondOpenLeavesTheOpenMenu) {
  PopupMenuItem items[] = {textItem(1, "Alpha"), listEnd()};
  ControlRecord first = listField(items, 100, 100);
  ControlRecord second = listField(items, 300, 300);
  ASSERT_TRUE(openPopupMenu(first));
  // True means that a menu is open, not that it belongs to the field passed in: the first field
  // and its position stay in force.
  EXPECT_TRUE(openPopupMenu(second));
  EXPECT_EQ(getPopupListControl(), &first);
  EXPECT_EQ(popupMenuState().x, 100);
}

// Where the pointer goes before the press, relative to the items.
enum class Spot { onFirst, onSecond, onThird, gapAfterSecond, outside };

TEST_F(PopupMenuTest, PressChoosesTheItemLastHoveredInsideTheMenu) {
  const struct {
    const char* name;
    std::vector<Spot> moves;
    Spot press;
    uint8_t expected;  // the field's value, 4 before
  } cases[] = {
      {"outside after hovering", {Spot::onSecond}, Spot::outside, 4},
      {"in the gap after hovering the item above", {Spot::onSecond}, Spot::gapAfterSecond, 7},
      {"in the gap before any hover", {}, Spot::gapAfterSecond, 4},
      {"the hover follows the pointer", {Spot::onFirst, Spot::onThird}, Spot::gapAfterSecond, 9},
      {"leaving the menu drops the hover", {Spot::onSecond, Spot::outside}, Spot::gapAfterSecond, 4},
      {"on an item without a move first", {}, Spot::onThird, 9},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    PopupMenuItem items[] = {textItem(4, "Alpha"), textItem(7, "Beta"), textItem(9, "Gamma"), listEnd()};
    // Earlier cases may have written a choice here, so the value goes back to 4 before the menu
    // opens and reads it.
    value_ = 4;
    ControlRecord field = listField(items, 200, 150);
    ASSERT_TRUE(openPopupMenu(field));
    // Usable only once the menu is open, because the points are built from the menu's position and
    // from the rectangles that opening wrote into the items.
    auto pointAt = [&](int32_t type, Spot spot) {
      switch (spot) {
        case Spot::onFirst: return eventAt(type, items[0], 1, 1);
        case Spot::onSecond: return eventAt(type, items[1], 1, 1);
        case Spot::onThird: return eventAt(type, items[2], 1, 1);
        // Items lie 4 pixels apart, so 2 past the height falls between them: Beta covers rows 29
        // to 43 of the menu, this point is in row 46 and Gamma starts at 48.
        case Spot::gapAfterSecond: return eventAt(type, items[1], 1, items[1].h + 2);
        case Spot::outside: break;
      }
      // Items start 5 pixels in from the menu's left edge, so 20 to the left of one is 15 pixels
      // outside the menu.
      return eventAt(type, items[0], -20, 0);
    };
    // Moves reach the menu through its panel, as the manager sends them.
    for (const Spot spot : test.moves) {
      const InputEvent move = pointAt(kEventMove, spot);
      manager_.uiMouseMove(move.x, move.y, 0);
    }
    // The main input hands a left press to the menu.
    const InputEvent press = pointAt(kEventLeftDown, test.press);
    // The press both chooses and closes. On an item it takes that item, in a gap it takes the item
    // still hovered, and outside the menu it leaves the value alone.
    closePopupMenu(&press);
    EXPECT_EQ(value_, test.expected);
    const uint16_t marked = kControlRedraw | kControlErase;
    // Both redraw flags must be set when the value changed and neither when it did not. The mask
    // keeps other flags of the field out of the comparison.
    EXPECT_EQ(field.flags & marked, test.expected != 4 ? marked : 0);
    EXPECT_FALSE(isPopupMenuOpen());
    EXPECT_FALSE(manager_.uiIsPanelOpen(kMenuPanel));
  }
}

TEST_F(PopupMenuTest, PressOnTheMenuReachesItsPanelAboveTheBasePanel) {
  PopupMenuItem items[] = {textItem(4, "Alpha"), textItem(7, "Beta"), listEnd()};
  value_ = 4;
  ControlRecord field = listField(items, 200, 150);
  ASSERT_TRUE(openPopupMenu(field));
  const InputEvent onBeta = eventAt(kEventPress, items[1], 1, 1);
  // Both panels are open at this point, and the menu's must win the hit test; at (20, 20), away
  // from the menu, the base panel answers.
  const ControlReference hit = manager_.uiHitTest(onBeta.x, onBeta.y);
  ASSERT_TRUE(hit.isSet());
  EXPECT_EQ(hit.panel, manager_.uiGetPanel(kMenuPanel));
  EXPECT_EQ(manager_.uiHitTest(20, 20).panel, manager_.uiGetPanel(0));

  manager_.uiMouseMove(onBeta.x, onBeta.y, 0);
  // This press travels through the manager to the menu's panel, not straight into closePopupMenu.
  // The button going down is enough to choose and close, so the release below arrives when the
  // menu has gone.
  manager_.uiLeftButtonDown(onBeta.x, onBeta.y, 0x01u);
  EXPECT_EQ(value_, 7);
  EXPECT_FALSE(isPopupMenuOpen());
  manager_.uiLeftButtonUp(onBeta.x, onBeta.y, 0);
}

// The list a scrolling screen refills: its ids move one item on, and the
// rectangles are cleared to show whether the menu lays the items out again.
struct ScrollRecord {
  int32_t calls = 0;
  // The direction the callback last received: 1 for the wheel towards the user, 0 for away. The
  // starting -1 shows that it was not called.
  int16_t down = -1;
  int16_t answer = 1;
};

ScrollRecord& scrollRecord() {
  static ScrollRecord record;
  return record;
}

// Turns the ids 4, 7, 9 into 7, 9, 4. The first id is saved beforehand because the first pass
// overwrites it, and walking upwards reads a neighbour's id before that neighbour changes.
int16_t refillList(int16_t down, PopupMenuItem* items) {
  ScrollRecord& record = scrollRecord();
  ++record.calls;
  record.down = down;
  const int16_t firstId = items[0].id;
  for (int16_t index = 0; index < 3; ++index) {
    items[index].id = index < 2 ? items[index + 1].id : firstId;
    // Rebuilds the item from its first three members by position, which puts the rest, the
    // rectangle included, back to defaults. The id must already be the new one by then.
    items[index] = {items[index].type, items[index].id, items[index].text};
  }
  items[0].text = "Refilled first";
  return record.answer;
}

TEST_F(PopupMenuTest, WheelRefillsTheListThroughTheScreenAndRedraws) {
  const struct {
    const char* name;
    int16_t kind;
    bool installed;
    int16_t answer;
    int32_t type;
    int32_t calls;
    int16_t down;
    bool refilled;  // laid out and drawn again
  } cases[] = {
      {"towards the user", kControlPopupList, true, 1, kEventWheelToward, 1, 1, true},
      {"away from the user", kControlPopupList, true, 1, kEventWheelAway, 1, 0, true},
      {"the list did not change", kControlPopupList, true, 0, kEventWheelToward, 1, 1, false},
      {"a fixed list", kControlFixedPopupList, true, 1, kEventWheelToward, 0, -1, false},
      {"no callback", kControlPopupList, false, 1, kEventWheelToward, 0, -1, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    scrollRecord() = {0, -1, test.answer};
    // A second argument of 0 installs the callback, while 1 leaves the menu without one.
    setPopupScrollCallback(refillList, test.installed ? 0 : 1);
    // Ids 4, 7, 9; the field's 4 is the first item's until the refill moves it to the third.
    PopupMenuItem items[] = {textItem(4, "Alpha"), textItem(7, "Beta"), textItem(9, "Gamma"), listEnd()};
    value_ = 4;
    ControlRecord field = listField(items, 200, 150, test.kind);
    ASSERT_TRUE(openPopupMenu(field));
    const int16_t width = popupMenuState().width;
    // Copied before the wheel turns, because the refill clears the rectangles in the list itself.
    const std::array<PopupMenuItem, 3> before = {items[0], items[1], items[2]};
    // The point lies left of the menu, so the refill cases also show that the wheel works with the
    // pointer off it.
    InputEvent wheel = eventAt(test.type, items[0], -20, 0);
    scrollPopupMenu(wheel);
    EXPECT_EQ(scrollRecord().calls, test.calls);
    EXPECT_EQ(scrollRecord().down, test.down);
    // The menu keeps the width it opened with, even when the refill has brought in a longer text.
    EXPECT_EQ(popupMenuState().width, width);
    if (test.refilled) {
      int16_t refilledWidth = 0;
      graphics_.qvgsMeasureBitmapText("Refilled first", 0, &refilledWidth, nullptr);
      EXPECT_EQ(items[0].w, refilledWidth);
      for (size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(items[index].x, before[index].x);
        EXPECT_EQ(items[index].y, before[index].y);
      }
      // Value 4 now belongs to the third item, so green must have moved there and the first item
      // must be grey.
      EXPECT_EQ(textFaceAt(items[2].x, items[2].y), rgb(0, 192, 0));
      EXPECT_EQ(textFaceAt(items[0].x, items[0].y), rgb(128, 128, 128));
    } else {
      // With the answer 0 the list has been altered but must not be laid out or drawn again, so
      // the old picture is read at the saved position; the items' own rectangles are cleared by
      // then.
      EXPECT_EQ(textFaceAt(before[0].x, before[0].y), rgb(0, 192, 0));
    }
    closePopupMenu(nullptr);
  }
}

}  // namespace
}  // namespace vostrel::test
