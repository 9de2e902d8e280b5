#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "game/panels/drop_zones/drop_zone_collection.h"
#include "game/panels/phase_panels/phase_panel_state.h"
#include "kit/scenario_pieces.h"
#include "rules/dice.h"
#include "rules/map/marks/arrival_marks.h"
#include "rules/map/hex_state/unit_states.h"
#include "support/stand_ins/recording_game_services.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {

// A 9 x 9 map of clear ground held by the Allies, turn 3 with the Allies to
// move and played by a person, and one drop zone of the Allied country 2,
// "Eagle", at home on (4, 4) with scatter and unit radius 1, any territory,
// placed by the player. The dice are seeded.
class DropZoneMapTest : public ::testing::Test {
protected:
  static constexpr int kHomeColumn = 4;
  static constexpr int kHomeRow = 4;
  static constexpr uint8_t kCountry = 2;
  static constexpr uint8_t kAxisCountry = 0;

  void SetUp() override {
    SmallMapLayout layout;
    layout.columns = 9;
    layout.rows = 9;
    layout.playArea = {0, 9, 0, 9};
    layout.defaultControl = kSideAllied;
    buildSmallMap(layout);
    GameState& state = gameState();
    state.turn = 3;
    state.sideToMove = kSideAllied;
    state.currentCountry = kCountry;
    forget();
    diceGenerator().diceNeedsSeed = false;
    seedDice(4321);
    gameDatabase().supplySources = {zoneRecord("Eagle")};
  }
  void TearDown() override {
    forget();
    resetDice();
  }
  static void forget() {
    dropZoneChoice() = DropZoneChoice{};
    phasePanelState() = PhasePanelState{};
  }

  static SupplySourceRecord zoneRecord(const char* name) {
    SupplySourceRecord zone;
    zone.kind = kSupplyKindDropZone;
    zone.country = kCountry;
    zone.side = kSideAllied;
    zone.column = kHomeColumn;
    zone.row = kHomeRow;
    zone.scatterRadius = 1;
    zone.unitRadius = 1;
    zone.landingArea = 1;
    zone.name = name;
    return zone;
  }
  static SupplySourceRecord& zone(size_t index = 0) { return gameDatabase().supplySources[index]; }
  static HexCell& cell(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }

  // A unit of country 2 waiting off the map at the zone's home hex to come
  // down on `arrivalTurn`; its index.
  static int16_t addWaitingUnit(uint8_t arrivalTurn = 3, uint8_t country = kCountry) {
    UnitRecord unit;
    unit.country = country;
    unit.side = kSideAllied;
    unit.unitType = kUnitTypeCombat;
    unit.moveClass = kMoveClassLeg;
    unit.unitOps = 12;
    unit.column = kHomeColumn;
    unit.row = kHomeRow;
    unit.arrivalStatus = kArrivalByAirDrop;
    unit.arrivalTurn = arrivalTurn;
    kit::setPresentSteps(unit, {1}, {1});
    gameDatabase().units.push_back(unit);
    return static_cast<int16_t>(gameDatabase().units.size() - 1);
  }
  static UnitRecord& unit(int16_t index) { return gameDatabase().units[static_cast<size_t>(index)]; }

  static void placeZoneAt(size_t index, int column, int row) {
    zone(index).activated = 1;
    zone(index).dropColumn = static_cast<uint8_t>(column);
    zone(index).dropRow = static_cast<uint8_t>(row);
  }

  // The hexes marked valid, in scan order.
  static std::vector<std::pair<int, int>> validHexes() {
    std::vector<std::pair<int, int>> hexes;
    for (int column = 0; column < 9; ++column) {
      for (int row = 0; row < 9; ++row) {
        if (hexField(cell(column, row), kValidTargetMark) != 0) hexes.emplace_back(column, row);
      }
    }
    return hexes;
  }

  RecordingSession session_;
};

}  // namespace vostrel::test
