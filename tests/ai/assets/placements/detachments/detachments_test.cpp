/*
 * Checks how units spend their action around detachments: findDetachmentHex picks a neighbouring
 * hex, and stepDetachments goes through the units of the side to move and acts. A unit that may
 * refit does so first; otherwise it lays a detachment nearer the enemy, and failing that it digs
 * in. Laying one ends the call with 1, so a second unit waits for another call, while a call that
 * only refits or digs answers 0. canAct drops to 0 once a unit has acted, which keeps later calls
 * off it.
 */
#include "ai/assets/placements/detachments.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "ai/phases/ai_phase_fixture.h"
#include "data/game_database.h"

namespace vostrel::test {
namespace {

using Hex = std::pair<int, int>;

// The hexes round (3, 4) by direction; a detachment goes to one of them.
constexpr Hex kOwnHex{3, 4};
constexpr Hex kNorthEast{4, 3};  // direction 1
constexpr Hex kSouthWest{2, 4};  // direction 4
constexpr Hex kNorthWest{2, 3};  // direction 5

// Side 1 to move on the clear 8 x 8 map that side 1 holds everywhere. Unit
// 0, a combat unit that may lay detachments, stands at (3, 4), 3 hexes from
// the enemy, supplied this turn and carrying 2 supply; its formation's
// operation lays detachments. Every other hex lies 5 hexes from the enemy,
// but the neighbours in directions 1 and 4 lie 2 away.
class DetachmentsTest : public AiPhaseTest {
protected:
  void SetUp() override { buildWith(1); }

  // Puts the given number of like units on one hex, indexed from 0, so that two of them compete
  // for the same neighbouring hexes.
  static void buildWith(int detachers) {
    build({.units = std::vector<SmallMapUnit>(static_cast<size_t>(detachers),
                                              SmallMapUnit{.column = kOwnHex.first, .row = kOwnHex.second})});
    for (auto& column : gameDatabase().hexMap) {
      // The sweep has to come first: it sets every hex to 5 and would overwrite the three
      // distances set below.
      for (HexCell& hex : column) setHexField(hex, kNearestEnemyDistance, 5);
    }
    setEnemyDistance(kOwnHex, 3);
    setEnemyDistance(kNorthEast, 2);
    setEnemyDistance(kSouthWest, 2);
    AiOperationRecord operation;
    operation.detachmentRule = 1;
    std::vector<int> members;
    for (int index = 0; index < detachers; ++index) {
      members.push_back(index);
      unit(index).canDetach = 1;
      unit(index).suppliedThisTurn = 1;
      unit(index).carriedSupply = 2;
    }
    // The units join last, because the formation's index is known only once it has been added, and
    // that in turn needs the operation's index.
    const int formation = addFormation(addOperation(operation), 1, {});
    for (const int member : members) unit(member).formationIndex = static_cast<int16_t>(formation);
  }

  static void setEnemyDistance(Hex hex, int distance) {
    setHexField(cell(hex.first, hex.second), kNearestEnemyDistance, static_cast<uint16_t>(distance));
  }

  static AiOperationRecord& operation() { return gameGlobals().aiSideBlocks[1].operations[0]; }

  // Reads the detachment flag and not kMarkerLevel, which is also set where a minefield lies.
  static bool hasDetachment(Hex hex) {
    const HexCell& at = cell(hex.first, hex.second);
    return hexField(at, kMarkerIsDetachment) != 0;
  }

  static std::pair<int16_t, Hex> detachmentHexOf(int index) {
    // Both start at -1, so a search that finds nothing and leaves them alone shows up as {-1, -1}.
    int16_t column = -1;
    int16_t row = -1;
    const int16_t found = findDetachmentHex(index, column, row);
    return {found, {column, row}};
  }
};

TEST_F(DetachmentsTest, TheLastQualifyingDirectionIsTheDetachmentHex) {
  struct Case {
    const char* name;
    std::function<void()> change;
    int16_t found;
    Hex hex;
  };
  // Turns a change to one hex into a case's change without arguments. The cell is looked up when
  // the change runs, after buildWith, so it alters the rebuilt map and not the one that stood when
  // the table was made.
  const auto atSouthWest = [](auto change) { return [change] { change(cell(kSouthWest.first, kSouthWest.second)); }; };
  // A neighbour qualifies only when it is strictly nearer the enemy than the unit's own hex, and a
  // later direction replaces an earlier one. At distance 7 the neighbours at 5 qualify too, so
  // direction 5 wins over direction 4; at distance 8 the unit is too far away and gets no hex at
  // all.
  const std::vector<Case> cases{
      {"directions 1 and 4 qualify", [] {}, 1, kSouthWest},
      {"a unit stands there", [] { setTopUnit(cell(kSouthWest.first, kSouthWest.second), 0); }, 1, kNorthEast},
      {"the enemy holds it", atSouthWest([](HexCell& hex) { setHexField(hex, kControl, 2); }), 1, kNorthEast},
      {"taken this turn", atSouthWest([](HexCell& hex) { setHexField(hex, kControl, 4); }), 1, kNorthEast},
      {"nobody holds it", atSouthWest([](HexCell& hex) { setHexField(hex, kControl, 0); }), 1, kNorthEast},
      {"no terrain", atSouthWest([](HexCell& hex) { setHexField(hex, kTerrain, 0); }), 1, kNorthEast},
      {"shut to the search", atSouthWest([](HexCell& hex) { setHexField(hex, kRouteExcluded, 1); }), 1, kNorthEast},
      {"a minefield lies there", atSouthWest([](HexCell& hex) { setHexField(hex, kMarkerLevel, 1); }), 1, kNorthEast},
      {"as far from the enemy", [] { setEnemyDistance(kSouthWest, 3); }, 1, kNorthEast},
      {"a strong point stands there",
       [] {
         // Makes index 0 a real strong point. Without an entry in the list the index would count
         // as none, as 7 does in the next case, and the hex would stay usable.
         gameDatabase().strongPoints.resize(1);
         setStrongPoint(cell(kSouthWest.first, kSouthWest.second), 0);
       },
       1, kNorthEast},
      {"a strong point index past the list is none",
       [] { setStrongPoint(cell(kSouthWest.first, kSouthWest.second), 7); }, 1, kSouthWest},
      {"a top unit index past the list is none", [] { setTopUnit(cell(kSouthWest.first, kSouthWest.second), 9); }, 1,
       kSouthWest},
      {"7 hexes from the enemy, every neighbour nearer", [] { setEnemyDistance(kOwnHex, 7); }, 1, kNorthWest},
      {"8 hexes from the enemy", [] { setEnemyDistance(kOwnHex, 8); }, 0, {-1, -1}},
      {"no Detachments setting", [] { unit(0).canDetach = 0; }, 0, {-1, -1}},
      {"not a combat unit", [] { unit(0).unitType = 3; }, 0, {-1, -1}},
      {"off the map", [] { unit(0).column = 0; }, 0, {-1, -1}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildWith(1);
    test.change();
    EXPECT_EQ(detachmentHexOf(0), (std::pair{test.found, test.hex}));
  }
  EXPECT_EQ(detachmentHexOf(5), (std::pair{int16_t{0}, Hex{-1, -1}})) << "no such unit";
}

TEST_F(DetachmentsTest, OneDetachmentACallAndTheUnitHasActed) {
  buildWith(2);
  // Starts entrenched to show that detaching moves the 1 into entrenchedBeforeDetaching and leaves
  // entrenchClass at 0.
  unit(0).entrenchClass = 1;
  EXPECT_EQ(stepDetachments(), 1);
  EXPECT_TRUE(hasDetachment(kSouthWest));
  EXPECT_EQ(hexField(cell(kSouthWest.first, kSouthWest.second), kMarkerCountry), 0);
  EXPECT_EQ(hexField(cell(kSouthWest.first, kSouthWest.second), kMarkerSide), 0);
  EXPECT_EQ(unit(0).canAct, 0);
  EXPECT_NE(unit(0).actionBits & 32, 0);
  EXPECT_EQ(unit(0).entrenchedBeforeDetaching, 1);
  EXPECT_EQ(unit(0).entrenchClass, 0) << "the detaching unit leaves its entrenchment";
  EXPECT_EQ(unit(0).carriedSupply, 2);
  EXPECT_EQ(unit(1).canAct, 1) << "the second unit waits for the next call";

  // The second unit finds the first one's detachment in its way.
  EXPECT_EQ(stepDetachments(), 1);
  EXPECT_TRUE(hasDetachment(kNorthEast));
  EXPECT_EQ(unit(1).entrenchedBeforeDetaching, 0);
  EXPECT_EQ(stepDetachments(), 0);
  EXPECT_EQ(countHexes(kMarkerIsDetachment), 2);
}

TEST_F(DetachmentsTest, AUnitThatMayRefitRefitsAndDoesNothingElse) {
  buildWith(1);
  UnitRecord headquarters;
  headquarters.side = 1;
  headquarters.unitType = 4;
  headquarters.hqRefitAttack = 1;
  gameDatabase().units.push_back(headquarters);
  // The headquarters was appended behind unit 0, so 1 is its index in the unit list.
  gameDatabase().formations[0].hqUnit = 1;
  unit(0).inSupply = 1;
  unit(0).inHqRange = 1;
  unit(0).bullets = 0;
  unit(0).bulletsMax = 2;

  EXPECT_EQ(stepDetachments(), 0);
  EXPECT_EQ(unit(0).bullets, 1) << "refitted";
  EXPECT_EQ(unit(0).canAct, 0);
  // The refit used up the action, yet neither the bit set by digging in (2) nor the one set by
  // detaching (32) appears.
  EXPECT_EQ(unit(0).actionBits & (2 | 32), 0);
  EXPECT_EQ(unit(0).carriedSupply, 2);
  EXPECT_EQ(countHexes(kMarkerLevel), 0);
}

TEST_F(DetachmentsTest, WhichUnitsActAtAll) {
  struct Case {
    const char* name;
    std::function<void()> change;
    bool acts;
  };
  // Supply is met in either of two ways: supplied this turn, even with nothing carried, or
  // carrying at least 2. Only 1 carried without supply this turn fails, and such a unit does not
  // dig in either.
  const std::vector<Case> cases{
      {"supplied this turn, carrying none", [] { unit(0).carriedSupply = 0; }, true},
      {"not supplied, carrying 2", [] { unit(0).suppliedThisTurn = 0; }, true},
      {"not supplied, carrying 1",
       [] {
         unit(0).suppliedThisTurn = 0;
         unit(0).carriedSupply = 1;
       },
       false},
      {"no formation", [] { unit(0).formationIndex = -1; }, false},
      {"a formation index past the list", [] { unit(0).formationIndex = 40; }, false},
      {"a formation without an operation", [] { gameDatabase().formations[0].aiOperationIndex = -1; }, false},
      {"an operation number past the list", [] { gameDatabase().formations[0].aiOperationIndex = 6; }, false},
      {"already acted", [] { unit(0).canAct = 0; }, false},
      {"of the other side", [] { unit(0).side = 2; }, false},
      {"withdrawn", [] { unit(0).withdrawn = 1; }, false},
      {"still to arrive", [] { unit(0).arrivalTurn = 2; }, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildWith(1);
    test.change();
    EXPECT_EQ(stepDetachments(), test.acts ? 1 : 0);
    EXPECT_EQ(hasDetachment(kSouthWest), test.acts);
    EXPECT_EQ(unit(0).entrenchClass, 0) << "it does not dig in either";
  }
}

TEST_F(DetachmentsTest, AUnitThatLaysNoDetachmentDigsInWhereItsSideHolds) {
  struct Case {
    const char* name;
    std::function<void()> change;
    uint8_t entrenchment;
    bool acts;
  };
  const std::vector<Case> cases{
      {"8 hexes from the enemy", [] { setEnemyDistance(kOwnHex, 8); }, 1, true},
      {"an operation without detachments", [] { operation().detachmentRule = 0; }, 1, true},
      {"no neighbour nearer the enemy",
       [] {
         // The unit stands at 3, so a neighbour at 3 is no nearer and one at 4 is farther; the
         // others are at 5.
         setEnemyDistance(kNorthEast, 3);
         setEnemyDistance(kSouthWest, 4);
       },
       1, true},
      {"entrenched, it forms a hedgehog",
       [] {
         // Detachments are switched off because the unit would otherwise lay one and never reach
         // the hedgehog, which raises entrenchClass from 1 to 2.
         operation().detachmentRule = 0;
         unit(0).entrenchClass = 1;
         unit(0).canHedgehog = 1;
       },
       2, true},
      {"entrenched, without hedgehogs",
       [] {
         operation().detachmentRule = 0;
         unit(0).entrenchClass = 1;
       },
       1, false},
      {"the enemy holds its hex",
       [] {
         // At distance 8 no detachment is possible, so the control of the unit's own hex alone
         // decides whether it digs in.
         setEnemyDistance(kOwnHex, 8);
         setHexField(cell(kOwnHex.first, kOwnHex.second), kControl, 2);
       },
       0, false},
      {"its side took the hex this turn",
       [] {
         setEnemyDistance(kOwnHex, 8);
         setHexField(cell(kOwnHex.first, kOwnHex.second), kControl, 4);
       },
       0, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildWith(1);
    test.change();
    EXPECT_EQ(stepDetachments(), 0);
    EXPECT_EQ(countHexes(kMarkerLevel), 0);
    EXPECT_EQ(unit(0).entrenchClass, test.entrenchment);
    // The answer above is 0 even when the unit dug in, so the spent action shows only in the
    // unit's record. A unit that could not improve its position keeps its action and both supply
    // points.
    EXPECT_EQ(unit(0).canAct, test.acts ? 0 : 1);
    EXPECT_EQ(unit(0).carriedSupply, test.acts ? 1 : 2) << "one supply point a dig";
    EXPECT_EQ((unit(0).actionBits & 2) != 0, test.acts);
  }
}

}  // namespace
}  // namespace vostrel::test
