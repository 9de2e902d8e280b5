/*
 * Drives the drop zone panel through its screen events and checks the control states, hex marks,
 * landed units and caption that come of them. SetUp fills the database with two zones and collects
 * them into the shared choice that the panel works on. A test then opens the panel, sends it
 * control ids and reads the result from that choice, the hex map and the recorded screen requests.
 * All of this state is global, so the fixture clears its part of it before and after a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/screen/main_screen_fixture.h"
#include "data/game_database.h"
#include "game/panels/drop_zones/drop_zone_collection.h"
#include "game/panels/drop_zones/drop_zone_panel.h"
#include "game/panels/drop_zones/drop_zone_placement.h"
#include "game/panels/phase_panels/phase_panel_state.h"
#include "game/screen/main_screen.h"
#include "rules/dice.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/hex_state/unit_states.h"
#include "support/stand_ins/recording_game_services.h"

namespace vostrel::test {
namespace {

// The demo battle on the main screen, layout 0, turn 2 with the Allies to
// move, and two Allied zones of country 2 for the player to place, "Eagle"
// at home on (10, 10) and "Kite" on (14, 10), each within radius 1 of free
// Allied ground.
class DropZonePanelTest : public MainScreenTest {
protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // code below would run on a screen that never came up.
    if (HasFatalFailure()) return;
    forget();
    GameState& state = gameState();
    state.turn = 2;
    state.sideToMove = kSideAllied;
    state.currentCountry = 2;
    state.sideOptions[kSideAllied][kOptionComputerLevel] = 0;
    diceGenerator().diceNeedsSeed = false;
    // A fixed seed makes every dice roll repeat from run to run.
    seedDice(99);
    gameDatabase().supplySources = {zone("Eagle", 10), zone("Kite", 14)};
    // Supply sources are stored on the hexes as indexes into the list just replaced, so indexes
    // left from the demo battle would point at the wrong zones.
    for (auto& column : gameDatabase().hexMap) {
      for (HexCell& cell : column) setSupplySource(cell, kNoIndex);
    }
    // Two blocks of three by three hexes, columns 9 to 11 and 13 to 15 in rows 9 to 11, cover
    // everything within radius 1 of the two homes. Column 12 lies between them, so neither zone
    // can land on the other's ground.
    for (const int homeColumn : {10, 14}) {
      for (int column = homeColumn - 1; column <= homeColumn + 1; ++column) {
        for (int row = 9; row <= 11; ++row) {
          HexCell& cell = *hexAt(gameDatabase().hexMap, column, row);
          setHexField(cell, kTerrain, 1);
          setHexField(cell, kControl, kSideAllied);
          setStrongPoint(cell, kNoIndex);
        }
      }
    }
    // Moves units out of the two blocks and a margin of one hex around them, since a unit there
    // could bar a landing. This has to come before the stacks are rebuilt, or the hexes would
    // still list the moved units.
    for (UnitRecord& unit : gameDatabase().units) {
      if (unit.column >= 8 && unit.column <= 16 && unit.row >= 8 && unit.row <= 12) unit.column = 30;
    }
    rebuildHexStacks(false, false, false);
    // The 1 is not the number of zones, as two are in the list. The panel tests rely on this call
    // having filled the choice.
    ASSERT_EQ(collectDropZonesToPlace(), 1);
  }
  void TearDown() override {
    forget();
    resetDice();
    MainScreenTest::TearDown();
  }
  // Resets the global choice and panel state, so that an open panel or a current zone does not
  // carry over into another test.
  static void forget() {
    dropZoneChoice() = DropZoneChoice{};
    phasePanelState() = PhasePanelState{};
  }

  // Builds a zone on row 10 whose radius of 1 leaves seven possible hexes, the home and its six
  // neighbours. Landing area 1 accepts ground of either side.
  static SupplySourceRecord zone(const char* name, uint8_t homeColumn) {
    SupplySourceRecord record;
    record.kind = kSupplyKindDropZone;
    record.country = 2;
    record.side = kSideAllied;
    record.column = homeColumn;
    record.row = 10;
    record.scatterRadius = 1;
    record.unitRadius = 1;
    record.landingArea = 1;
    record.name = name;
    return record;
  }
  static HexCell& cell(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }

  RecordingScreen screen_;
};

TEST_F(DropZonePanelTest, OpensOnTheFirstZoneWithDoneAndPreviousDisabled) {
  openDropZonePanel();
  ASSERT_TRUE(isDropZoneScreenCurrent());
  EXPECT_FALSE(isMainScreenCurrent());
  EXPECT_EQ(screenState().buttonPicture, 13);
  EXPECT_EQ(phasePanelState().dropZonePanelOpen, 1);
  EXPECT_EQ(dropZoneChoice().currentZone, 0);
  // State 1 is disabled and 0 enabled. Done (377) waits for both zones to be placed, and Previous
  // (379) has nothing before zone 0, which leaves only Next (378) usable.
  EXPECT_EQ(control(377).requestedState, 1);
  EXPECT_EQ(control(378).requestedState, 0);
  EXPECT_EQ(control(379).requestedState, 1);
  // Done, Next and Previous stand in one row from right to left, 48 pixels apart: 748, 700, 652.
  const struct {
    int16_t id, x, y, w, h;
  } places[] = {{377, 748, 568, 43, 43}, {378, 700, 568, 43, 43}, {379, 652, 568, 43, 43},
                {4, 981, 3, 16, 14},     {3, 1001, 3, 16, 14},    {210, 860, 66, 159, 106}};
  for (const auto& place : places) {
    SCOPED_TRACE(place.id);
    EXPECT_EQ(control(place.id).x, place.x);
    EXPECT_EQ(control(place.id).y, place.y);
    EXPECT_EQ(control(place.id).w, place.w);
    EXPECT_EQ(control(place.id).h, place.h);
  }
  // Eagle's ground is marked valid; Kite's is shaded.
  EXPECT_EQ(hexField(cell(10, 10), kValidTargetMark), 1);
  // Kite's home is four columns from Eagle's, far outside the radius of 1, so it is shaded
  // although it is good ground for Kite.
  EXPECT_EQ(hexField(cell(14, 10), kValidTargetMark), 0);
  EXPECT_EQ(hexField(cell(14, 10), kTargetHighlight), 1);
}

// An answer of 2 means the other zone is now shown, and 0 that nothing changed. Moving past either
// end of the list is refused and does not wrap around.
TEST_F(DropZonePanelTest, NextAndPreviousShowTheOtherZoneOrAnswer0) {
  openDropZonePanel();
  ASSERT_TRUE(isDropZoneScreenCurrent());
  EXPECT_EQ(dropZoneScreenEvent(379, 0), 0);
  EXPECT_EQ(dropZoneScreenEvent(378, 0), 2);
  EXPECT_EQ(dropZoneChoice().currentZone, 1);
  EXPECT_EQ(dropZoneChoice().previousZone, 0);
  // With two zones, the second is the last, and -1 stands for no neighbour on that side.
  EXPECT_EQ(dropZoneChoice().nextZone, -1);
  EXPECT_EQ(hexField(cell(14, 10), kValidTargetMark), 1);
  EXPECT_EQ(hexField(cell(10, 10), kTargetHighlight), 1);
  EXPECT_EQ(dropZoneScreenEvent(378, 0), 0);
  EXPECT_EQ(dropZoneChoice().currentZone, 1);
  EXPECT_EQ(dropZoneScreenEvent(379, 0), 2);
  EXPECT_EQ(dropZoneChoice().currentZone, 0);
  EXPECT_EQ(dropZoneScreenEvent(210, 0), 0);
}

TEST_F(DropZonePanelTest, DoneLandsTheUnitsClosesThePanelAndRunsThePhaseEndAgain) {
  // The unit waits on Eagle's home hex and is due on turn 2, the current turn, so closing the
  // panel has something to land.
  UnitRecord waiting;
  waiting.country = 2;
  waiting.side = kSideAllied;
  waiting.unitType = kUnitTypeCombat;
  waiting.moveClass = kMoveClassLeg;
  waiting.column = 10;
  waiting.row = 10;
  waiting.arrivalStatus = kArrivalByAirDrop;
  waiting.arrivalTurn = 2;
  gameDatabase().units.push_back(waiting);
  // The unit is kept by index because the list holds a copy of it, and the local record would not
  // show the landing.
  const size_t unitIndex = gameDatabase().units.size() - 1;

  openDropZonePanel();
  ASSERT_TRUE(isDropZoneScreenCurrent());
  // Eagle goes one hex south of its home, which lets the checks below tell the chosen hex from the
  // home hex.
  placeDropZoneAt(10, 11, 0);
  // One zone placed is not enough, so Done stays disabled until Kite has its hex too.
  EXPECT_EQ(dropZoneControlState(377), 1);
  dropZoneScreenEvent(378, 0);
  placeDropZoneAt(14, 10, 0);
  EXPECT_EQ(dropZoneControlState(377), 0);

  EXPECT_EQ(dropZoneScreenEvent(377, 0), 9);
  EXPECT_EQ(phasePanelState().dropZonePanelOpen, 0);
  EXPECT_EQ(screen_.requestedScreens.back(), 125);
  EXPECT_EQ(gameDatabase().units[unitIndex].onMap, 1);
  // The placed marks serve only while the panel is open and go when it closes. The zones' own
  // indexes, 0 for Eagle and 1 for Kite, then take their place on the hexes.
  EXPECT_EQ(hexField(cell(10, 11), kDropZonePlacedAllied), 0);
  EXPECT_EQ(hexField(cell(14, 10), kDropZonePlacedAllied), 0);
  // The zones now show on the map, and no hex stays shaded.
  EXPECT_EQ(supplySource(cell(10, 11)), 0);
  EXPECT_EQ(supplySource(cell(14, 10)), 1);
  for (const auto& column : gameDatabase().hexMap) {
    EXPECT_TRUE(std::none_of(column.begin(), column.end(),
                             [](const HexCell& hex) { return hexField(hex, kTargetHighlight) != 0; }));
  }
}

// The caption strip lies at (9, 563), 640 x 54, in layout 0.
TEST_F(DropZonePanelTest, TheCaptionNamesTheCurrentZone) {
  openDropZonePanel();
  ASSERT_TRUE(isDropZoneScreenCurrent());
  // Copies the whole strip out of picture 12, so two captions can be compared pixel by pixel.
  const auto strip = [this] {
    std::vector<uint16_t> pixels;
    for (int y = 563; y < 563 + 54; ++y) {
      for (int x = 9; x < 9 + 640; ++x) pixels.push_back(pixelAt(12, x, y));
    }
    return pixels;
  };
  const std::vector<uint16_t> eagle = strip();
  // Drawing the same name again must give identical pixels. This shows that old text is wiped and
  // not drawn over, so the difference found further down can only come from the new name.
  gameDatabase().supplySources[0].name = "Eagle";
  showCurrentDropZone();
  EXPECT_EQ(strip(), eagle);
  gameDatabase().supplySources[0].name = "Osprey Landing Ground";
  showCurrentDropZone();
  EXPECT_NE(strip(), eagle);
}

}  // namespace
}  // namespace vostrel::test
