#pragma once

#include <array>
#include <cstdint>

#include "data/records/forces/unknown_type_record.h"
#include "data/records/record_constants.h"
#include "editor/page_grid/record_list/record_list_paging.h"

namespace vostrel {

inline constexpr int16_t kUnknownTypesSubPageGroups = 1;
inline constexpr int16_t kUnknownTypesSubPageStrengths = 2;
inline constexpr int16_t kUnknownTypesSubPageFactors = 3;
// Two characters more than the type names were once given, so that a name
// such as "Unidentified Infantry" shows whole; the field still ends left of
// the unit's panel.
inline constexpr int16_t kUnknownTypesNameLength = 22;
inline constexpr int kUnknownTypesGridColumns = 20;
inline constexpr int kUnknownTypesGridRows = 9;
inline constexpr int kUnknownTypesGridCells = kUnknownTypesGridColumns * kUnknownTypesGridRows;
// The grid's first cell and the distance between cells.
inline constexpr int32_t kUnknownGridLeft = 72;
inline constexpr int32_t kUnknownGridTop = 128;
inline constexpr int32_t kUnknownGridPitch = 34;
inline constexpr int kDirectFireLevels = 7;
inline constexpr int kShockLevels = 5;

// The status texts: the type's id, the strength rows' total and the six
// chance groups' totals.
enum UnknownTypesStatusText : int {
  kUnknownTypesIdText,
  kUnknownTypesRowsText,
  kUnknownTypesDfAttackText,
  kUnknownTypesDfDefenseText,
  kUnknownTypesStepLossText,
  kUnknownTypesTankAttackText,
  kUnknownTypesSapperShockText,
  kUnknownTypesAntiTankText,
  kUnknownTypesStatusTexts,
};

// Where each country's types stand in the list.
struct UnknownTypesCountryIndex {
  int16_t count = 0;
  int16_t first = -1;
  int16_t last = -1;
  int16_t remembered = -1;  // the country's type last current
};

// What the country's units that carry the type add up to.
struct UnknownTypeStatistics {
  int32_t units = 0;
  std::array<int32_t, kUnknownTypeSteps> minAttack{};
  std::array<int32_t, kUnknownTypeSteps> maxAttack{};
  std::array<int32_t, kUnknownTypeSteps> sumAttack{};
  std::array<int32_t, kUnknownTypeSteps> minDefence{};
  std::array<int32_t, kUnknownTypeSteps> maxDefence{};
  std::array<int32_t, kUnknownTypeSteps> sumDefence{};
  std::array<int32_t, kUnknownTypeSteps> defendingInStep{};
  std::array<int32_t, kUnknownTypeSteps> topStepIs{};
  std::array<int32_t, kDirectFireLevels> dfAttack{};
  std::array<int32_t, kDirectFireLevels> dfDefense{};
  std::array<int32_t, kShockLevels> tankAttack{};
  std::array<int32_t, kShockLevels> antiTankShock{};
  std::array<int32_t, kShockLevels> sapperShock{};
};

constexpr std::array<int16_t, kUnknownTypesGridCells> emptyUnknownTypesGrid() {
  std::array<int16_t, kUnknownTypesGridCells> grid{};
  grid.fill(-1);
  return grid;
}

// The unknown unit types page (screen 13): one country's types at a time,
// edited through a copy of the current one, kept for the whole run.
struct UnknownTypesState {
  UnknownTypeRecord edit;
  UnknownTypeRecord clipboard;
  bool copied = false;
  int16_t current = -1;
  int16_t subPage = kUnknownTypesSubPageGroups;
  int16_t country = -1;
  int16_t countriesInUse = 0;
  bool countryWithoutTypes = false;
  bool firstOpening = true;
  std::array<UnknownTypesCountryIndex, kCountryCount> countries{};
  ListedNeighbours neighbours;
  RecordListPage list;
  std::array<int16_t, kUnknownTypesGridCells> grid = emptyUnknownTypesGrid();
  int16_t selectedGridUnit = -1;
  UnknownTypeStatistics statistics;
  int64_t lastStatisticsId = -1;
  int64_t lastGridId = -1;
  std::array<std::array<char, 48>, kUnknownTypesStatusTexts> statusTexts{};
  std::array<char, kUnknownTypesNameLength + 1> name{};
  int16_t drawn = 0;
};

UnknownTypesState& unknownTypesState();
// As at start (tests).
void resetUnknownTypesState();

// Whether the type at the index is one of the current country's.
bool isUnknownTypeOfCountry(size_t index);

}  // namespace vostrel
