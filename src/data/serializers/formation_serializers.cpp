#include "data/serializers/formation_serializers.h"

namespace vostrel {

namespace {

// Files from this version on hold eight entries; older ones lack entry 0.
// Files from this version on hold the legacy area tables and the tail after them.
constexpr int16_t kAreaTablesVersion = 25;
// The one version whose files stop after the second reserved word.
constexpr int16_t kTwoReservedWordsVersion = 21;
// Files from this version on hold the formation's area indexes.
constexpr int16_t kAreaIndexesVersion = 30;

void serializeEntry(FormationRecord& formation, int entry, DataStream& stream) {
  stream.value(formation.entrySupport[entry]);
  stream.value(formation.entryRange[entry]);
  stream.value(formation.entryPatch[entry]);
  stream.values(formation.entrySlots[entry]);
}

// A word that only keeps its place in the file: written as 0, skipped on reading.
void serializeFillerWord(DataStream& stream) {
  int16_t filler = 0;
  stream.value(filler);
}

void serializeLegacyArea(FormationRecord& formation, int slot, DataStream& stream) {
  stream.value(formation.legacyAreaBytesD[slot]);
  for (int option = 0; option < kLegacyForceOptionCount; ++option) {
    serializeFillerWord(stream);
    serializeFillerWord(stream);
    stream.value(formation.legacyAreaWords[slot][option]);
    serializeFillerWord(stream);
    serializeFillerWord(stream);
    stream.value(formation.legacyAreaWords2[slot][option]);
  }
}

}  // namespace

void serializeFormationStatic(FormationRecord& formation, DataStream& stream, int16_t version) {
  const int firstEntry = version < kEightEntriesVersion ? 1 : 0;
  for (int entry = firstEntry; entry < kFormationEntryCount; ++entry) {
    serializeEntry(formation, entry, stream);
  }
  stream.value(formation.hqUnit);
  stream.value(formation.side);
  stream.value(formation.country);
  stream.value(formation.commandPatch);
  stream.value(formation.superiorPatch);
  stream.values(formation.reserved1);
  stream.value(formation.uniqueId);
  stream.value(formation.variantStatus);
  stream.value(formation.variant);
  stream.value(formation.superiorIndex);
  stream.value(formation.spottingFlag);
  stream.value(formation.reserveOma);
  stream.values(formation.reserved2);
  stream.value(formation.cohesionSteps[kDirectCohesionMin]);
  stream.value(formation.cohesionSteps[kDirectCohesionMax]);
  if (version == kTwoReservedWordsVersion) return;
  stream.value(formation.cohesionSteps[kTotalCohesionMin]);
  stream.value(formation.cohesionSteps[kTotalCohesionMax]);
  if (version < kAreaTablesVersion) return;
  for (int slot = 0; slot < kFormationAreaSlotCount; ++slot) {
    serializeLegacyArea(formation, slot, stream);
  }
  stream.value(formation.timedReplacements);
  stream.values(formation.reserved4);
  // The first reserved word is stored again; on reading, this later copy wins.
  stream.value(formation.cohesionSteps[kDirectCohesionMin]);
}

void serializeFormationState(FormationRecord& formation, DataStream& stream, int16_t version) {
  stream.value(formation.hqColumn);
  stream.value(formation.hqRow);
  stream.value(formation.stateWord);
  stream.value(formation.hqRange);
  stream.value(formation.hqRangeReduced);
  stream.value(formation.hqMoved);
  stream.value(formation.aiOperationIndex);
  stream.values(formation.reserved5);
  for (int slot = 0; slot < kFormationAreaSlotCount; ++slot) {
    stream.value(formation.legacyAreaBytesA[slot]);
    stream.value(formation.legacyAreaBytesB[slot]);
    stream.value(formation.legacyAreaBytesC[slot]);
  }
  stream.value(formation.formationKey);
  stream.value(formation.currentAreaSlot);
  stream.value(formation.usedAreaSlots);
  stream.value(formation.refitAttempts);
  stream.value(formation.refitSuccesses);
  if (version < kAreaIndexesVersion) return;
  stream.values(formation.areaIndexes);
}

}  // namespace vostrel
