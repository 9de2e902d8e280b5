/*
 * Checks how a loaded scenario becomes a game on its first turn. prepareScenario sets the turn,
 * the side to move, bridge owners, marker levels and visibility, and clears what an earlier game
 * left behind. beginScenarioTurns also takes over the start screen's choices and the force option,
 * and leaves a game already marked as prepared alone. The fixture builds the small scenario and
 * links its formations before each test, and tests that loop over cases set up again the state
 * their cases depend on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/game_database.h"
#include "kit/scenario_builder.h"
#include "rules/dice.h"
#include "rules/formations/formation_rebuild.h"
#include "rules/front_end_services.h"
#include "rules/map/game_in_play.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/records/battle_record.h"
#include "rules/turns/start/scenario_start.h"
#include "support/stand_ins/recording_game_services.h"
#include "support/stand_ins/recording_map_view.h"

namespace vostrel::test {
namespace {

// A game-start screen whose hot-seat answer the test sets.
class ChosenFrontEnd : public HeadlessFrontEnd {
public:
  // As a member of the fixture this object is installed before SetUp runs and removed only after
  // TearDown.
  ChosenFrontEnd() { installFrontEnd(this); }
  ~ChosenFrontEnd() override { installFrontEnd(nullptr); }
  ChosenFrontEnd(const ChosenFrontEnd&) = delete;
  ChosenFrontEnd& operator=(const ChosenFrontEnd&) = delete;

  bool isHotSeatChosen() const override { return hotSeat; }

  bool hotSeat = false;
};

// The small scenario as loaded (formations linked to their headquarters),
// not yet prepared: 12 turns, the Axis first, the river between column 5
// (Axis) and column 6 (Allied) crossed by two bridges.
class ScenarioStartTest : public ::testing::Test {
protected:
  void SetUp() override {
    kit::buildSmallScenario();
    rebuildFormationLinks(false);
    setGameInPlay(true);
    diceGenerator().diceNeedsSeed = false;
    seedDice(11);
  }
  void TearDown() override {
    setGameInPlay(false);
    resetBattleState();
    dropUndoSnapshot();
    resetGameGlobals();
  }

  // The pointer from hexAt is used without a check, so callers must name a hex that is on the map.
  static HexCell& cell(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }

  ChosenFrontEnd frontEndScreen;
  RecordingScreen screen;
  RecordingGamePanels panels;
  RecordingMapView view;
};

TEST_F(ScenarioStartTest, PreparationEntersTurnOneWithTheFirstSideToMove) {
  struct Case {
    uint8_t firstSide;
    int16_t sideToMove;
  };
  // A first side of 0 is taken as side 2, so 0 and 2 both let the Allies begin. The stored
  // firstSide is compared too, because it must hold the resolved side and not the 0.
  for (const Case& test : {Case{0, 2}, Case{1, 1}, Case{2, 2}}) {
    SCOPED_TRACE(test.firstSide);
    kit::buildSmallScenario();
    rebuildFormationLinks(false);
    activeScenario().firstSide = test.firstSide;
    activeScenario().turnCount = 9;
    // Any value but 1 would do; it shows that the preparation sets the turn and does not merely
    // leave it.
    gameState().turn = 7;

    prepareScenario();

    EXPECT_EQ(gameState().turn, 1);
    EXPECT_EQ(gameState().lastTurn, 9);
    EXPECT_EQ(gameState().sideToMove, test.sideToMove);
    EXPECT_EQ(gameState().firstSide, test.sideToMove);
  }
}

TEST_F(ScenarioStartTest, ABridgeBetweenTheSidesHasNoOwnerAndIsNeverTestedForCapture) {
  // Stone Bridge joins (5, 4) and (6, 5) across the front; Mill Bridge joins
  // (5, 7) and (6, 6), whose far end the Axis holds here.
  setHexField(cell(6, 6), kControl, kControlSide1);
  std::vector<BridgeRecord>& bridges = gameDatabase().bridges;
  // Each bridge starts with a value that must change. Stone Bridge loses owner 2 because its ends
  // are held by different sides. Both ends of Mill Bridge are now Axis ground, so it gets owner 1
  // and its capture test is opened again, 1 to 0.
  bridges[0].ownerSide = 2;
  bridges[1].captureTested = 1;

  prepareScenario();

  EXPECT_EQ(bridges[0].ownerSide, 0);
  EXPECT_EQ(bridges[0].captureTested, 1);
  EXPECT_EQ(bridges[1].ownerSide, 1);
  EXPECT_EQ(bridges[1].captureTested, 0);
}

TEST_F(ScenarioStartTest, EditorMarkersLastAsLongAsTheHoldingSidesMinefields) {
  gameDatabase().sideRules.axisRules.mineDuration = 0;    // three turns
  gameDatabase().sideRules.alliedRules.mineDuration = 2;  // one turn
  // The level set in the editor only tells that there is a marker: 1 becomes 3 on Axis ground and
  // 3 becomes 1 on Allied ground, following each holder's mine duration. The marker side is
  // rewritten from the holder as well, here from 1 to 0. The hex with level 0 must not gain a
  // marker.
  setHexField(cell(2, 2), kMarkerLevel, 1);
  setHexField(cell(2, 2), kMarkerSide, 1);
  setHexField(cell(8, 2), kMarkerLevel, 3);
  setHexField(cell(8, 6), kMarkerLevel, 0);

  prepareScenario();

  EXPECT_EQ(hexField(cell(2, 2), kMarkerLevel), 3);
  EXPECT_EQ(hexField(cell(2, 2), kMarkerSide), 0);
  EXPECT_EQ(hexField(cell(8, 2), kMarkerLevel), 1);
  EXPECT_EQ(hexField(cell(8, 2), kMarkerSide), 1);
  EXPECT_EQ(hexField(cell(8, 6), kMarkerLevel), 0);
}

TEST_F(ScenarioStartTest, NothingOfAnEarlierGameReachesTheNewOne) {
  battleState().selectedBattleCol = 4;
  battleState().battlePanelOpen = 1;
  undoSnapshot().available = 1;
  gameDatabase().history.events.resize(3);
  gameDatabase().history.eventCount = 3;
  gameDatabase().history.combatCount = 2;
  // Only part of this record belongs to the earlier game: the word and both byte arrays must be
  // cleared, while positionFlag must come through unchanged.
  OmaRecord& oma = gameDatabase().omas[kSideAllied][4];
  oma.omaWord = 40;
  oma.omaBytes = {1, 2, 1};
  oma.omaBytes2 = {5, 0, 2};
  oma.positionFlag = {1, 0, 1};
  gameDatabase().supplySources[0].scenarioStartFlag = 1;

  prepareScenario();

  EXPECT_EQ(battleState().selectedBattleCol, -1);
  EXPECT_EQ(battleState().battlePanelOpen, 0);
  EXPECT_EQ(undoSnapshot().available, 0);
  EXPECT_TRUE(gameDatabase().history == HistoryLog{});
  EXPECT_EQ(oma.omaWord, 0);
  EXPECT_EQ(oma.omaBytes, (std::array<uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(oma.omaBytes2, (std::array<uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(oma.positionFlag, (std::array<uint8_t, 3>{1, 0, 1}));
  EXPECT_EQ(gameDatabase().supplySources[0].scenarioStartFlag, 0);
}

TEST_F(ScenarioStartTest, TwoComputerSidesSeeEverythingAndTheHotSeatIsTaken) {
  struct Case {
    const char* name;
    int16_t axisLevel;
    int16_t alliedLevel;
    bool hotSeat;
    int16_t alwaysVisible;
  };
  // Levels 2 and 4 mean that no person plays, so both sides get the always-visible option. In the
  // second case the Axis level 0 stands for a person, and the option stays 0 for both sides.
  const std::vector<Case> cases = {
      {"two computers", 2, 4, false, 1},
      {"a person and a computer", 0, 3, true, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    kit::buildSmallScenario();
    rebuildFormationLinks(false);
    gameState().sideOptions[kSideAxis][kOptionComputerLevel] = test.axisLevel;
    gameState().sideOptions[kSideAllied][kOptionComputerLevel] = test.alliedLevel;
    frontEndScreen.hotSeat = test.hotSeat;

    prepareScenario();

    EXPECT_EQ(gameState().sideOptions[kSideAxis][kOptionAlwaysVisible], test.alwaysVisible);
    EXPECT_EQ(gameState().sideOptions[kSideAllied][kOptionAlwaysVisible], test.alwaysVisible);
    EXPECT_EQ(gameState().hotSeat, test.hotSeat ? 1 : 0);
  }
}

TEST_F(ScenarioStartTest, TurnStatisticsStartEmptyAndPendingArtilleryMaximaFillTheTurnTable) {
  gameState().turn = 5;
  gameState().sideOptions[kSideAxis][kOptionDiceBonus] = 2;
  gameState().axisScoreByTurn[3] = 120;
  CountryRecord& pending = gameDatabase().countries[1];
  // The pending maximum of 6 must move into column 12 of the turn table, checked at rows 0 and 79,
  // and then be cleared. The other country has nothing pending, so its single entry of 3 must stay
  // and the row after it must remain 0.
  pending.artilleryMaxPending = 6;
  CountryRecord& settled = gameDatabase().countries[2];
  settled.turnTable[4][12] = 3;

  resetTurnStatistics();

  // The whole state is compared with a new one, so the turn, the dice bonus and the score set
  // above must all be gone.
  EXPECT_TRUE(gameState() == GameState{});
  EXPECT_EQ(pending.artilleryMaxPending, 0);
  EXPECT_EQ(pending.turnTable[0][12], 6);
  EXPECT_EQ(pending.turnTable[79][12], 6);
  EXPECT_EQ(pending.turnTable[40][11], 0);
  EXPECT_EQ(settled.turnTable[4][12], 3);
  EXPECT_EQ(settled.turnTable[5][12], 0);
}

TEST_F(ScenarioStartTest, ANewGameTakesTheChoicesAndAResumedGameKeepsItsForceOptions) {
  // The Axis corps offers force option 1 in one of its areas.
  gameGlobals().formationAreas.clear();
  FormationAreaRecord area;
  area.formationId = gameDatabase().formations[0].uniqueId;
  area.areaSlot = 1;
  area.forceOption = 1;
  gameGlobals().formationAreas.push_back(area);
  struct Case {
    const char* name;
    bool keepOptions;
    int16_t expectedOption;
  };
  // Choice 2 asks for option 1, which the area above offers, so the new game replaces the stored 3
  // with 1. The resumed game keeps the 3, yet still takes the points handicap from the screen.
  for (const Case& test : {Case{"new game", false, 1}, Case{"resumed game", true, 3}}) {
    SCOPED_TRACE(test.name);
    // The first pass leaves this at 1, and the second call would then skip the preparation.
    activeScenario().prepared = 0;
    gameState().axisForceOption = 3;
    frontEndScreen.choices = {};
    frontEndScreen.choices[kSideAxis][kOptionAreasOfOps] = 2;  // "Variant 1 Areas of Ops"
    frontEndScreen.choices[kSideAllied][kOptionPointsHandicap] = 4;

    beginScenarioTurns(test.keepOptions);

    EXPECT_EQ(activeScenario().prepared, 1);
    EXPECT_EQ(gameState().axisForceOption, test.expectedOption);
    EXPECT_EQ(gameState().sideOptions[kSideAllied][kOptionPointsHandicap], 4);
    EXPECT_EQ(gameState().turn, 1);
  }
  // The recorders are not reset between the passes, so these totals mean one filled picture and
  // one close for each call.
  EXPECT_EQ(screen.filledWorkPictures, (std::vector<int32_t>{12, 12}));
  EXPECT_EQ(screen.screenCloses, 2);
}

TEST_F(ScenarioStartTest, APreparedGameIsNotPreparedAgain) {
  activeScenario().prepared = 1;
  gameState().turn = 6;
  gameState().axisForceOption = 2;
  // The handicap chosen here must not reach the options, which shows that a prepared game ignores
  // the start screen's choices too.
  frontEndScreen.choices[kSideAxis][kOptionPointsHandicap] = 9;

  beginScenarioTurns(false);

  EXPECT_EQ(gameState().turn, 6);
  EXPECT_EQ(gameState().axisForceOption, 2);
  EXPECT_EQ(gameState().sideOptions[kSideAxis][kOptionPointsHandicap], 0);
}

}  // namespace
}  // namespace vostrel::test
