#include "game/counters/popup_item_pictures.h"

#include <gtest/gtest.h>

#include "game/counters/counter_sheet_fixture.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

using PopupItemPictureTest = CounterSheetTest;

constexpr uint32_t kCounterRgb = 0x20A020;
constexpr uint32_t kStripRgb = 0xA0A020;
constexpr uint32_t kSideTileRgb = 0x2020A0;
constexpr uint32_t kBadgeRgb = 0x44DD44;
constexpr uint32_t kStrongPointRgb = 0x70A070;

struct ItemCase {
  const char* name;
  int16_t type;
  int16_t id;
  int16_t nationality;
  int32_t probeX;  // from the item picture's corner
  int32_t probeY;
  uint32_t rgb;
};

// Each picture item shows its own sheet's cell: counter 23 with its strip
// and side tile, badge 7 doubled to 28 x 26, and strong-point picture 6 (the
// id's low byte) as it stands on the map.
TEST_F(PopupItemPictureTest, EachPictureItemShowsItsCellOfTheNationsSheets) {
  paint(kCountrySheet, 164, 55, 26, 26, kCounterRgb);
  paint(kCountrySheet, 164 + 27, 55, 68, 26, kStripRgb);
  paint(kCountrySheet, 164 + 96, 55, 16, 26, kSideTileRgb);
  paint(kCountrySheet, 106, 219, 14, 13, kBadgeRgb);
  paint(kStrongPointSheet, 572, 2, 38, 32, kStrongPointRgb);
  const ItemCase cases[] = {
      {"counter", 2, 23, 0, 0, 0, kCounterRgb},
      {"counter strip", 2, 23, 0, 27, 0, kStripRgb},
      {"counter side tile", 2, 23, 0, 96, 0, kSideTileRgb},
      {"badge, doubled", 3, 7, 0, 27, 25, kBadgeRgb},
      {"strong point", 4, 0x106, 0, 19, 4, kStrongPointRgb},
  };
  const DisplayLock lock(&graphics_);
  for (const ItemCase& test : cases) {
    SCOPED_TRACE(test.name);
    paint(kSurface, 0, 0, kSurfaceWidth, kSurfaceHeight, kBackgroundRgb);
    drawPopupItemPicture(test.type, test.id, kSurface, 10, 20, test.nationality);
    EXPECT_EQ(at(10 + test.probeX, 20 + test.probeY), pixel(test.rgb));
  }
  // The badge carries its number, in the counters' number colour.
  paint(kSurface, 0, 0, kSurfaceWidth, kSurfaceHeight, kBackgroundRgb);
  drawPopupItemPicture(3, 7, kSurface, 10, 20, 0);
  EXPECT_TRUE(anyPixelOf(10, 20, 28, 26, 0x00FFFF));
}

// Text, side-symbol and end items are not this drawing's; a nation without
// sheets and an id of no picture draw nothing either.
TEST_F(PopupItemPictureTest, OtherItemsAndMissingSheetsDrawNothing) {
  paint(kCountrySheet, 0, 0, 300, 300, 0x808080);
  paint(kStrongPointSheet, 572, 2, 38, 32, kStrongPointRgb);
  struct Case {
    int16_t type;
    int16_t id;
    int16_t nationality;
  };
  const Case cases[] = {{1, 23, 0}, {5, 3, 0}, {8, 0, 0},  {0, 23, 0},   {2, 23, 1},
                        {3, 7, 1},  {4, 6, 1}, {2, 0, 0},  {4, 0x100, 0}, {4, 6, -1}};
  const DisplayLock lock(&graphics_);
  for (const Case& test : cases) {
    drawPopupItemPicture(test.type, test.id, kSurface, 10, 20, test.nationality);
    EXPECT_FALSE(anyDrawn(0, 0, kSurfaceWidth, kSurfaceHeight))
        << "type " << test.type << ", id " << test.id << ", nation " << test.nationality;
  }
}

}  // namespace
