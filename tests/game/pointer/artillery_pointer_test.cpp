/*
 * Checks which pointer kind a selected artillery unit gets over a hex, and what is drawn into
 * picture 1 for it. The fixture builds a situation in which the gun can fire; the tests then spoil
 * one condition at a time or read pixels back. Asking for the kind also draws the sight, so the
 * pixel tests call artilleryPointerKind first and compare strips of the picture afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/pointer/map_pointer.h"
#include "game/pointer/pointer_fixture.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/selection/stack_selection.h"

namespace vostrel::test {
namespace {

// The Varnian 7th Artillery at (15, 15) selected, ready and firing at 6
// hexes; the Westmark 12th Infantry at (21, 13), six hexes away, marked as
// its target; its country may bombard a hex twice this turn.
class ArtilleryPointerTest : public PointerTest {
protected:
  void SetUp() override {
    PointerTest::SetUp();
    UnitRecord& gun = unit(kGun);
    gun.canAct = 2;
    gun.ifAttackRating = 4;
    // Exactly the distance to the target, so a range of 5 already falls one hex short.
    gun.artilleryRange = 6;
    gun.friendlySafeZone = 0;
    countryRecord(gun.country)->turnTable[1][12] = 2;
    unit("12th Infantry Regt").sighting = 0;
    selectStackAt(15, 15, unitIndex(kGun));
    setHexField(target(), kBombardTarget, 1);
  }

  static HexCell& target() { return cell(21, 13); }

  // Copies 34 rows of picture 1 row by row, so column c of row r is found at r * width + c. Being
  // a copy, a strip taken earlier can still be compared after the sight is drawn again.
  std::vector<uint16_t> strip(int32_t x, int32_t y, int32_t width) {
    const PictureSurface& cursors = *graphics().qvgsGetPictureSurface(1);
    std::vector<uint16_t> pixels;
    for (int32_t row = y; row < y + 34; ++row) {
      for (int32_t column = x; column < x + width; ++column) {
        pixels.push_back(cursors.pixels[static_cast<size_t>(row) * cursors.width + column]);
      }
    }
    return pixels;
  }

  static constexpr std::string_view kGun = "7th Artillery Regt";
};

TEST_F(ArtilleryPointerTest, TheKindTellsWhyTheGunCannotFire) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    int16_t kind;
  };
  // The four refusals with kinds 28 and 30 to 32 set kBombardOutOfReach together with one reason;
  // the first three cases leave that mark alone and fall back to 7.
  const std::vector<Case> cases{
      {"a hex that is no target", [] { setHexField(target(), kBombardTarget, 0); }, 7},
      {"a gun not ready to fire", [] { unit(kGun).canAct = 1; }, 7},
      {"a gun without indirect fire", [] { unit(kGun).ifAttackRating = 0; }, 7},
      {"out of range",
       [] {
         setHexField(target(), kBombardOutOfReach, 1);
         unit(kGun).artilleryRange = 5;
       },
       31},
      {"bombarded up to the turn's limit",
       [] {
         setHexField(target(), kBombardOutOfReach, 1);
         // Equals the 2 that SetUp puts in the country's turnTable, so the limit is reached.
         setHexField(target(), kBombardCount, 2);
       },
       32},
      {"too close to own units",
       [] {
         setHexField(target(), kBombardOutOfReach, 1);
         unit(kGun).friendlySafeZone = 9;
       },
       30},
      {"fought over this turn",
       [] {
         setHexField(target(), kBombardOutOfReach, 1);
         setHexField(target(), kBattleFoughtMark, 1);
       },
       28},
      {"a target", [] {}, 27},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Only the gun and the target hex are put back after a case. An arrange step that touches
    // anything else would leak into the cases after it.
    const UnitRecord gun = unit(kGun);
    const HexCell before = target();
    test.arrange();
    EXPECT_EQ(artilleryPointerKind(21, 13), test.kind);
    EXPECT_EQ(kindAt(21, 13), test.kind);
    unit(kGun) = gun;
    target() = before;
  }
}

// The distance is written into the four shared frames, restored first from
// the blank of the shape shown.
TEST_F(ArtilleryPointerTest, TheDistanceSightsShowTheirNumber) {
  setHexField(target(), kBombardOutOfReach, 1);
  unit(kGun).artilleryRange = 5;
  ASSERT_EQ(artilleryPointerKind(21, 13), 31);
  // Four frames 33 pixels apart plus a closing column make 4 * 33 + 1 = 133. The strip is kept
  // because the next sight is drawn over the same frames.
  const std::vector<uint16_t> outOfRange = strip(132, 585, 133);
  EXPECT_NE(outOfRange, strip(0, 656, 133));

  unit(kGun).artilleryRange = 6;
  unit(kGun).friendlySafeZone = 9;
  ASSERT_EQ(artilleryPointerKind(21, 13), 30);
  EXPECT_NE(strip(132, 585, 133), strip(264, 620, 133));
  EXPECT_NE(strip(132, 585, 133), outOfRange);
}

// Each of the twelve frames is restored from the blank strip and gets the
// to-hit symbol at (left + 8, 556), 16 x 18, left of which nothing is drawn.
TEST_F(ArtilleryPointerTest, TheTargetSightIsDrawnAfreshForEveryHex) {
  {
    const DisplayLock lock(&graphics());
    // Spoils all twelve frames beforehand, so a pixel outside the symbol can match the blank strip
    // only if the frame was really restored.
    graphics().qvgsFillRectRgb(1, 0, 548, 397, 34, 10, 20, 30);
  }
  ASSERT_EQ(artilleryPointerKind(21, 13), 27);
  const std::vector<uint16_t> shown = strip(0, 548, 397);
  const std::vector<uint16_t> blank = strip(0, 154, 397);
  for (int frame = 0; frame < 12; ++frame) {
    // Frame 0 covers columns 1 to 32 and frame 11 columns 364 to 395; the single columns between
    // frames are not compared.
    const int left = 33 * frame + 1;
    int symbolPixels = 0;
    for (int y = 0; y < 34; ++y) {
      for (int x = left; x < left + 32; ++x) {
        const size_t index = static_cast<size_t>(y) * 397 + static_cast<size_t>(x);
        const bool inSymbol = x >= left + 8 && x < left + 24 && y >= 556 - 548 && y < 556 - 548 + 18;
        if (inSymbol) {
          symbolPixels += shown[index] != blank[index] ? 1 : 0;
        } else {
          ASSERT_EQ(shown[index], blank[index]) << "frame " << frame << " at " << x << ", " << y;
        }
      }
    }
    EXPECT_GT(symbolPixels, 0) << "frame " << frame;
  }
}

}  // namespace
}  // namespace vostrel::test
