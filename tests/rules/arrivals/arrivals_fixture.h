#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/orders/order_fixture.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {

// An 8 x 8 map of clear hexes: side 1 holds columns 0-3, side 2 columns 4-7.
// No OMA, no entry card and no unit until a test adds them; it is turn 1 and
// side 1 (countries 0 and 1) is to move, with an Axis stack limit of 3.
class ArrivalsTest : public OrderTest {
protected:
  void SetUp() override {
    OrderTest::SetUp();
    SmallMapLayout layout;
    layout.columns = 8;
    layout.rows = 8;
    layout.playArea = {0, 8, 0, 8};
    layout.controlRows = std::vector<std::string>(8, "11112222");
    buildSmallMap(layout);
    gameDatabase().omas = {};
    GameState& state = gameState();
    state.turn = 1;
    state.sideToMove = kSideAxis;
    state.currentCountry = 0;
  }

  // A one-step combat unit on the map at (column, row); its index.
  static int addUnit(uint8_t side, uint8_t country, int column, int row) {
    UnitRecord record;
    record.side = side;
    record.country = country;
    record.unitType = kUnitTypeCombat;
    record.combatCapable = 1;
    record.column = static_cast<uint8_t>(column);
    record.row = static_cast<uint8_t>(row);
    record.onMap = 1;
    record.stepStates[0] = 1;
    record.stepAttack[0] = 1;
    record.stepDefence[0] = 1;
    gameDatabase().units.push_back(record);
    rebuildHexStacks(false, false, false);
    return static_cast<int>(gameDatabase().units.size()) - 1;
  }

  // An Axis unit of country 0 waiting off the map at OMA record `oma`.
  static int addUnitAtOma(int oma) {
    const int index = addUnit(kSideAxis, 0, 0, 0);
    unit(index).onMap = 0;
    unit(index).omaIndex = static_cast<uint8_t>(oma + 1);
    return index;
  }

  static OmaRecord& axisOma(int oma) { return gameDatabase().omas[kSideAxis][static_cast<size_t>(oma)]; }
};

}  // namespace vostrel::test
