#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vostrel {

inline constexpr int kFormationEntryCount = 8;
inline constexpr int kEntrySlotCount = 12;
inline constexpr int kFormationAreaSlotCount = 6;
// Force options of the area words kept from old files.
inline constexpr int kLegacyForceOptionCount = 3;

// The cohesion limits a formation keeps: its own steps (direct) and those of
// the formations under its headquarters too (total), each a worn-out minimum
// and an optimum maximum.
enum FormationCohesionLimit : int {
  kDirectCohesionMin,
  kDirectCohesionMax,
  kTotalCohesionMin,
  kTotalCohesionMax,
  kFormationCohesionLimits,
};

// `currentAreaSlot` when no area slot is in force.
inline constexpr uint8_t kNoAreaSlot = 100;

// Ids handed out stay below this; ids from here up are passed over when the
// next free id is sought.
inline constexpr uint16_t kFormationIdLimit = 60000;

template <typename T, std::size_t N>
constexpr std::array<T, N> filledArray(const T& value) {
  std::array<T, N> result{};
  result.fill(value);
  return result;
}

using EntryBytes = std::array<uint8_t, kFormationEntryCount>;
using AreaSlotBytes = std::array<uint8_t, kFormationAreaSlotCount>;
using LegacyAreaWords =
    std::array<std::array<int16_t, kLegacyForceOptionCount>, kFormationAreaSlotCount>;

// A division-like command: a headquarters, a superior and eight entries of up
// to twelve units each. The slots and indexes are rebuilt from the units'
// keys after every load, so stored values only matter until then.
struct FormationRecord {
  // Static part, made in the editor.
  EntryBytes entrySupport{};
  EntryBytes entryRange{};
  std::array<std::array<int16_t, kEntrySlotCount>, kFormationEntryCount> entrySlots =
      filledArray<std::array<int16_t, kEntrySlotCount>, kFormationEntryCount>(
          filledArray<int16_t, kEntrySlotCount>(-1));
  EntryBytes entryPatch{};
  int16_t hqUnit = -1;
  uint8_t side = 0;
  uint8_t country = 0;
  uint8_t commandPatch = 0;
  uint8_t superiorPatch = 0;
  std::array<uint8_t, 2> reserved1{};
  // Handed out by nextFreeFormationId.
  uint16_t uniqueId = 0;
  uint8_t variantStatus = 0;
  uint8_t variant = 0;
  int16_t superiorIndex = -1;
  uint8_t spottingFlag = 0;
  uint8_t reserveOma = 0;
  std::array<uint8_t, 4> reserved2{};
  // The computer's cohesion limits of the formation, in steps, indexed by
  // FormationCohesionLimit.
  std::array<int16_t, kFormationCohesionLimits> cohesionSteps{};
  AreaSlotBytes legacyAreaBytesD{};
  LegacyAreaWords legacyAreaWords =
      filledArray<std::array<int16_t, kLegacyForceOptionCount>, kFormationAreaSlotCount>(
          filledArray<int16_t, kLegacyForceOptionCount>(-1));
  LegacyAreaWords legacyAreaWords2{};
  uint8_t timedReplacements = 0;
  std::array<uint8_t, 9> reserved4{};

  std::string name = "Div Name";
  std::array<std::string, kFormationEntryCount> entryNames{
      "Asset 1",         "Asset 2",         "Sub Formation 1", "Sub Formation 2",
      "Sub Formation 3", "Sub Formation 4", "Sub Formation 5", "Sub Formation 6"};

  // State part, also stored in saved games.
  uint8_t hqColumn = 0;
  uint8_t hqRow = 0;
  int16_t stateWord = -1;
  uint8_t hqRange = 0;
  uint8_t hqRangeReduced = 0;
  uint8_t hqMoved = 0;
  int16_t aiOperationIndex = 0;
  std::array<uint8_t, 6> reserved5{};
  AreaSlotBytes legacyAreaBytesA{};
  AreaSlotBytes legacyAreaBytesB{};
  AreaSlotBytes legacyAreaBytesC{};
  uint8_t formationKey = 0;
  uint8_t currentAreaSlot = kNoAreaSlot;
  std::array<int16_t, kFormationAreaSlotCount> areaIndexes =
      filledArray<int16_t, kFormationAreaSlotCount>(-1);
  uint8_t usedAreaSlots = 0;  // bit k: slot k has been in force
  int16_t refitAttempts = 0;
  int16_t refitSuccesses = 0;

  bool operator==(const FormationRecord&) const = default;
};

// The formations of a scenario's variants as the editor keeps them.
struct FormationVariantSet {
  int16_t firstUse = 0;
  std::vector<FormationRecord> variantFormations;   // file "varformations"
  std::vector<FormationRecord> historicFormations;  // held in memory only

  bool operator==(const FormationVariantSet&) const = default;
};

// One more than the largest id below kFormationIdLimit over the formations
// and the variant formations; 0 when there is none.
uint16_t nextFreeFormationId(const std::vector<FormationRecord>& formations,
                             const FormationVariantSet& variants);

}  // namespace vostrel
