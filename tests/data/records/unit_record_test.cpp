/*
 * Checks the unit record's starting values, the choice of an id for a new unit, the reset of turn
 * values and assignment between records. The id tests turn lists of ids into records and hand
 * them, with a UnitVariantSet, to nextFreeUnitId, whose answer depends on both. The reset and copy
 * tests fill records by hand and compare them whole, so an unexpected change counts as much as a
 * missing one. No state is shared between the tests, so they can run in any order.
 */
#include "data/records/forces/unit_record.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/files/record_test_tables.h"

using namespace vostrel;
using vostrel::test::FieldDefault;
using vostrel::test::IdAllocationCase;
using vostrel::test::recordsWithIds;

namespace {

// Eight fields start at something other than 0. bulletsMax, bulletsStart, supplyMax, supplyStart,
// burstMoveType and newUnitMark start at 1, while formationIndex and spotterIndex start at -1. A
// changed default in the record needs its row here changed with it.
TEST(UnitRecordTest, NewUnitTakesTheDefaultOfEveryField) {
  const std::vector<FieldDefault<UnitRecord>> table = {
      {RECORD_FIELD(formationKey), 0},
      {RECORD_FIELD(subFormation), 0},
      {RECORD_FIELD(counterSymbol), 0},
      {RECORD_FIELD(reserved1), 0},
      {RECORD_FIELD(unitType), 0},
      {RECORD_FIELD(country), 0},
      {RECORD_FIELD(side), 0},
      {RECORD_FIELD(troopQuality), 0},
      {RECORD_FIELD(unitSize), 0},
      {RECORD_FIELD(artilleryRange), 0},
      {RECORD_FIELD(canHedgehog), 0},
      {RECORD_FIELD(oldDfAttack), 0},
      {RECORD_FIELD(oldDfDefense), 0},
      {RECORD_FIELD(victoryPoints), 0},
      {RECORD_FIELD(bulletsMax), 1},
      {RECORD_FIELD(bulletsStart), 1},
      {RECORD_FIELD(directArmor), 0},
      {RECORD_FIELD(stepHitMarks), 0},
      {RECORD_FIELD(groupCode), 0},
      {RECORD_FIELD(traceRestrictions), 0},
      {RECORD_FIELD(formationIndex), -1},
      {RECORD_FIELD(bulletsUsed), 0},
      {RECORD_FIELD(traceMoveType), 0},
      {RECORD_FIELD(burstMoveType), 1},
      {RECORD_FIELD(aaFire), 0},
      {RECORD_FIELD(reserved3), 0},
      {RECORD_FIELD(burstOps), 0},
      {RECORD_FIELD(armored), 0},
      {RECORD_FIELD(battleCommitMark), 0},
      {RECORD_FIELD(ifAttackRating), 0},
      {RECORD_FIELD(needsCombatCover), 0},
      {RECORD_FIELD(unitOps), 0},
      {RECORD_FIELD(hqExtraOps), 0},
      {RECORD_FIELD(classCode), 0},
      {RECORD_FIELD(startKias), 0},
      {RECORD_FIELD(transport), 0},
      {RECORD_FIELD(supportAction), 0},
      {RECORD_FIELD(dropZoneNumber), 0},
      {RECORD_FIELD(movementCode), 0},
      {RECORD_FIELD(blowBonus), 0},
      {RECORD_FIELD(replacementClass), 0},
      {RECORD_FIELD(canRepairBridge), 0},
      {RECORD_FIELD(variantStatus), 0},
      {RECORD_FIELD(canDetach), 0},
      {RECORD_FIELD(entrenchRule), 0},
      {RECORD_FIELD(rangeDisplayMode), 0},
      {RECORD_FIELD(genericCounter), 0},
      {RECORD_FIELD(alwaysGeneric), 0},
      {RECORD_FIELD(reserved7), 0},
      {RECORD_FIELD(reserved8), 0},
      {RECORD_FIELD(newUnitMark), 1},
      {RECORD_FIELD(aiAttackMark), 0},
      {RECORD_FIELD(reserved10), 0},
      {RECORD_FIELD(combatCapable), 0},
      {RECORD_FIELD(refitAttachKind), 0},
      {RECORD_FIELD(undoMark), 0},
      {RECORD_FIELD(graphicSuppressed), 0},
      {RECORD_FIELD(kiaStatus), 0},
      {RECORD_FIELD(reserved12), 0},
      {RECORD_FIELD(hqPower), 0},
      {RECORD_FIELD(hqFriendlyModifier), 0},
      {RECORD_FIELD(hqEnemyModifier), 0},
      {RECORD_FIELD(hqStepRevival), 0},
      {RECORD_FIELD(hqArtilleryResupply), 0},
      {RECORD_FIELD(hqCombatResupply), 0},
      {RECORD_FIELD(mechMoveBonus), 0},
      {RECORD_FIELD(attackBonus), 0},
      {RECORD_FIELD(refitAttachValue), 0},
      {RECORD_FIELD(artilleryType), 0},
      {RECORD_FIELD(friendlySafeZone), 0},
      {RECORD_FIELD(seaLane), 0},
      {RECORD_FIELD(supplyMax), 1},
      {RECORD_FIELD(supplyStart), 1},
      {RECORD_FIELD(cardTransportable), 0},
      {RECORD_FIELD(moveClass), 0},
      {RECORD_FIELD(reconBonus), 0},
      {RECORD_FIELD(evolveKind), 0},
      {RECORD_FIELD(opsResupplyPercent), 0},
      {RECORD_FIELD(startVariability), 0},
      {RECORD_FIELD(hqMobilePower), 0},
      {RECORD_FIELD(reserved15), 0},
      {RECORD_FIELD(counterBattery), 0},
      {RECORD_FIELD(offRoadPenalty), 0},
      {RECORD_FIELD(withdrawalTurn), 0},
      {RECORD_FIELD(variant), 0},
      {RECORD_FIELD(contactLostMark), 0},
      {RECORD_FIELD(hqRefitAttack), 0},
      {RECORD_FIELD(startTerrain), 0},
      {RECORD_FIELD(reserved16), 0},
      {RECORD_FIELD(legMoveBonus), 0},
      {RECORD_FIELD(ifBonus), 0},
      {RECORD_FIELD(dfBonus), 0},
      {RECORD_FIELD(column), 0},
      {RECORD_FIELD(row), 0},
      {RECORD_FIELD(stepStates), 0},
      {RECORD_FIELD(stepAttack), 0},
      {RECORD_FIELD(stepDefence), 0},
      {RECORD_FIELD(alertStatus), 0},
      {RECORD_FIELD(refitCount), 0},
      {RECORD_FIELD(antiTankShock), 0},
      {RECORD_FIELD(arrivedOnTransport), 0},
      {RECORD_FIELD(supplySourceIndex), 0},
      {RECORD_FIELD(pontoonHexside), 0},
      {RECORD_FIELD(tankAttack), 0},
      {RECORD_FIELD(tankDefense), 0},
      {RECORD_FIELD(sapperShock), 0},
      {RECORD_FIELD(reserved17), 0},
      {RECORD_FIELD(operationPoints), 0},
      {RECORD_FIELD(extraOperationPoints), 0},
      {RECORD_FIELD(removalTurn), 0},
      {RECORD_FIELD(arrivalTurn), 0},
      {RECORD_FIELD(actionBits), 0},
      {RECORD_FIELD(stackGroup), 0},
      {RECORD_FIELD(moveTargetColumn), 0},
      {RECORD_FIELD(moveTargetRow), 0},
      {RECORD_FIELD(spotterIndex), -1},
      {RECORD_FIELD(topStepIndex), 0},
      {RECORD_FIELD(stepReturnCount), 0},
      {RECORD_FIELD(transportMode), 0},
      {RECORD_FIELD(autoRepair), 0},
      {RECORD_FIELD(autoPool), 0},
      {RECORD_FIELD(arrivalStatus), 0},
      {RECORD_FIELD(carriedSupply), 0},
      {RECORD_FIELD(bullets), 0},
      {RECORD_FIELD(sighting), 0},
      {RECORD_FIELD(shipLane), 0},
      {RECORD_FIELD(entrenchedBeforeDetaching), 0},
      {RECORD_FIELD(flipGround), 0},
      {RECORD_FIELD(eliminationCount), 0},
      {RECORD_FIELD(reserved20), 0},
      {RECORD_FIELD(onMap), 0},
      {RECORD_FIELD(doneFlag), 0},
      {RECORD_FIELD(inSupply), 0},
      {RECORD_FIELD(pickedMark), 0},
      {RECORD_FIELD(canAct), 0},
      {RECORD_FIELD(holdPosition), 0},
      {RECORD_FIELD(battleEligible), 0},
      {RECORD_FIELD(unknownTypeActive), 0},
      {RECORD_FIELD(entrenchClass), 0},
      {RECORD_FIELD(movedThisTurn), 0},
      {RECORD_FIELD(reserved21), 0},
      {RECORD_FIELD(fought), 0},
      {RECORD_FIELD(reserved22), 0},
      {RECORD_FIELD(drewSupply), 0},
      {RECORD_FIELD(reserved23), 0},
      {RECORD_FIELD(suppliedThisTurn), 0},
      {RECORD_FIELD(pinned), 0},
      {RECORD_FIELD(unitActivated), 0},
      {RECORD_FIELD(withdrawn), 0},
      {RECORD_FIELD(reserved24), 0},
      {RECORD_FIELD(hqFullSupply), 0},
      {RECORD_FIELD(hqTraced), 0},
      {RECORD_FIELD(replacementAllowed), 0},
      {RECORD_FIELD(atSea), 0},
      {RECORD_FIELD(onNavalLane), 0},
      {RECORD_FIELD(spotterIsStrongPoint), 0},
      {RECORD_FIELD(linkActive), 0},
      {RECORD_FIELD(pontoonLaid), 0},
      {RECORD_FIELD(actedMark), 0},
      {RECORD_FIELD(reserved25), 0},
      {RECORD_FIELD(attachedToHq), 0},
      {RECORD_FIELD(fullySpotted), 0},
      {RECORD_FIELD(hqRangeActive), 0},
      {RECORD_FIELD(revealedByFire), 0},
      {RECORD_FIELD(omaIndex), 0},
      {RECORD_FIELD(reserved26), 0},
      {RECORD_FIELD(turnsOutOfSupply), 0},
      {RECORD_FIELD(groupPosition), 0},
      {RECORD_FIELD(inHqRange), 0},
      {RECORD_FIELD(reserved27), 0},
      {RECORD_FIELD(dfAttack), 0},
      {RECORD_FIELD(dfDefense), 0},
      {RECORD_FIELD(uniqueId), 0},
      {RECORD_FIELD(unknownTypeId), 0},
      {RECORD_FIELD(reserved28), 0},
  };
  // A const object without an initialiser compiles only if its type sets its own members, so the
  // values checked here come from UnitRecord itself.
  const UnitRecord unit;
  vostrel::test::expectFieldDefaults(unit, table);
  // The two strings are checked separately because the expected values in the table are numbers.
  EXPECT_EQ(unit.name, "New Unit");
  EXPECT_EQ(unit.equipment, "");
}

// The rule has two stages. While the largest id in use is below 65535, the answer is that id plus
// one, even if lower ids are free: {1, 9} gives 10, not 0. Once 65535 is taken, one more would
// leave the 16-bit range, so the lowest id not in use is chosen instead: {0, 1, 2, 4, 65535} gives
// 3.
TEST(UnitRecordTest, NextFreeIdIsOneAboveTheLargestUntilTheLastIdThenTheLowestFree) {
  // A row holds the description, the ids of the units, of the variant units and of the historic
  // units, then the expected id. With no ids in use the numbering starts at 0.
  const std::vector<IdAllocationCase> cases = {
      {"no units at all", {}, {}, {}, 0},
      {"a single unit of id 0", {0}, {}, {}, 1},
      {"units only", {1, 9}, {}, {}, 10},
      {"largest id in the middle", {4, 30, 2}, {}, {}, 31},
      {"variant unit holds the largest id", {1, 9}, {12}, {}, 13},
      {"variant units only", {}, {5}, {}, 6},
      {"historic units are not counted", {1, 9}, {}, {50}, 10},
      {"65534 in use gives the last id", {3, 65534}, {}, {}, 65535},
      // After the last id the lowest free one is handed out.
      {"65535 and 0 in use", {65535, 0}, {}, {}, 1},
      {"65535 alone", {65535}, {}, {}, 0},
      {"a gap above a run from 0", {0, 1, 2, 4, 65535}, {}, {}, 3},
      {"variant units hold the low ids", {65535}, {0, 1}, {}, 2},
      {"a variant unit holds 65535", {0, 2}, {65535}, {}, 1},
      {"historic units do not take an id", {0, 65535}, {}, {1}, 1},
      {"the same id in a unit and its variant is one id", {0, 65535}, {0, 1}, {}, 2},
  };
  for (const IdAllocationCase& c : cases) {
    UnitVariantSet variants;
    // Variant units draw on the same ids as the units: {1, 9} with a variant unit 12 gives 13. If
    // they were left out, the answer would be 10, and two allocations later 12 would be handed out
    // twice.
    variants.variantUnits = recordsWithIds<UnitRecord>(c.variantIds);
    // Historic units are filled in to show that they do not count: with units {0, 65535} and a
    // historic unit of id 1, the answer is still 1.
    variants.historicUnits = recordsWithIds<UnitRecord>(c.historicIds);
    const auto units = recordsWithIds<UnitRecord>(c.recordIds);
    EXPECT_EQ(nextFreeUnitId(units, variants), c.expected) << c.description;
  }
}

// With 65536 ids taken neither stage can find a free one, so the result must be an empty optional
// and not a number that wrapped round to 0.
TEST(UnitRecordTest, WhenEveryIdIsInUseNoneIsHandedOut) {
  // The ids 0..65535 split between the units and the variant units.
  std::vector<uint16_t> low(32768);
  std::vector<uint16_t> high(32768);
  // One half counts up from 0 to 32767 and the other down from 65535 to 32768, so they meet
  // without overlapping. A single overlap would leave an id free and the range would no longer be
  // full.
  for (size_t i = 0; i < low.size(); ++i) {
    low[i] = static_cast<uint16_t>(i);
    high[i] = static_cast<uint16_t>(65535 - i);
  }
  UnitVariantSet variants;
  variants.variantUnits = recordsWithIds<UnitRecord>(high);
  std::vector<UnitRecord> units = recordsWithIds<UnitRecord>(low);
  EXPECT_EQ(nextFreeUnitId(units, variants), std::nullopt);

  // Freeing one id anywhere makes it the one handed out.
  units[1234].uniqueId = 65535;
  // The unit at index 1234 held id 1234, because the low half was filled in order. Giving it
  // 65535, which a variant unit already has, frees 1234 while the largest id stays 65535, so the
  // search for the lowest free id still runs. The number of records has not changed, so an answer
  // based on counting records instead of distinct ids would fail here.
  EXPECT_EQ(nextFreeUnitId(units, variants), std::optional<uint16_t>(1234));
}

// Builds both the input and the starting point of the expected result. The attack and defence
// values differ from step to step and are not zero, so a cleared step, a kept step and a shifted
// one can be told apart.
UnitRecord unitWithFourSteps(uint8_t unitType) {
  UnitRecord unit;
  unit.unitType = unitType;
  unit.stepStates = {1, 1, 2, 3};
  unit.stepAttack = {10, 11, 12, 13};
  unit.stepDefence = {20, 21, 22, 23};
  unit.autoPool = 4;
  unit.autoRepair = 5;
  unit.topStepIndex = 3;
  unit.startKias = 2;
  unit.operationPoints = 40;
  return unit;
}

// Types other than combat keep the attack and defence of step 0 and lose those of steps 1 to 3,
// along with autoPool, autoRepair, topStepIndex and startKias. stepStates and operationPoints
// survive for them too, and a combat unit comes back unchanged.
TEST(UnitRecordTest, ResetTurnFlagsLeavesNonCombatUnitsWithStepZeroOnly) {
  // Type 0 is the default of a new record, so a unit whose type was never set is expected to be
  // treated as a non-combat unit.
  const std::vector<uint8_t> types = {0, kUnitTypeSupply, kUnitTypeSupport, kUnitTypeArtillery,
                                      kUnitTypeHeadquarters, kUnitTypeCombat};
  std::vector<UnitRecord> units;
  for (uint8_t type : types) {
    units.push_back(unitWithFourSteps(type));
  }

  // The records are changed in place, and the list mixes types, so the decision has to be made
  // unit by unit.
  resetUnitTurnFlags(units);

  for (size_t i = 0; i < types.size(); ++i) {
    // Starting from the same filled record means that a field not overwritten below must come
    // through the reset untouched.
    UnitRecord expected = unitWithFourSteps(types[i]);
    if (types[i] != kUnitTypeCombat) {
      expected.stepAttack = {10, 0, 0, 0};
      expected.stepDefence = {20, 0, 0, 0};
      expected.autoPool = 0;
      expected.autoRepair = 0;
      expected.topStepIndex = 0;
      expected.startKias = 0;
    }
    // The conversion to int makes the message show a number, since a uint8_t would be streamed as
    // a character.
    EXPECT_EQ(units[i], expected) << "unit type " << int{types[i]};
  }
}

TEST(UnitRecordTest, CopyKeepsNothingOfTheTarget) {
  UnitRecord source;
  source.formationKey = 3;
  source.reserved3 = {7, 8, 9};
  source.burstOps = 12;
  source.newUnitMark = 0;
  source.dfBonus = 2;
  source.name = "1st Btn";
  source.column = 14;
  source.stepDefence = {5, 4, 3, 0};
  source.spotterIndex = 77;
  source.uniqueId = 300;
  source.reserved28 = {1, 2};

  // The target sets fields that the source leaves at their defaults, such as equipment,
  // stepStates, reserved16 and linkActive. A copy that skipped empty or zero values would leave
  // these behind.
  UnitRecord target;
  target.formationKey = 9;
  target.reserved3 = {1, 1, 1};
  target.reserved16 = 6;
  target.name = "a much longer unit name";
  target.equipment = "Panzer IV";
  target.stepStates = {1, 1, 1, 1};
  target.uniqueId = 5;
  target.linkActive = 1;

  target = source;

  EXPECT_EQ(target, source);
  // These fields are also compared by value, so a leftover would show even if the record's == did
  // not look at them.
  EXPECT_EQ(target.equipment, "");
  EXPECT_EQ(target.reserved16, 0);
  EXPECT_EQ(target.linkActive, 0);
}

}  // namespace
