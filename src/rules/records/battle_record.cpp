/*
 * Passes the battle record through a DataStream and keeps the single BattleState shared by its
 * callers. One field sequence, in the struct's declaration order, serves both reading and writing,
 * so the two directions cannot drift apart. No serializer here tests for a short read; the caller
 * asks the stream afterwards, as decodeOrderBody does.
 */
#include "rules/records/battle_record.h"

namespace vostrel {

void serializeBattleHead(BattleRecord& record, DataStream& stream) {
  stream.value(record.targetCol);
  stream.value(record.targetRow);
  stream.value(record.crtNumber);
  stream.value(record.columnBase);
  // Reserved bytes are carried too, since skipping one would shift the fields after it.
  stream.value(record.reserved6);
  stream.value(record.retreatCheckValue);
  stream.values(record.reserved8);
  stream.value(record.shiftWord);
  stream.value(record.panelZero);
  stream.value(record.panelHexsideCount);
  stream.value(record.panelTacticalShift);
  stream.values(record.directAttackNumber);
  stream.values(record.directAttackCode);
  stream.values(record.directAttackDie);
  stream.values(record.hexsideAttackAllowed);
  stream.value(record.surrenderChance);
  stream.value(record.defenderTankDefense);
  stream.value(record.retreatDie);
  stream.value(record.retreatLikelihood);
  stream.value(record.hqShiftBonus);
  stream.value(record.strongPointDie);
  stream.values(record.panelHexsideClass);
  stream.value(record.defenceStrength);
  stream.value(record.defenderHqSupport);
  stream.value(record.entrenchmentShift);
  stream.value(record.outOfSupplyLoss);
  stream.value(record.panelShiftA);
  stream.value(record.panelShiftB);
  stream.values(record.reserved74);
  stream.value(record.strongPoint);
  stream.value(record.strongPointStrength);
  stream.value(record.strongPointLosses);
  stream.value(record.tankEffectThreshold);
  stream.value(record.reserved81);
  // Packed words travel whole: kOddsLevel 5 with kDie1 3 is (5 << 2) + (3 << 6) = 212.
  stream.value(record.oddsWord);
  stream.value(record.sidesWord);
  stream.value(record.stateFlags);
  stream.value(record.defenceWord);
}

void serializeBattleAttackerEntry(BattleAttackerEntry& entry, DataStream& stream) {
  stream.value(entry.unit);
  stream.value(entry.strength);
  stream.value(entry.hqSupport);
  stream.value(entry.halvedLoss);
  stream.value(entry.col);
  stream.value(entry.row);
  stream.value(entry.reserved7);
  stream.value(entry.flags);
}

void serializeBattleDefenderEntry(BattleDefenderEntry& entry, DataStream& stream) {
  stream.value(entry.unit);
  stream.value(entry.topStep);
  stream.value(entry.stepLosses);
  stream.value(entry.retreatHexside);
  stream.value(entry.strength);
  stream.value(entry.setupRoll);
  stream.value(entry.defensiveFireDie);
}

void serializeBattleRecord(BattleRecord& record, DataStream& stream) {
  serializeBattleHead(record, stream);
  // Empty slots go through as well, so no count is stored: 90 + 24 x 10 + 4 x 8 = 362 bytes.
  for (BattleAttackerEntry& entry : record.attackers) serializeBattleAttackerEntry(entry, stream);
  for (BattleDefenderEntry& entry : record.defenders) serializeBattleDefenderEntry(entry, stream);
}

void clearBattleRecord(BattleRecord& record) {
  // The defaults are the cleared record.
  record = BattleRecord{};
}

BattleState& battleState() {
  static BattleState state;
  return state;
}

// Assigns into the existing object, so references obtained from battleState() stay valid.
void resetBattleState() { battleState() = BattleState{}; }

// A caller that needs the old value must call with 0 before it clears.
int16_t takeBattleChangedFlag(int16_t clear) {
  int16_t& changed = battleState().battleChanged;
  if (clear != 0) changed = 0;
  return changed;
}

}  // namespace vostrel
