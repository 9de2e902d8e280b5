/*
 * Starts the demo battle once against a computer-played Allied side and once as a hot-seat game,
 * and checks the operation points of the Axis units on turn 1. PlayersChosen stands in for the
 * start screen while beginScenarioTurns runs. The units left without points must then match the
 * expected held units exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/front_end_services.h"
#include "rules/map/demo_battle_fixture.h"
#include "rules/map/queries/map_queries_units.h"
#include "rules/turns/start/scenario_start.h"
#include "support/games/demo_first_turn.h"

namespace vostrel::test {
namespace {

// The game-start screen's choice of players.
class PlayersChosen : public HeadlessFrontEnd {
public:
  PlayersChosen(uint8_t alliedComputerLevel, bool hotSeat) : hotSeat_(hotSeat) {
    choices[kSideAllied][kOptionComputerLevel] = alliedComputerLevel;
    installFrontEnd(this);
  }
  ~PlayersChosen() override { installFrontEnd(nullptr); }
  // The front end is installed by address, and the destructor of a copy would remove the one still
  // in use.
  PlayersChosen(const PlayersChosen&) = delete;
  PlayersChosen& operator=(const PlayersChosen&) = delete;

  bool isHotSeatChosen() const override { return hotSeat_; }

private:
  bool hotSeat_;
};

// The turn start gives every unit of the side to move its allowance, but
// for those the scenario holds back; whoever plays the Allies.
TEST_F(DemoBattleTest, OnTheFirstTurnOnlyTheUnitsHeldBackHaveNoOperationPoints) {
  const struct {
    const char* name;
    uint8_t alliedComputerLevel;
    bool hotSeat;
  } cases[] = {{"against the computer", 1, false}, {"hot seat", 0, true}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    kit::buildDemoBattle();
    // Zeroed so that points found afterwards must come from the turn start and not from the
    // builder.
    for (UnitRecord& record : gameDatabase().units) record.operationPoints = 0;
    // Must exist before beginScenarioTurns asks for the choices; it is removed again at the end of
    // each pass.
    PlayersChosen players(test.alliedComputerLevel, test.hotSeat);

    beginScenarioTurns(false);

    ASSERT_EQ(gameState().turn, 1);
    ASSERT_EQ(gameState().sideToMove, kSideAxis);
    ASSERT_EQ(gameState().hotSeat, test.hotSeat ? 1 : 0);
    EXPECT_EQ(unitsWithoutPoints(), demoFirstTurnHeldUnits());
    std::vector<std::string> shortOfTheirAllowance;
    for (const UnitRecord& unit : gameDatabase().units) {
      if (unit.side != kSideAxis || unit.onMap == 0 || unit.column == 0 || unitOperationPoints(unit) == 0) continue;
      if (unit.operationPoints < unit.unitOps) shortOfTheirAllowance.push_back(unit.name);
    }
    EXPECT_EQ(shortOfTheirAllowance, std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace vostrel::test
