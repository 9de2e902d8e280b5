/*
 * Checks where the sixteen list slots and their button faces stand, and what gets painted into a
 * face. Each test starts from freshly painted source pictures, lets a paint function bring one hex
 * into picture 13 and reads back the pixel in the middle of a look. The source hexes have one flat
 * colour, so an equal pixel means a plain copy and a different one means a tint.
 */
#include "editor/page_grid/record_list/record_list_column.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/graphics/graphics_fixture.h"

namespace vostrel {
namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;

// The map surface (picture 16) is green but for one red hex; the tool
// sheet's empty hex (picture 31) is blue; the faces go into picture 13.
class RecordListColumnTest : public test::GraphicsTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(start(test::blankPictures(48, {{13, 1024, 760}, {16, 320, 340}, {31, 1000, 400}})));
    for (const int32_t picture : {13, 16, 31}) ASSERT_TRUE(graphics_.qvgsEnsurePicture(picture));
    paintWhole(16, 0x008000);
    paint(16, 60, 112, 38, 32, kRed);  // column 2 (even: half a hex lower), row 3
    paint(31, 921, 351, 38, 32, kBlue);
  }

  // The middle of the hex of a slot's look (0 normal .. 3 disabled).
  uint16_t lookMiddle(int16_t slot, int look) const {
    // The four looks of a slot stand 35 pixels apart, one below the other; 19 and 16 are half of
    // the 38 x 32 hex, 1 its inset in the cell. Slot 0, look 3 reads (850, 723), from 830 + 20 and
    // 601 + 17 + 105.
    const ListSlotCell cell = listSlotCell(slot);
    return pixelAt(13, cell.x + 1 + 19, cell.y + 1 + 16 + 35 * look);
  }
};

TEST_F(RecordListColumnTest, SlotsStandInTheColumnWithTheirFacesWhereThePicturesHoldThem) {
  // Buttons step 35 pixels down per slot and faces 41 pixels right, but the faces break after slot
  // 1: slot 2 starts another row at x 1, which puts slot 15 at 1 + 13 * 41 = 534.
  const struct {
    int16_t slot;
    int16_t y;
    int16_t cellX;
    int16_t cellY;
  } cases[] = {{0, 208, 830, 601}, {1, 243, 871, 601}, {2, 278, 1, 274}, {15, 733, 534, 274}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    const ControlRecord button = listSlotButton(c.slot);
    EXPECT_EQ(button.id, 79 + c.slot);
    EXPECT_EQ(button.x, 983);
    EXPECT_EQ(button.y, c.y);
    EXPECT_EQ(button.w, 40);
    EXPECT_EQ(button.h, 34);
    EXPECT_EQ(button.cellX, c.cellX);
    EXPECT_EQ(button.cellY, c.cellY);
    EXPECT_EQ(listSlotOfControl(button.id), c.slot);
  }
  EXPECT_EQ(listSlotOfControl(78), -1);
  EXPECT_EQ(listSlotOfControl(95), -1);
}

TEST_F(RecordListColumnTest, APlacedRecordsSlotShowsItsMapHexInEveryLookAndOnlyTheCurrentOneUntintedWhenDisabled) {
  // The second pass paints over the first, so the plain disabled look has to replace a tinted one.
  for (const bool current : {false, true}) {
    SCOPED_TRACE(current ? "current" : "not current");
    paintListSlotFromMapHex(graphics_, 0, 2, 3, current);
    EXPECT_EQ(lookMiddle(0, 0), pixel(kRed));
    EXPECT_NE(lookMiddle(0, 1), pixel(kRed)) << "hover is tinted";
    EXPECT_NE(lookMiddle(0, 2), pixel(kRed)) << "selected is tinted";
    if (current) {
      EXPECT_EQ(lookMiddle(0, 3), pixel(kRed));
    } else {
      EXPECT_NE(lookMiddle(0, 3), pixel(kRed));
    }
  }
  EXPECT_EQ(lookMiddle(1, 0), pixel(0x000000)) << "the slot beside is untouched";
}

TEST_F(RecordListColumnTest, AnEmptySlotShowsTheEmptyHexTinted) {
  paintEmptyListSlot(graphics_, 15);
  EXPECT_EQ(lookMiddle(15, 0), pixel(kBlue));
  EXPECT_NE(lookMiddle(15, 3), pixel(kBlue));
}

}  // namespace
}  // namespace vostrel
