/*
 * The tests press keys through handleOverlayKey and check what an overlay leaves in shared state:
 * the mode and on flag in hexOverlayState(), the mark bits in word 22 of the map cells, and redraw
 * request 13. The fixture sets up one source of anti-air cover and one ready attacker, so the
 * expected hexes are known beforehand. Because this state is global, TearDown resets it, and a
 * test clears panelRefreshState() before a step whose own redraw request it wants to see.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "game/pointer/pointer_fixture.h"
#include "game/screen/main_screen_fixture.h"
#include "data/game_database.h"
#include "game/hexes/overlays/hex_overlays.h"
#include "game/hexes/overlays/overlay_hexes.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/redraw_requests.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/movement/stack_entrenchment.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/orders/undo/undo_snapshot.h"

namespace vostrel {
namespace {

// Ctrl+Z arrives as the control character 26, while the function keys run on without a gap from
// 266, so F12 is 266 + 11 = 277.
constexpr int32_t kCtrlZ = 26;
constexpr int32_t kF1 = 266;
constexpr int32_t kF2 = 267;
constexpr int32_t kF3 = 268;
constexpr int32_t kF4 = 269;
constexpr int32_t kF5 = 270;
constexpr int32_t kF6 = 271;
constexpr int32_t kF12 = 277;

using Hex = std::pair<int, int>;

// Collects the column and row of the hexes whose word 22 has the bit set. Returning a set lets a
// test compare the whole map at once, so a stray mark fails as surely as a missing one.
std::set<Hex> hexesWithWord22Bit(uint16_t bit) {
  std::set<Hex> hexes;
  const HexMap& map = gameDatabase().hexMap;
  for (size_t column = 0; column < map.size(); ++column) {
    for (size_t row = 0; row < map[column].size(); ++row) {
      if ((map[column][row].words[22] & bit) != 0) hexes.insert({int(column), int(row)});
    }
  }
  return hexes;
}
// Bit 0x2 is the one behind kInfoOverlayPainted; the second mark, 0x8000, is asked for separately.
std::set<Hex> markedHexes() { return hexesWithWord22Bit(0x2); }

// The demo battle on the main screen, side 1 to move. Of side 1's units in
// play one gives anti-air cover one hex around and another, further away,
// is the only one ready to attack; no objective defends against air strikes.
class OverlayKeysTest : public test::MainScreenTest {
protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    openMainScreen();
    ASSERT_TRUE(isMainScreenCurrent());
    gameState().sideToMove = 1;
    std::vector<UnitRecord>& units = gameDatabase().units;
    // Units and objectives of the loaded battle could add marks of their own, so their readiness
    // and cover are wiped before two chosen units get theirs back.
    for (UnitRecord& unit : units) {
      unit.canAct = 0;
      unit.supportAction = 0;
    }
    for (ObjectiveRecord& objective : gameDatabase().objectives) objective.aaRange = 0;
    UnitRecord* antiAir = nullptr;
    UnitRecord* attacker = nullptr;
    // Takes the first unit of side 1 in play as the anti-air unit and the next one more than one
    // hex away as the attacker. The gap keeps the attacker's hex out of the cover of radius 1, so
    // marks of the two overlays can't be confused.
    for (UnitRecord& unit : units) {
      if (unit.side != 1 || unit.column == 0 || unit.row == 0 || unit.withdrawn != 0 || unit.arrivalTurn != 0) continue;
      if (antiAir == nullptr) {
        antiAir = &unit;
      } else if (hexDistance(antiAir->column, antiAir->row, unit.column, unit.row) > 1) {
        attacker = &unit;
        break;
      }
    }
    // The attacker is looked for after an anti-air unit has been found, so this one check covers
    // both pointers before they are used.
    ASSERT_NE(attacker, nullptr);
    antiAir->unitType = kUnitTypeSupport;
    antiAir->supportAction = 2;
    antiAir->suppliedThisTurn = 1;
    // The radius belongs to the country, not the unit; other units of that country add no cover
    // because their supportAction was zeroed above.
    gameDatabase().countries[antiAir->country].aaRadius = 1;
    attacker->unitType = kUnitTypeCombat;
    attacker->canAct = 2;
    antiAirHex = {antiAir->column, antiAir->row};
    attackerHex = {attacker->column, attacker->row};
    attackerIndex = static_cast<int16_t>(attacker - units.data());
    panelRefreshState() = PanelRefreshState{};
  }
  void TearDown() override {
    hexOverlayState() = {};
    panelRefreshState() = PanelRefreshState{};
    MainScreenTest::TearDown();
  }

  Hex antiAirHex;
  Hex attackerHex;
  int16_t attackerIndex = -1;
};

TEST_F(OverlayKeysTest, F5TwiceShowsAndRemovesTheSupportRangeEachTimeWithTheWholeMap) {
  handleOverlayKey(kF5);
  EXPECT_TRUE(isHexOverlayOn());
  EXPECT_EQ(hexOverlayState().mode, 1);
  const std::set<Hex> marked = markedHexes();
  EXPECT_TRUE(marked.contains(antiAirHex));
  // More than one marked hex shows that the radius was applied and not just the unit's own hex.
  // The exact number is left open, since map edges, terrain and control can take hexes away.
  EXPECT_GT(marked.size(), 1u);
  for (const auto& [column, row] : marked) {
    EXPECT_LE(hexDistance(int16_t(column), int16_t(row), int16_t(antiAirHex.first), int16_t(antiAirHex.second)), 1)
        << column << ", " << row;
  }
  // Second marks come from objectives, and all of them have range 0 here.
  EXPECT_TRUE(hexesWithWord22Bit(0x8000).empty());
  EXPECT_EQ(pendingRedrawRequest(13), 2);

  // Without this reset the request from the first press would still be pending and the check after
  // the second would prove nothing.
  panelRefreshState() = PanelRefreshState{};
  handleOverlayKey(kF5);
  EXPECT_FALSE(isHexOverlayOn());
  EXPECT_EQ(hexOverlayState().mode, 0);
  EXPECT_TRUE(markedHexes().empty());
  EXPECT_EQ(pendingRedrawRequest(13), 2);
}

TEST_F(OverlayKeysTest, F5ThenF6LeavesTheAttackStrengthWithOnlyItsMarks) {
  handleOverlayKey(kF5);
  handleOverlayKey(kF6);
  EXPECT_TRUE(isHexOverlayOn());
  EXPECT_EQ(hexOverlayState().mode, 3);
  // The anti-air hex would still be in the set if the marks of F5 had survived the change to F6.
  EXPECT_EQ(markedHexes(), std::set<Hex>{attackerHex});
}

TEST_F(OverlayKeysTest, TheOrderKeysClearTheMarksButLeaveTheOverlayOn) {
  for (const int32_t key : {kCtrlZ, kF1, kF2, kF3, kF4}) {
    SCOPED_TRACE(key);
    // The pass before leaves the overlay on in mode 1, in which case F5 would close it instead of
    // opening it.
    hexOverlayState() = {};
    handleOverlayKey(kF5);
    ASSERT_FALSE(markedHexes().empty());
    panelRefreshState() = PanelRefreshState{};
    handleOverlayKey(key);
    EXPECT_TRUE(isHexOverlayOn());
    EXPECT_EQ(hexOverlayState().mode, 1);
    EXPECT_TRUE(markedHexes().empty());
    EXPECT_EQ(pendingRedrawRequest(13), 0);
  }
  handleOverlayKey(kF5);  // the blank overlay is still the one that is on
  EXPECT_FALSE(isHexOverlayOn());
}

TEST_F(OverlayKeysTest, AnOverlayClosedByAnOrderOpensAgainWithOneKeyPress) {
  handleOverlayKey(kF5);
  // Unlike the order keys, closeHexOverlay also turns the overlay off, so the next F5 opens it
  // rather than using up a press to close it.
  closeHexOverlay();
  ASSERT_TRUE(markedHexes().empty());
  handleOverlayKey(kF5);
  EXPECT_TRUE(isHexOverlayOn());
  EXPECT_EQ(hexOverlayState().mode, 1);
  EXPECT_TRUE(markedHexes().contains(antiAirHex));
}

TEST_F(OverlayKeysTest, OffTheMainScreenTheKeysDoNothing) {
  closeScreen();
  ASSERT_FALSE(isMainScreenCurrent());
  HexCell& cell = *hexAt(gameDatabase().hexMap, attackerHex.first, attackerHex.second);
  // A mark set by hand serves as a witness: F1 would wipe it on the main screen, so its survival
  // shows that the key was ignored.
  setHexField(cell, kInfoOverlayPainted, 1);
  for (const int32_t key : {kF5, kF1, kF12}) {
    SCOPED_TRACE(key);
    handleOverlayKey(key);
    EXPECT_FALSE(isHexOverlayOn());
    EXPECT_EQ(hexOverlayState().mode, 0);
    EXPECT_EQ(markedHexes(), std::set<Hex>{attackerHex});
    EXPECT_EQ(pendingRedrawRequest(13), 0);
  }
}

TEST_F(OverlayKeysTest, F2DigsTheSelectedUnitInAndCtrlZTakesItBackUnlessAMoveIsShown) {
  UnitRecord& unit = gameDatabase().units[static_cast<size_t>(attackerIndex)];
  // These values let the unit dig in, which the ASSERT on entrenchRestriction confirms before F2
  // is pressed with a selection.
  unit.canAct = 1;
  unit.carriedSupply = 2;
  unit.entrenchClass = 0;
  handleOverlayKey(kF2);
  EXPECT_EQ(unit.entrenchClass, 0) << "nothing selected";

  selectStackAt(attackerHex.first, attackerHex.second, attackerIndex);
  ASSERT_EQ(entrenchRestriction(attackerIndex), kEntrenchAllowed);
  handleOverlayKey(kF2);
  ASSERT_EQ(unit.entrenchClass, 1);
  ASSERT_NE(isUndoAvailable(), 0);

  // While a move is being shown Ctrl+Z leaves the entrenchment at 1. With the flag back at 0 the
  // same key returns it to 0 and uses up the undo.
  moveAnimation().animRunning = 1;
  handleOverlayKey(kCtrlZ);
  EXPECT_EQ(unit.entrenchClass, 1);
  moveAnimation().animRunning = 0;
  handleOverlayKey(kCtrlZ);
  EXPECT_EQ(unit.entrenchClass, 0);
  EXPECT_EQ(isUndoAvailable(), 0);
}

using OverlayMapOrderTest = test::PointerTest;

TEST_F(OverlayMapOrderTest, AMapOrderClosesAnOpenOverlayFirst) {
  startHexOverlay(4);  // the hexes of side 1's units
  ASSERT_FALSE(markedHexes().empty());
  panelRefreshState() = PanelRefreshState{};
  click(12, 13);
  EXPECT_EQ(selectedStack().selected, 1);
  EXPECT_FALSE(isHexOverlayOn());
  EXPECT_TRUE(markedHexes().empty());
  EXPECT_EQ(pendingRedrawRequest(13), 2);
  // OverlayMapOrderTest is an alias without a TearDown of its own, so the test resets the overlay
  // and panel state itself.
  hexOverlayState() = {};
  panelRefreshState() = PanelRefreshState{};
}

}  // namespace
}  // namespace vostrel
