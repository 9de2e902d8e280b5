/*
 * Builds the small game that the reinforcement tests run on, entirely in the global game records.
 * makeReinforcementGame() resets those records, so it has to come before the other helpers, which
 * add to what it leaves. The units go into one shared list and are known by their index there,
 * while their OMA fields hold the record index with an offset that differs from field to field.
 */
#include "screens/reinforcements/reinforcement_fixture.h"

#include <cstddef>

#include "screens/reinforcements/reinforcement_state.h"

namespace vostrel::test {

namespace reinforcement_fixture {

constexpr int kFixtureMapSide = 10;

int16_t addUnit(const UnitRecord& unit) {
  std::vector<UnitRecord>& units = gameDatabase().units;
  units.push_back(unit);
  return static_cast<int16_t>(units.size() - 1);
}

}  // namespace reinforcement_fixture

void makeReinforcementGame() {
  using reinforcement_fixture::kFixtureMapSide;
  resetGameGlobals();
  resetReinforcementScreenState();
  battleInfo().mapColumns = kFixtureMapSide;
  battleInfo().mapRows = kFixtureMapSide;
  ScenarioInfo& scenario = activeScenario();
  scenario.ownPictures = 1;
  scenario.playFirstColumn = 1;
  scenario.playFirstRow = 1;
  // The end column and row are exclusive: 10 - 1 = 9 leaves 1 to 8 in play, with a ring of one hex
  // round them.
  scenario.playEndColumn = kFixtureMapSide - 1;
  scenario.playEndRow = kFixtureMapSide - 1;
  gameDatabase().hexMap.assign(kFixtureMapSide, std::vector<HexCell>(kFixtureMapSide, HexCell{}));
  for (int column = 0; column < kFixtureMapSide; ++column) {
    for (int row = 0; row < kFixtureMapSide; ++row) {
      HexCell& cell = gameDatabase().hexMap[static_cast<size_t>(column)][static_cast<size_t>(row)];
      setHexField(cell, kTerrain, 1);
      setHexField(cell, kControl, kSideAxis);
    }
  }
  gameState().sideToMove = kSideAxis;
  reinforcementScreenState().side = kSideAxis;
}

OmaRecord& useOma(int side, int oma, const std::string& name) {
  OmaRecord& record = gameDatabase().omas[static_cast<size_t>(side)][static_cast<size_t>(oma)];
  record.active = 1;
  record.name = name;
  return record;
}

int16_t addWaitingUnits(int side, int oma, int count) {
  // Stays -1 when count is 0; otherwise the new units follow one another in the list, so the
  // second has index first + 1.
  int16_t first = -1;
  for (int index = 0; index < count; ++index) {
    UnitRecord unit;
    unit.side = static_cast<uint8_t>(side);
    // Stored one higher, as 0 means no OMA: record 3 is kept as 4.
    unit.omaIndex = static_cast<uint8_t>(oma + 1);
    const int16_t added = reinforcement_fixture::addUnit(unit);
    if (first < 0) first = added;
  }
  return first;
}

int16_t addAlertUnits(int side, int oma, int count) {
  int16_t first = -1;
  for (int index = 0; index < count; ++index) {
    UnitRecord unit;
    unit.side = static_cast<uint8_t>(side);
    // The alert field starts at 2 for record 0, so record 4 is kept as 6.
    unit.alertStatus = static_cast<uint8_t>(oma + 2);
    const int16_t added = reinforcement_fixture::addUnit(unit);
    if (first < 0) first = added;
  }
  return first;
}

int16_t addArrivingUnit(int side, int oma, uint8_t countdown) {
  UnitRecord unit;
  unit.side = static_cast<uint8_t>(side);
  unit.arrivalTurn = countdown;
  // Record 4 is kept as 15; the countdown stands in its own field.
  unit.arrivalStatus = static_cast<uint8_t>(oma + 11);
  return reinforcement_fixture::addUnit(unit);
}

void setHexControl(int column, int row, uint16_t side) {
  setHexField(gameDatabase().hexMap[static_cast<size_t>(column)][static_cast<size_t>(row)], kControl, side);
}

}  // namespace vostrel::test
