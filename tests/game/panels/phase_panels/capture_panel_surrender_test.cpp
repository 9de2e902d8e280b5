#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "capture_panel_fixture.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/units/steps/unit_steps.h"

namespace vostrel::test {
namespace {

// Units of the demo on the map with four present steps and no repair: a
// loss of four eliminates them.
class SurrenderTest : public CapturePanelTest {
protected:
  void SetUp() override {
    CapturePanelTest::SetUp();
    if (HasFatalFailure()) return;
    for (UnitRecord& unit : gameDatabase().units) {
      if (!isOnMapInPlay(unit)) continue;
      unit.stepDefence = {};
      unit.stepStates = {};
      for (size_t step = 0; step < unit.stepStates.size(); ++step) {
        unit.stepDefence[step] = 2;
        unit.stepStates[step] = kStepPresent;
      }
      unit.topStepIndex = static_cast<uint8_t>(unit.stepStates.size() - 1);
      unit.autoRepair = 0;
    }
  }

  static int presentSteps(const UnitRecord& unit) {
    return static_cast<int>(std::count(unit.stepStates.begin(), unit.stepStates.end(), kStepPresent));
  }

  // The first unit of the country on the map, and the next one of it made a
  // reinforcement still to arrive.
  static int unitOnMap(int country) {
    const auto& units = gameDatabase().units;
    for (size_t index = 0; index < units.size(); ++index) {
      if (units[index].country == country && isOnMapInPlay(units[index])) return static_cast<int>(index);
    }
    return -1;
  }
  static int makeArrival(int country) {
    auto& units = gameDatabase().units;
    const int onMap = unitOnMap(country);
    for (size_t index = 0; index < units.size(); ++index) {
      if (units[index].country != country || static_cast<int>(index) == onMap) continue;
      units[index].arrivalTurn = 3;
      return static_cast<int>(index);
    }
    return -1;
  }
  static const UnitRecord& unit(int index) { return gameDatabase().units[static_cast<size_t>(index)]; }
};

TEST_F(SurrenderTest, DoneWithdrawsTheCountrysArrivalsAndTakesFourStepsFromItsUnitsOnTheMap) {
  const int onMap = unitOnMap(kVarnia);
  const int arrival = makeArrival(kVarnia);
  const int otherCountry = unitOnMap(kOstrelia);
  ASSERT_NE(onMap, -1);
  ASSERT_NE(arrival, -1);
  ASSERT_NE(otherCountry, -1);
  const uint8_t arrivalEliminations = unit(arrival).eliminationCount;
  const uint8_t onMapEliminations = unit(onMap).eliminationCount;
  const int16_t town = addObjective("Kessel", 12, 10, kVarnia, kSurrenderOnCapture);
  capture(town);
  ASSERT_EQ(collectSurrenderCaptures(), 1);

  EXPECT_EQ(captureScreenEvent(kCaptureDoneButton, 0), 9);
  EXPECT_EQ(country(kVarnia).countrySurrendered, 1);
  EXPECT_EQ(country(kOstrelia).countrySurrendered, 0);
  EXPECT_EQ(surrenderCarriedOut(objective(town)), 1);
  // The arrival leaves play; the unit on the map is eliminated by its losses.
  EXPECT_EQ(unit(arrival).withdrawn, 1);
  EXPECT_EQ(unit(arrival).arrivalTurn, 0);
  EXPECT_EQ(unit(arrival).eliminationCount, arrivalEliminations);
  EXPECT_EQ(presentSteps(unit(onMap)), 0);
  EXPECT_EQ(unit(onMap).withdrawn, 1);
  EXPECT_EQ(unit(onMap).eliminationCount, onMapEliminations + 1);
  EXPECT_EQ(presentSteps(unit(otherCountry)), 4);
  EXPECT_EQ(unit(otherCountry).withdrawn, 0);
  // The game goes on.
  EXPECT_EQ(gameState().lastTurn, 14);
  EXPECT_EQ(gameState().allVisible, 0);

  // The end of the phase runs again and finds nothing more to confirm.
  EXPECT_EQ(screen_.requestedScreens, (std::vector<int32_t>{125}));
  EXPECT_EQ(collectSurrenderCaptures(), 0);
}

TEST_F(SurrenderTest, ACountrySurrendersOnce) {
  const int onMap = unitOnMap(kVarnia);
  ASSERT_NE(onMap, -1);
  country(kVarnia).countrySurrendered = 1;
  capture(addObjective("Kessel", 12, 10, kVarnia, kSurrenderOnCapture));
  ASSERT_EQ(collectSurrenderCaptures(), 1);
  applySurrenders();
  EXPECT_EQ(presentSteps(unit(onMap)), 4);
}

// When the last enemy country standing surrenders on turn t, the game ends
// after turn t - 1 with the side to move the winner; the condition word's
// other bits stay.
TEST_F(SurrenderTest, TheLastEnemyCountrySurrenderingEndsTheGame) {
  struct Case {
    const char* name;
    bool ostreliaStanding;
    int16_t lastTurn;
    uint8_t finished;
    int winner;
  };
  const std::vector<Case> cases = {
      {"another enemy stands", true, 14, 0, 0},
      {"the last enemy", false, 5, 1, kAllies},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    gameDatabase().objectives.clear();
    GameState& state = gameState();
    state.lastTurn = 14;
    state.allVisible = 0;
    state.conditions = 0x0102;  // good air, bad ground
    country(kOstrelia).countrySurrendered = test.ostreliaStanding ? 0 : 1;
    country(kVarnia).countrySurrendered = 0;
    capture(addObjective("Kessel", 12, 10, kVarnia, kSurrenderOnCapture));
    ASSERT_EQ(collectSurrenderCaptures(), 1);
    applySurrenders();
    EXPECT_EQ(state.lastTurn, test.lastTurn);
    EXPECT_EQ(state.allVisible, test.finished);
    EXPECT_EQ((state.conditions >> 3) & 7, test.winner);
    EXPECT_EQ(state.conditions & ~0x0038, 0x0102);
  }
}

TEST_F(SurrenderTest, AComputerSidesCapturesAreCarriedOutAtOnce) {
  const int onMap = unitOnMap(kVarnia);
  ASSERT_NE(onMap, -1);
  gameState().sideOptions[kAllies][kOptionComputerLevel] = 2;
  const int16_t town = addObjective("Kessel", 12, 10, kVarnia, kSurrenderOnCapture);
  capture(town);

  EXPECT_EQ(collectSurrenderCaptures(), 0);
  EXPECT_EQ(country(kVarnia).countrySurrendered, 1);
  EXPECT_EQ(surrenderCarriedOut(objective(town)), 1);
  EXPECT_EQ(presentSteps(unit(onMap)), 0);
  EXPECT_EQ(isCapturePanelOpen(), 0);
  EXPECT_TRUE(screen_.requestedScreens.empty());
}

}  // namespace
}  // namespace vostrel::test
