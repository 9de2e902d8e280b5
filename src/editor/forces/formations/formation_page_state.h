#pragma once

#include <array>
#include <cstdint>

#include "data/records/forces/formation_record.h"
#include "data/records/forces/oma_record.h"
#include "editor/forces/formations/formation_roster.h"
#include "editor/page_grid/record_list/record_list_paging.h"

namespace vostrel {

inline constexpr int16_t kFormationSubPageEntries = 0;
inline constexpr int16_t kFormationSubPageAiData = 1;
inline constexpr int16_t kFormationNameLength = 20;
inline constexpr int16_t kFormationCohesionLength = 5;
inline constexpr size_t kFormationOmaNameLength = 19;

// Where the formation data page shows the roster and badges.
inline constexpr FormationPlaces kFormationDataPlaces = {.commanderX = 370,
                                                         .commanderY = 39,
                                                         .rosterX = 124,
                                                         .rosterY = 157,
                                                         .entryPitch = 56,
                                                         .entryPatchX = 660,
                                                         .entryPatchY = 129,
                                                         .infoPanelX = 560,
                                                         .infoPanelY = 5};

using FormationNameBuffer = std::array<char, kFormationNameLength + 1>;

// The formation data page (screen 32): one formation at a time, edited
// through a copy, kept for the whole run so the page reopens on it.
struct FormationPageState {
  int16_t current = -1;
  FormationRecord edit;
  FormationRecord clipboard;
  bool copied = false;
  int16_t selectedUnit = -1;
  int16_t dialogShown = 1;  // the fields over the map
  int16_t subPage = kFormationSubPageEntries;
  RecordListPage list;
  ListedNeighbours neighbours;
  int16_t drawn = 0;  // labels, formation and list drawn since the page opened

  // The texts the fields show and edit.
  FormationNameBuffer name{};
  std::array<FormationNameBuffer, kFormationEntryCount> entryNames{};
  std::array<std::array<char, 32>, kFormationEntryCount> entryCaptions{};
  std::array<char, 64> formationCounts{};
  std::array<char, 64> totalCounts{};
  std::array<std::array<char, kFormationCohesionLength + 1>, kFormationCohesionLimits> cohesionTexts{};
  // The cohesion texts as loaded: a value too long for its field is kept
  // while its text is untouched.
  std::array<std::array<char, kFormationCohesionLength + 1>, kFormationCohesionLimits> loadedCohesionTexts{};
  std::array<std::array<char, kFormationOmaNameLength + 1>, kOmasPerSide> omaNames{};
};

FormationPageState& formationPageState();
// As at start (tests).
void resetFormationPageState();

}  // namespace vostrel
