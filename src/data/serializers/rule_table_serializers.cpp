/*
 * Moves combat result tables, terrain types and unknown unit types between their records and a
 * file, in the direction the stream sets. The first two are plain field lists whose call order is
 * the layout. The unknown type is stored mostly backwards, so its strengths and row chances go
 * through a helper that treats two arrays as one run of bytes.
 */
#include "data/serializers/rule_table_serializers.h"

#include <cstddef>

namespace vostrel {

namespace {

// With 4 steps of 10 rows this is 40 cells; the 10 row chances after them make a run of 50 bytes.
constexpr size_t kStrengthCells = kUnknownTypeSteps * kUnknownTypeRows;
constexpr size_t kChanceRunBytes = kStrengthCells + kUnknownTypeRows;

// One byte of the run made of a strength table followed by its row chances:
// cell 10 * step + row, then row chance r at 40 + r.
uint8_t& chanceRunByte(UnknownTypeStrengths& strengths, UnknownTypeRowBytes& rowChance, size_t index) {
  // Index 37 gives strengths[3][7] and index 43 gives rowChance[3]. The result is a reference, so
  // the stream can fill the byte as well as write it; the index must stay below 50.
  if (index < kStrengthCells) return strengths[index / kUnknownTypeRows][index % kUnknownTypeRows];
  return rowChance[index - kStrengthCells];
}

}  // namespace

void serializeCrtRecord(CrtRecord& crt, DataStream& stream) {
  stream.value(crt.tableId);
  stream.value(crt.twoDiceSteps);
  stream.value(crt.reserved1);
  stream.value(crt.optimumOdds);
  stream.values(crt.reserved2);
  stream.value(crt.tacticalShift);
  stream.value(crt.tableType);
  stream.value(crt.minimumOdds);
  stream.value(crt.firstOddsColumn);
  stream.values(crt.attackerResults);
  stream.values(crt.defenderResults);
  stream.values(crt.overrunThreshold);
  stream.values(crt.retreatLikelihood);
  stream.value(crt.residueStandard);
  stream.value(crt.residueOnOverrun);
  stream.values(crt.columnOdds);
  stream.value(crt.reserved3);
}

// The Good half and the Bad half list their fields in the same order, and in both the Side2 table
// stands before the plain one.
void serializeTerrainTypeRecord(TerrainTypeRecord& terrain, DataStream& stream) {
  stream.values(terrain.moveCostGood);
  stream.values(terrain.reserved1);
  stream.values(terrain.moveIllegalGood);
  stream.values(terrain.reserved2);
  stream.value(terrain.combatResultGood);
  stream.value(terrain.noZocGood);
  stream.value(terrain.antiTankGood);
  stream.value(terrain.crtGoodSide2);
  stream.value(terrain.crtGood);
  stream.values(terrain.reserved3);
  stream.values(terrain.moveCostBad);
  stream.values(terrain.reserved4);
  stream.values(terrain.moveIllegalBad);
  stream.values(terrain.reserved5);
  stream.value(terrain.combatResultBad);
  stream.value(terrain.noZocBad);
  stream.value(terrain.antiTankBad);
  stream.value(terrain.crtBadSide2);
  stream.value(terrain.crtBad);
  stream.values(terrain.reserved6);
  stream.value(terrain.enemyControlPenalty);
  stream.value(terrain.enemyControlPenalty2);
  stream.value(terrain.reserved7);
  stream.value(terrain.residueChance);
  stream.value(terrain.aiDesirability);
  stream.value(terrain.landingChoice);
  stream.value(terrain.noControl);
  stream.value(terrain.hiddenBonus);
  stream.value(terrain.attrition);
  stream.value(terrain.attritionRange);
  stream.value(terrain.stepMultiple);
  stream.value(terrain.laneRule);
  // Green is stored before red and blue; the usual red-first order would mix up the colours.
  stream.value(terrain.green);
  stream.value(terrain.red);
  stream.value(terrain.blue);
  stream.value(terrain.noHedgehog);
  stream.value(terrain.noSpecialAttacks);
  stream.values(terrain.reserved8);
  stream.value(terrain.indirectFireModifier);
  stream.values(terrain.reserved9);
}

void serializeUnknownType(UnknownTypeRecord& type, DataStream& stream) {
  stream.value(type.typeId);
  stream.value(type.typeCountry);
  // The attack and the defence runs side by side, each from its last byte.
  for (size_t i = kChanceRunBytes; i-- > 0;) {
    // The first pair is row chance 9 of both runs, and the last pair is cell [0][0] of both
    // strength tables.
    stream.value(chanceRunByte(type.attackStrengths, type.rowChance, i));
    stream.value(chanceRunByte(type.defenceStrengths, type.defenceRowChance, i));
  }
  stream.interleavedReversed(type.dfAttackChance, type.dfDefenseChance);
  stream.interleavedReversed(type.tankAttackChance, type.antiTankShockChance, type.sapperShockChance);
  stream.valuesReversed(type.stepLossChance);
  stream.valuesReversed(type.reserved2);
}

}  // namespace vostrel
