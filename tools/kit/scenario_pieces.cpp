/*
 * Lays out a blank map, marks unit steps, ties units and formations together and builds supply
 * source and reinforcement records. linkFormations works on the global unit and formation tables,
 * so both have to be filled before it runs; it stores vector positions, so inserting or reordering
 * records later leaves the links stale. The two make functions touch no table and hand the record
 * to the caller.
 */
#include "kit/scenario_pieces.h"

#include <vector>

#include "data/game_database.h"

namespace vostrel::kit {

namespace {

constexpr uint8_t kClearTerrain = 1;

// The first formation with the key wins; kNoIndex when none has it.
int16_t formationIndexOfKey(uint8_t key) {
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  for (size_t index = 0; index < formations.size(); ++index) {
    if (formations[index].formationKey == key) return static_cast<int16_t>(index);
  }
  return kNoIndex;
}

}  // namespace

void buildEmptyMap(int columns, int rows) {
  HexCell empty;
  setHexField(empty, kTerrain, kClearTerrain);
  for (int slot = 0; slot < kUnitSlotCount; ++slot) setUnitSlot(empty, slot, kNoIndex);
  setTopUnit(empty, kNoIndex);
  setStrongPoint(empty, kNoIndex);
  setSupplySource(empty, kNoIndex);
  // The outer vector runs over columns, so a cell is hexMap[column][row].
  gameDatabase().hexMap.assign(static_cast<size_t>(columns), std::vector<HexCell>(static_cast<size_t>(rows), empty));
}

void setPresentSteps(UnitRecord& unit, const StepBytes& attack, const StepBytes& defence) {
  unit.stepAttack = attack;
  unit.stepDefence = defence;
  for (int step = 0; step < kUnitStepCount; ++step) {
    // A skipped step keeps its old state. With defence only in steps 0 and 1, topStepIndex ends at
    // 1.
    if (defence[step] == 0) continue;
    unit.stepStates[step] = 1;
    unit.topStepIndex = static_cast<uint8_t>(step);
  }
}

void linkFormations() {
  std::vector<FormationRecord>& formations = gameDatabase().formations;
  for (FormationRecord& formation : formations) {
    for (size_t other = 0; other < formations.size(); ++other) {
      // Zero means no superior; without this test it would match a formation whose commandPatch is
      // also zero. The last match wins.
      if (formation.superiorPatch != 0 && formations[other].commandPatch == formation.superiorPatch) {
        formation.superiorIndex = static_cast<int16_t>(other);
      }
    }
  }
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    UnitRecord& unit = units[index];
    if (unit.formationKey == 0) continue;
    unit.formationIndex = formationIndexOfKey(unit.formationKey);
    FormationRecord* formation = recordAt(formations, unit.formationIndex);
    if (formation == nullptr) continue;
    // A headquarters takes no entry slot; if several share a formation, the last in the list stays
    // as hqUnit.
    if (unit.unitType == kUnitTypeHeadquarters) {
      formation->hqUnit = static_cast<int16_t>(index);
      continue;
    }
    if (unit.subFormation >= kFormationEntryCount) continue;
    for (int16_t& slot : formation->entrySlots[unit.subFormation]) {
      // Once all slots of the entry are taken, a further unit gets none but keeps its
      // formationIndex.
      if (slot != kNoIndex) continue;
      slot = static_cast<int16_t>(index);
      break;
    }
  }
}

SupplySourceRecord makeSupplySource(const char* name, uint8_t kind, uint8_t side, uint8_t country, uint8_t column,
                                    uint8_t row) {
  SupplySourceRecord source;
  source.name = name;
  source.kind = kind;
  source.side = side;
  source.country = country;
  source.column = column;
  source.row = row;
  return source;
}

ReinforcementRecord makeReinforcement(const char* name, uint8_t country, AreaHex entry, AreaHex alternate,
                                      AreaHex objective) {
  ReinforcementRecord reinforcement;
  reinforcement.name = name;
  reinforcement.country = country;
  reinforcement.column = entry.column;
  reinforcement.row = entry.row;
  reinforcement.alternateColumn = alternate.column;
  reinforcement.alternateRow = alternate.row;
  reinforcement.objectiveColumn = objective.column;
  reinforcement.objectiveRow = objective.row;
  return reinforcement;
}

}  // namespace vostrel::kit
