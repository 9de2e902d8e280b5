/*
 * Runs the transport card, which carries units from the ordinary hexes of its area to the key
 * hexes. A test builds units, starts the card as the current operation and calls
 * stepTransportCard. Each call first lands the unit sent before, then picks the strongest fit
 * unit, boards it if the mode asks for that and orders its move; the answer is 1 while a unit is
 * under way and 0 once the card is over. Progress lives in the global card state, so the move has
 * to be walked before the next call, and changes to that state have to follow startCard, which
 * resets it.
 */
#include "ai/cards/card_transports.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/cards/card_state.h"
#include "ai/cards/card_steps.h"
#include "ai/phases/action_cycle.h"
#include "ai/phases/ai_phase_fixture.h"
#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/selection/selected_stack.h"

namespace vostrel::test {
namespace {

// The card's area: two ordinary hexes in column 1 and two key hexes four
// hexes east of them.
struct TransportHex {
  int column;
  int row;
  bool operator==(const TransportHex&) const = default;
};
constexpr TransportHex kTransportFrom{1, 1};
constexpr TransportHex kTransportFrom2{1, 2};
constexpr TransportHex kTransportKey{5, 1};
constexpr TransportHex kTransportKey2{5, 2};

struct TransportCardSettings {
  uint8_t count = 1;
  // Modes 1 to 3 put the unit on trucks, trains or ships before it moves. Modes 4 to 6 only ask
  // that the unit is able to use trucks, trains or ships. 0 asks for nothing, and 7 upwards ends
  // the card.
  uint8_t mode = 0;
  // 0 takes all units, 1 support, 2 artillery and 3 to 5 combat units.
  uint8_t attackingUnitsRule = 0;
  uint8_t endRule = 0;
};

class CardTransportTest : public AiPhaseTest {
protected:
  void SetUp() override {
    AiPhaseTest::SetUp();
    aiCardState() = AiCardState{};
    diceGenerator().diceNeedsSeed = false;
    // A fixed seed makes a run repeatable. Tests that leave both key hexes open still accept
    // either one as the destination.
    seedDice(5);
  }
  void TearDown() override {
    aiCardState() = AiCardState{};
    resetDice();
    AiPhaseTest::TearDown();
  }

  // The map with the units, every one of which the card may carry.
  static void buildUnits(std::vector<SmallMapUnit> units) {
    build({.units = std::move(units)});
    // Set after the build, on the finished records. A test that wants a unit left behind clears
    // the flag again before it starts the card.
    for (UnitRecord& record : gameDatabase().units) record.cardTransportable = 1;
  }

  // Makes the card current as its acting starts: the whole side, its count
  // of units to carry.
  static void startCard(const TransportCardSettings& settings) {
    AiOperationRecord card;
    card.formationIndex = kOpportunityCardFormation;
    card.operationType = 3;
    card.transportCount = settings.count;
    card.transportMode = settings.mode;
    card.attackingUnitsRule = settings.attackingUnitsRule;
    card.endRule = settings.endRule;
    // The order matters: of equally strong units the one on the hex listed first is sent, so (1,
    // 1) comes before (1, 2).
    for (const TransportHex hex : {kTransportFrom, kTransportFrom2}) {
      card.areaHexes.push_back({.flags = 0, .column = static_cast<uint8_t>(hex.column),
                                .row = static_cast<uint8_t>(hex.row)});
    }
    // The flag is what makes a hex a destination; units already standing on such a hex are not
    // carried.
    for (const TransportHex hex : {kTransportKey, kTransportKey2}) {
      card.areaHexes.push_back({.flags = kKeyDefensiveHex, .column = static_cast<uint8_t>(hex.column),
                                .row = static_cast<uint8_t>(hex.row)});
    }
    const int number = addOperation(card);
    // Wipes what an earlier case of the same test left behind, such as its chosen unit. It also
    // undoes a cardCountry set too early.
    aiCardState() = AiCardState{};
    aiCardState().cardIndex = static_cast<int16_t>(number);
    // Goes down by one when a unit lands, not when it is sent.
    aiCardState().cardActionsLeft = settings.count;
    makeCardOperationCurrent(number);
  }

  // Meaningful while a unit is under way; the landing that ends the card clears the target column
  // to 0.
  static TransportHex target() { return {aiCardState().cardTargetColumn, aiCardState().cardTargetRow}; }
  static TransportHex at(int index) { return {unit(index).column, unit(index).row}; }
  static void walkTheMove() {
    // The condition does the stepping, so the body stays empty. The bound keeps a move that never
    // ends from hanging the test.
    for (int call = 0; call < 10000 && stepMoveAnimation() != kAnimIdle; ++call) {
    }
  }
};

// A fit unit waits on a source hex, so the count of 0 alone has to end the card.
TEST_F(CardTransportTest, ACardCarryingNoUnitsDoesNothing) {
  buildUnits({{.column = kTransportFrom.column, .row = kTransportFrom.row}});
  startCard({.count = 0});
  EXPECT_EQ(stepTransportCard(), 0);
  EXPECT_EQ(aiCardState().cardUnit, -1);
  EXPECT_EQ(moveAnimation().animRunning, 0);
  EXPECT_EQ(at(0), kTransportFrom);
}

TEST_F(CardTransportTest, TwoUnitsAreSentInTwoStepsAndTheSecondLandsInTheThird) {
  // Unit 0 has strength 2 (top step index 0, attack 1, defence 1) and unit 1 has 6 (4 x 1 + 2), so
  // the list order is the reverse of the sending order.
  buildUnits({{.column = kTransportFrom.column, .row = kTransportFrom.row, .steps = 1},
              {.column = kTransportFrom2.column, .row = kTransportFrom2.row, .steps = 2}});
  startCard({.count = 2, .endRule = 1});

  // The stronger unit goes first.
  EXPECT_EQ(stepTransportCard(), 1);
  EXPECT_EQ(aiCardState().cardUnit, 1);
  EXPECT_TRUE(target() == kTransportKey || target() == kTransportKey2);
  walkTheMove();
  EXPECT_EQ(at(1), target());
  // Arriving is not landing: the sound, the committed mark and the count wait for the next call.
  EXPECT_EQ(sound.disembarkSounds, 0);

  // One call does two things here: it lands unit 1, then picks unit 0 and sends it off.
  EXPECT_EQ(stepTransportCard(), 1);
  EXPECT_EQ(sound.disembarkSounds, 1);
  EXPECT_EQ(aiUnitMarks(1).cardCommitted, 1);
  EXPECT_EQ(aiCardState().cardActionsLeft, 1);
  EXPECT_EQ(aiCardState().cardUnit, 0);
  walkTheMove();
  EXPECT_EQ(at(0), target());

  // The last landing brings the count to 0, so the same call closes the card and clears the chosen
  // unit.
  EXPECT_EQ(stepTransportCard(), 0);
  EXPECT_EQ(sound.disembarkSounds, 2);
  EXPECT_EQ(aiUnitMarks(0).cardCommitted, 1);
  EXPECT_EQ(aiCardState().cardActionsLeft, 0);
  EXPECT_EQ(aiCardState().cardUnit, -1);
  EXPECT_EQ(aiCardState().cardTargetColumn, 0);
  for (const int index : {0, 1}) EXPECT_TRUE(at(index) == kTransportKey || at(index) == kTransportKey2) << index;
}

TEST_F(CardTransportTest, AUnitOnAKeyHexIsNeverCarried) {
  // The strongest unit stands on a key hex already.
  buildUnits({{.column = kTransportKey.column, .row = kTransportKey.row, .steps = 4}, {.column = kTransportFrom.column, .row = kTransportFrom.row}});
  startCard({.count = 2});
  EXPECT_EQ(stepTransportCard(), 1);
  EXPECT_EQ(aiCardState().cardUnit, 1);
  walkTheMove();
  // One of the two carries is still left, but both units now stand on key hexes and nobody remains
  // to be sent.
  EXPECT_EQ(stepTransportCard(), 0);
  EXPECT_EQ(at(0), kTransportKey);
}

TEST_F(CardTransportTest, AFullKeyHexIsNeverADestination) {
  // Side 1 stacks three units a hex.
  ASSERT_EQ(sideStackLimit(1), 3);
  std::vector<SmallMapUnit> units{{.column = kTransportFrom.column, .row = kTransportFrom.row}};
  for (int filler = 0; filler < 3; ++filler) units.push_back({.column = kTransportKey.column, .row = kTransportKey.row});
  for (const uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    buildUnits(units);
    // Unit 0 stays the one unit that could be carried, so the answer depends on the destinations
    // alone.
    for (int filler = 1; filler <= 3; ++filler) unit(filler).cardTransportable = 0;
    startCard({});
    // Six seeds are tried because a full hex that was still drawn now and then could slip past a
    // single lucky roll.
    seedDice(seed);
    EXPECT_EQ(stepTransportCard(), 1);
    EXPECT_EQ(target(), kTransportKey2) << seed;
  }

  // With every key hex full the card ends before loading or moving anyone.
  for (int filler = 0; filler < 3; ++filler) units.push_back({.column = kTransportKey2.column, .row = kTransportKey2.row});
  buildUnits(units);
  for (int filler = 1; filler <= 6; ++filler) unit(filler).cardTransportable = 0;
  startCard({});
  EXPECT_EQ(stepTransportCard(), 0);
  EXPECT_EQ(moveAnimation().animRunning, 0);
  EXPECT_EQ(at(0), kTransportFrom);
}

// In the first case the key hexes hold country 0, which the carried unit can join; asking for
// current country 2 would wrongly refuse it. The second case turns this round: country 0 is
// current, but the hexes hold country 2 and the card has to end.
TEST_F(CardTransportTest, RoomOnAKeyHexIsAskedForTheCarriedUnitsCountryNotTheCurrentOne) {
  struct Case {
    const char* name;
    uint8_t onKeyHexes;  // the country of the units already on both key hexes
    int16_t currentCountry;
    int16_t answer;
  };
  // Countries 0 and 2 are minor countries of side 1: neither stacks with
  // the other. The carried unit is of country 0.
  const std::vector<Case> cases = {
      {"its own country's hexes, another current", 0, 2, 1},
      {"the other country's hexes, its own current", 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildUnits({{.column = kTransportFrom.column, .row = kTransportFrom.row},
                {.country = c.onKeyHexes, .column = kTransportKey.column, .row = kTransportKey.row},
                {.country = c.onKeyHexes, .column = kTransportKey2.column, .row = kTransportKey2.row}});
    // A major country could change who may stack with whom, so the flag is cleared for each of
    // them before country 2 is moved to side 1.
    for (CountryRecord& country : gameDatabase().countries) country.majorCountry = 0;
    gameDatabase().countries[2].side = 1;
    unit(1).cardTransportable = 0;
    unit(2).cardTransportable = 0;
    startCard({});
    gameState().currentCountry = c.currentCountry;
    EXPECT_EQ(stepTransportCard(), c.answer);
  }
}

// Two points do not cover the four hexes to the nearest key hex. The card ends at once, although
// its count would allow two carries.
TEST_F(CardTransportTest, TheCardEndsWhenTheUnitReachesNoKeyHex) {
  buildUnits({{.column = kTransportFrom.column, .row = kTransportFrom.row}});
  unit(0).operationPoints = 2;
  unit(0).unitOps = 2;
  startCard({.count = 2});
  EXPECT_EQ(stepTransportCard(), 0);
  EXPECT_EQ(moveAnimation().animRunning, 0);
  EXPECT_EQ(sound.disembarkSounds, 0);
}

TEST_F(CardTransportTest, UseShipsPutsTheUnitAtSeaOnItsLaneBeforeItMoves) {
  buildUnits({{.column = kTransportFrom.column, .row = kTransportFrom.row}});
  // The second sea lane runs through the unit's hex; its country has a ship.
  gameDatabase().terrainTypes[22].laneRule = 10;
  // The hex's lane flags are numbered from 1 and the unit's lane from 0, so lane 2 here is
  // shipLane 1 below.
  setHexField(cell(kTransportFrom.column, kTransportFrom.row), laneFlagField(2), 1);
  // This entry is the country's stock of ships. Boarding uses the single one up, which the last
  // check sees as 0.
  gameDatabase().countries[0].turnTable[1][6] = 1;
  unit(0).transport = 3;
  startCard({.mode = 3});

  stepTransportCard();
  EXPECT_EQ(aiCardState().cardUnit, 0);
  // The move has been ordered at most, not walked, so the unit is still on its starting hex when
  // it is already at sea.
  EXPECT_EQ(at(0), kTransportFrom);
  EXPECT_EQ(unit(0).atSea, 1);
  EXPECT_EQ(unit(0).shipLane, 1);  // lanes count from 0
  EXPECT_EQ(unit(0).transportMode, 3);
  EXPECT_EQ(gameDatabase().countries[0].turnTable[1][6], 0);
}

TEST_F(CardTransportTest, AModeBeyondItsCodesDoesNothingAndEndsTheCard) {
  for (const uint8_t mode : {7, 255}) {
    buildUnits({{.column = kTransportFrom.column, .row = kTransportFrom.row}});
    // Class 7 can use all three kinds of transport, so the unit's abilities are not what stops it.
    unit(0).transport = 7;
    startCard({.count = 3, .mode = mode});
    // The mode is turned into an int because a uint8_t would be printed as a character.
    EXPECT_EQ(stepTransportCard(), 0) << int{mode};
    EXPECT_EQ(aiCardState().cardUnit, -1);
    EXPECT_EQ(moveAnimation().animRunning, 0);
    EXPECT_EQ(unit(0).transportMode, 0);
  }
}

TEST_F(CardTransportTest, WhichUnitsTheCardCarries) {
  struct Case {
    const char* name;
    TransportCardSettings card;
    std::function<void(UnitRecord&)> change;
    bool sent;
  };
  // The inner function captures by value, as it is called long after the argument of the outer one
  // is gone.
  const auto type = [](uint8_t unitType) { return [unitType](UnitRecord& u) { u.unitType = unitType; }; };
  // The classes are a list of codes, not bits: 1 trucks, 2 trains, 3 ships, 4 trucks and trains, 5
  // trucks and ships, 6 trains and ships, 7 all three. Reading 4 as a ship bit would give the
  // wrong answer for trucks and trains.
  const auto transport = [](uint8_t classes) { return [classes](UnitRecord& u) { u.transport = classes; }; };
  // Each case changes one unit and takes a single step. Rules 4 and 5 both send the same combat
  // unit, so neither turns it away for its steps. Class 1 passes mode 4, which asks for the
  // ability alone, but fails mode 1, which has to board the unit and finds no road.
  const std::vector<Case> cases{
      {"all units: a headquarters", {}, type(kUnitTypeHeadquarters), true},
      {"support units: a support unit", {.attackingUnitsRule = 1}, type(kUnitTypeSupport), true},
      {"support units: a combat unit", {.attackingUnitsRule = 1}, type(kUnitTypeCombat), false},
      {"artillery units: artillery", {.attackingUnitsRule = 2}, type(kUnitTypeArtillery), true},
      {"artillery units: a support unit", {.attackingUnitsRule = 2}, type(kUnitTypeSupport), false},
      {"combat units: a combat unit", {.attackingUnitsRule = 3}, type(kUnitTypeCombat), true},
      {"low-step combat units: a combat unit", {.attackingUnitsRule = 4}, type(kUnitTypeCombat), true},
      {"high-step combat units: a combat unit", {.attackingUnitsRule = 5}, type(kUnitTypeCombat), true},
      {"high-step combat units: artillery", {.attackingUnitsRule = 5}, type(kUnitTypeArtillery), false},
      {"not transportable by cards", {}, [](UnitRecord& u) { u.cardTransportable = 0; }, false},
      {"the other side", {}, [](UnitRecord& u) { u.side = 2; }, false},
      {"truck enabled: trucks", {.mode = 4}, transport(1), true},
      {"truck enabled: trucks and ships", {.mode = 4}, transport(5), true},
      {"truck enabled: trains", {.mode = 4}, transport(2), false},
      {"train enabled: trains and ships", {.mode = 5}, transport(6), true},
      {"train enabled: trucks and ships", {.mode = 5}, transport(5), false},
      {"ship enabled: all three", {.mode = 6}, transport(7), true},
      {"ship enabled: trucks and trains", {.mode = 6}, transport(4), false},
      {"use trucks: no road to board on", {.mode = 1}, transport(1), false},
      {"use trains: no railway to board on", {.mode = 2}, transport(2), false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildUnits({{.column = kTransportFrom.column, .row = kTransportFrom.row}});
    test.change(unit(0));
    startCard(test.card);
    EXPECT_EQ(stepTransportCard(), test.sent ? 1 : 0);
    // A unit that could not board is not kept as the chosen one, so the field stays at -1 just as
    // when none was fit.
    EXPECT_EQ(aiCardState().cardUnit, test.sent ? 0 : -1);
  }
}

TEST_F(CardTransportTest, ALoadedUnitThatReachesNoKeyHexEndsTheCardStillLoaded) {
  // Trucks keep to roads, and the road ends where the unit stands.
  buildUnits({{.column = kTransportFrom.column, .row = kTransportFrom.row}});
  // One road hex is enough to board on, but with no road beyond it the loaded unit cannot move.
  setHexField(cell(kTransportFrom.column, kTransportFrom.row), kMinorRoad, 1);
  gameDatabase().countries[0].turnTable[1][4] = 1;
  unit(0).transport = 1;
  startCard({.count = 2, .mode = 1});
  EXPECT_EQ(stepTransportCard(), 0);
  EXPECT_EQ(unit(0).transportMode, 1);
  // The truck is spent although the unit went nowhere; ending the card does not unload it or give
  // the truck back.
  EXPECT_EQ(gameDatabase().countries[0].turnTable[1][4], 0);
  EXPECT_EQ(moveAnimation().animRunning, 0);
  EXPECT_EQ(sound.disembarkSounds, 0);
}

TEST_F(CardTransportTest, OnlyUnitsOfTheSelectedCountryOrNotDoneForTheTurn) {
  struct Case {
    const char* name;
    int16_t cardCountry;
    uint8_t done;
    bool sent;
  };
  for (const Case& test : {Case{"the whole side", -1, 0, true}, Case{"its country", 0, 0, true},
                           Case{"another country", 1, 0, false}, Case{"done for the turn", -1, 1, false}}) {
    SCOPED_TRACE(test.name);
    buildUnits({{.country = 0, .column = kTransportFrom.column, .row = kTransportFrom.row}});
    startCard({});
    aiCardState().cardCountry = test.cardCountry;
    // The same mark a landing sets, which is how a unit already carried is kept from being picked
    // again.
    aiUnitMarks(0).cardCommitted = test.done;
    EXPECT_EQ(stepTransportCard(), test.sent ? 1 : 0);
  }
}

// Hexes are searched in area order and each stack from its highest slot down, and a later unit
// replaces the choice only when it is strictly stronger. With three steps against one the
// strengths are 10 and 2. In both ties unit 1 is met first, in spite of its higher index.
TEST_F(CardTransportTest, TheStrongestUnitGoesAndTheFirstMetOfEqualOnes) {
  struct Case {
    const char* name;
    std::vector<SmallMapUnit> units;
    int16_t sent;
  };
  // Strength: 4 x top step index + the top step's attack and defence (1 each).
  const std::vector<Case> cases{
      {"more steps", {{.column = 1, .row = 1, .steps = 1}, {.column = 1, .row = 2, .steps = 3}}, 1},
      {"equal, on two hexes: the earlier area hex",
       {{.column = 1, .row = 2, .steps = 2}, {.column = 1, .row = 1, .steps = 2}},
       1},
      {"equal, in one stack: the higher slot", {{.column = 1, .row = 1}, {.column = 1, .row = 1}}, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildUnits(test.units);
    startCard({});
    EXPECT_EQ(stepTransportCard(), 1);
    EXPECT_EQ(aiCardState().cardUnit, test.sent);
  }

  SCOPED_TRACE("a stronger step outweighs a step more");
  buildUnits({{.column = 1, .row = 1, .steps = 2}, {.column = 1, .row = 2, .steps = 1}});
  // Index 0 is the top step of a unit with one step, so these are the values that count: 4 x 0 + 4
  // + 3 = 7, against 4 x 1 + 1 + 1 = 6 for unit 0.
  unit(1).stepAttack[0] = 4;
  unit(1).stepDefence[0] = 3;  // 7 against 6
  startCard({});
  EXPECT_EQ(stepTransportCard(), 1);
  EXPECT_EQ(aiCardState().cardUnit, 1);
}

}  // namespace
}  // namespace vostrel::test
