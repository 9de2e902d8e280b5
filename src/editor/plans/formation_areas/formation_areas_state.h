#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/records/forces/formation_record.h"
#include "editor/plans/formation_areas/formation_area_edits.h"
#include "editor/forces/formations/formation_roster.h"
#include "editor/page_grid/record_list/record_list_paging.h"

namespace vostrel {

// The formation areas page (screen 36): one formation at a time, the area of
// its selected slot under the page's variant shown in fields, kept for the
// whole run so the page reopens as it was left.

inline constexpr size_t kAreaObjectiveLists = 6;  // three enemy, then three friendly
inline constexpr int16_t kAreaObjectiveRows = 26;
inline constexpr size_t kAreaObjectiveTextLength = 40;

// Where the page shows the roster and badges.
inline constexpr FormationPlaces kFormationAreasPlaces = {.commanderX = 282,
                                                          .commanderY = 39,
                                                          .rosterX = 40,
                                                          .rosterY = 139,
                                                          .entryPitch = 60,
                                                          .entryPatchX = 0,
                                                          .entryPatchY = 109,
                                                          .infoPanelX = 586,
                                                          .infoPanelY = 5};

using AreaObjectiveTexts = std::array<std::array<char, kAreaObjectiveTextLength>, kAreaObjectiveRows>;

struct FormationAreasState {
  int16_t current = -1;
  FormationRecord shown;  // the current formation's copy, written back on every command
  uint8_t slot = 0;       // 0..5
  uint8_t variant = 0;    // "Area Variant": 0 historic, 1..10
  uint8_t variantSeen = 0;
  AreaPageValues values;
  // Each objective list's chosen row (0 none) and its window's first row.
  std::array<uint8_t, kAreaObjectiveLists> objectiveChoices{};
  std::array<int16_t, kAreaObjectiveLists> objectiveFirstRows{};
  std::array<AreaObjectiveTexts, kAreaObjectiveLists> objectiveTexts{};
  // The stored objectives as loaded, kept while their list is left as loaded.
  std::array<int16_t, kAreaObjectiveLists> loadedObjectives{};
  std::array<uint8_t, kAreaObjectiveLists> loadedChoices{};
  std::array<int16_t, kAreaObjectiveLists> loadedFirstRows{};
  // The objectives with advice for the computer, in list order, then -1 up
  // to the number of objectives.
  std::vector<int16_t> objectivePositions;
  int16_t copySource = -1;
  int16_t copyVariant = 0;
  bool copied = false;
  int16_t selectedUnit = -1;
  int16_t dialogShown = 1;
  RecordListPage list;
  int16_t drawn = 0;
  bool emptyAreasDropped = false;  // done once a run

  std::array<char, 32> name{};
  std::array<char, 48> areaIndexText{};
  std::array<char, 32> slotText{};
  std::array<std::array<char, 24>, kFormationEntryCount> entryNames{};
};

FormationAreasState& formationAreasState();
// As at start (tests).
void resetFormationAreasState();

}  // namespace vostrel
