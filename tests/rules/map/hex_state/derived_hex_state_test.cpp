/*
 * Runs refreshMapState as a whole and reads back what it derives for the hexes: stacks, strong
 * point and supply indexes, bridges, pontoons, and the place, OMA and arrival markers. A test
 * changes records or hex control, refreshes, then compares single cells or counts hexes. The first
 * argument of the refresh asks for all units, including those still to arrive; the second asks for
 * clearing only. Old contents of the derived words and damaged records must not show in the
 * result, so some tests plant them first.
 */
#include "rules/map/hex_state/derived_hex_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/map/derived_state_fixture.h"
#include "rules/map/geometry/hex_geometry.h"

using namespace vostrel;
using vostrel::test::DerivedStateTest;

namespace {

using DerivedHexStateTest = DerivedStateTest;

// Returns the whole word of one hexside, so a comparison with it also catches bits that should not
// be set.
uint16_t hexsideWord(const HexCell& hex, int direction) {
  return hex.words[static_cast<size_t>(kHexsidesWord + direction)];
}

// What a terrain file may hold in the derived words: indexes and marks of another game.
void fillDerivedWordsWithStaleValues() {
  for (std::vector<HexCell>& column : gameDatabase().hexMap) {
    for (HexCell& hex : column) {
      // The scenario's lists are far shorter than 900, so an index that survives the refresh
      // cannot pass for a real one.
      for (int slot = 0; slot < kUnitSlotCount; ++slot) setUnitSlot(hex, slot, 900);
      setTopUnit(hex, 900);
      setStrongPoint(hex, 900);
      setSupplySource(hex, 900);
      setHexField(hex, kArrivalMarker, 7);
      setHexField(hex, kOmaNumber, 12);
      setHexField(hex, kPlaceMarker, 5);
      setHexField(hex, kPontoonHex, 1);
      for (int direction = 0; direction < kHexsideCount; ++direction) {
        setHexField(hex, hexsideField(direction, kBridgeBlown), 1);
      }
    }
  }
}

}  // namespace

TEST_F(DerivedHexStateTest, TheTestScenarioDerivesWhatItsObjectsSay) {
  // The stale values go in first, so the checks below also show that the refresh empties the words
  // before it derives them.
  fillDerivedWordsWithStaleValues();
  refreshMapState(false, false);

  // Units: each alone on its hex, all listed although none is marked on the map.
  const HexCell& grenadiers = cell(4, 4);
  EXPECT_EQ(unitSlot(grenadiers, 0), kit::kSmallUnitCorpsCombat);
  EXPECT_EQ(unitSlot(grenadiers, 1), kNoIndex);
  EXPECT_EQ(topUnit(grenadiers), kit::kSmallUnitCorpsCombat);
  // Both sides share one unit list; the offset turns a unit's place within the Allied part into
  // its index in that list.
  const int alliedSupply = kit::kSmallAlliedUnitOffset + kit::kSmallUnitSupply;
  EXPECT_EQ(topUnit(cell(10, 4)), alliedSupply);
  EXPECT_EQ(topUnit(cell(5, 5)), kNoIndex);
  EXPECT_EQ(unitSlot(cell(5, 5), 0), kNoIndex);

  // The bunker on (8, 4); the railhead's picture on (1, 2), not on its own hex.
  EXPECT_EQ(strongPoint(cell(8, 4)), 0);
  EXPECT_EQ(strongPoint(cell(4, 4)), kNoIndex);
  EXPECT_EQ(supplySource(cell(1, 2)), 0);
  EXPECT_EQ(supplySource(cell(1, 3)), kNoIndex);
  EXPECT_EQ(supplySource(cell(9, 4)), kNoIndex);

  // Both bridges on both banks; the river elsewhere has none.
  EXPECT_EQ(hexsideWord(cell(5, 4), kDirectionSouthEast), kMinorRiver | kMinorRoadSide | kBridge);
  EXPECT_EQ(hexsideWord(cell(6, 4), kDirectionNorthWest), kMinorRiver | kMinorRoadSide | kBridge);
  EXPECT_EQ(hexsideWord(cell(5, 7), kDirectionNorthEast), kMinorRiver | kBridge);
  EXPECT_EQ(hexsideWord(cell(6, 6), kDirectionSouthWest), kMinorRiver | kBridge);
  EXPECT_EQ(hexsideWord(cell(5, 5), kDirectionSouthEast), kMinorRiver);
  EXPECT_EQ(hexField(cell(5, 4), kPontoonHex), 0);

  // Place markers: town marker + 1.
  EXPECT_EQ(hexField(cell(4, 4), kPlaceMarker), 1);
  EXPECT_EQ(hexField(cell(9, 2), kPlaceMarker), 2);
  EXPECT_EQ(hexField(cell(5, 5), kPlaceMarker), 0);

  // No OMA has a picture and no unit is arriving.
  EXPECT_EQ(hexField(cell(1, 1), kOmaNumber), 0);
  EXPECT_EQ(hexField(cell(4, 4), kArrivalMarker), 0);
}

TEST_F(DerivedHexStateTest, ClearOnlyLeavesOnlyThePlaceMarks) {
  // The first refresh fills the words, so that the second has something to clear.
  refreshMapState(true, false);
  refreshMapState(true, true);
  EXPECT_EQ(countHexes([](const HexCell& hex) {
              if (topUnit(hex) != kNoIndex || strongPoint(hex) != kNoIndex) return true;
              if (supplySource(hex) != kNoIndex) return true;
              for (int direction = 0; direction < kHexsideCount; ++direction) {
                if ((hexsideWord(hex, direction) & kBridge) != 0) return true;
              }
              return false;
            }),
            0);
  EXPECT_EQ(hexField(cell(4, 4), kPlaceMarker), 1);
}

TEST_F(DerivedHexStateTest, InPlayAStrongPointOnAHexTakenThisTurnIsDestroyed) {
  setGameInPlay(true);
  setControl(8, 4, kControlTakenBySide1);
  // A single refresh must both set the flag in the record and leave the hex without an index.
  refreshMapState(false, false);
  EXPECT_EQ(gameDatabase().strongPoints[0].destroyed, 1);
  EXPECT_EQ(strongPoint(cell(8, 4)), kNoIndex);
}

TEST_F(DerivedHexStateTest, ArrivalsAndClosedEntriesAreMarked) {
  UnitRecord& far = unit(kit::kSmallAlliedUnitOffset + kit::kSmallUnitArtillery);  // (9, 5)
  far.arrivalTurn = 5;
  UnitRecord& farAxis = unit(kit::kSmallUnitArtillery);  // (2, 5)
  farAxis.arrivalTurn = 7;
  setControl(8, 4, kControlSide1);  // East Road's objective
  setControl(3, 2, kControlSide2);  // within West Road's range
  refreshMapState(false, false);
  // The Axis markers lie 5 above the Allied ones: 4 and 9 for a unit still to arrive, 5 and 10 for
  // a closed entry.
  EXPECT_EQ(hexField(cell(9, 5), kArrivalMarker), 4);
  EXPECT_EQ(hexField(cell(2, 5), kArrivalMarker), 9);
  EXPECT_EQ(hexField(cell(10, 5), kArrivalMarker), 5);
  EXPECT_EQ(hexField(cell(1, 4), kArrivalMarker), 10);
  // Units still to arrive are stacked only when all units are asked for.
  EXPECT_EQ(topUnit(cell(9, 5)), kNoIndex);
  refreshMapState(true, false);
  EXPECT_EQ(topUnit(cell(9, 5)), kit::kSmallAlliedUnitOffset + kit::kSmallUnitArtillery);
}

TEST_F(DerivedHexStateTest, HostileRecordsAreTreatedAsNotPlaced) {
  // Each corrupt step damages the freshly built scenario, and the check after it looks at the
  // place where the damaged record would show if it were used.
  struct Case {
    std::string name;
    std::function<void()> corrupt;
    std::function<void()> check;
  };
  const std::vector<Case> cases = {
      {"a unit at column 250",
       [] { unit(kit::kSmallUnitCorpsCombat).column = 250; },
       [] { EXPECT_EQ(topUnit(cell(4, 4)), kNoIndex); }},
      {"a strong point at row 200",
       [] { gameDatabase().strongPoints[0].row = 200; },
       [] {
         // In play a strong point can be lost through the control of its hex. One without a valid
         // hex has no control to go by and must stay intact.
         EXPECT_EQ(gameDatabase().strongPoints[0].destroyed, 0);
         EXPECT_EQ(strongPoint(cell(8, 4)), kNoIndex);
       }},
      {"a bridge whose hexside is 9",
       [] { gameDatabase().bridges[0].hexside = 9; },
       [] {
         // The bad hexside must not end up on some other side of the hex, so all directions are
         // checked.
         for (int direction = 0; direction < kHexsideCount; ++direction) {
           EXPECT_EQ(hexsideWord(cell(5, 4), direction) & kBridge, 0);
         }
       }},
      {"a supply source picture at column 250",
       [] { gameDatabase().supplySources[0].pictureColumn = 250; },
       [] { EXPECT_EQ(supplySource(cell(1, 2)), kNoIndex); }},
      {"stale indexes beyond the lists",
       [] { fillDerivedWordsWithStaleValues(); },
       [] {
         // No unit or supply picture of the scenario lies on (3, 3), so any index found here would
         // be left over from the fill.
         EXPECT_EQ(supplySource(cell(3, 3)), kNoIndex);
         EXPECT_EQ(unitSlot(cell(3, 3), 0), kNoIndex);
       }},
      {"an OMA position at column 250",
       [] {
         OmaRecord& oma = gameDatabase().omas[kSideAxis][0];
         // The picture is switched on so that the OMA is not passed over as inactive before its
         // column matters.
         oma.pictureActive = 1;
         oma.positionColumn[0] = 250;
       },
       [] { EXPECT_EQ(hexField(cell(1, 1), kOmaNumber), 0); }},
      {"an arriving unit at row 200",
       [] {
         unit(kit::kSmallUnitCorpsCombat).arrivalTurn = 1;
         unit(kit::kSmallUnitCorpsCombat).row = 200;
       },
       [] { EXPECT_EQ(hexField(cell(4, 4), kArrivalMarker), 0); }},
      {"an entry and an objective at column 250",
       [] {
         // In the undamaged scenario (4, 4) carries place marker 1; the 0 expected below shows
         // that the damaged records no longer mark it.
         gameDatabase().reinforcements[1].column = 250;
         gameDatabase().objectives[0].column = 250;
       },
       [] { EXPECT_EQ(hexField(cell(4, 4), kPlaceMarker), 0); }},
      {"a pontoon toward side 9",
       [] {
         UnitRecord& pioneers = unit(kit::kSmallUnitSupport);
         // The other pontoon fields are filled in, which leaves the hexside as the bad value under
         // test.
         pioneers.onMap = 1;
         pioneers.supportAction = 1;
         pioneers.pontoonLaid = 1;
         pioneers.pontoonHexside = 9;
       },
       [] { EXPECT_EQ(hexField(cell(3, 2), kPontoonHex), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rebuilding drops the damage done by the previous case, which would otherwise blur the result
    // of this one.
    kit::buildSmallScenario();
    setGameInPlay(true);
    c.corrupt();
    // All units are asked for, so that a unit is not left out of the stacks merely because it has
    // yet to arrive.
    refreshMapState(true, false);
    c.check();
  }
}
