#pragma once

#include <array>
#include <cstdint>

#include "data/records/map/objective_record.h"
#include "data/records/record_constants.h"
#include "editor/page_grid/record_list/record_list_paging.h"

namespace vostrel {

// The objectives page's state, kept for the whole run so that the page
// opens again on the objective, filter and view it was left with.

inline constexpr int16_t kObjectivesScreen = 9;
inline constexpr int16_t kObjectiveNameLength = 20;
// Each country's name as the page's lists show it: at most 19 characters.
inline constexpr size_t kObjectiveCountrySlotBytes = 20;
inline constexpr size_t kObjectiveStatusBytes = 64;

// What the map location picker was asked for, so that the page stores it on
// its return.
enum ObjectiveLocationRequest : int16_t {
  kNoObjectiveLocationRequest = 0,
  kObjectiveHexRequest = 1,
  kObjectiveLabelRequest = 2,
};

struct ObjectivesPageState {
  int16_t selected = -1;
  // The copy the form edits; every command first stores it into the
  // selected record. The name field shows its name cut to the field.
  ObjectiveRecord working;
  std::array<char, kObjectiveNameLength + 1> nameField{};
  ObjectiveRecord clipboard;
  int16_t clipboardFilled = 0;
  int16_t detailsView = 0;
  int16_t axisOnly = 0;
  int16_t alliedOnly = 0;
  RecordListPage list;
  int16_t previous = -1;
  int16_t next = -1;
  int16_t locationRequest = kNoObjectiveLocationRequest;
  int16_t firstDrawn = 0;
  // The marker shown in the top bar, -1 none.
  int16_t sideMarkerShown = -1;
  std::array<std::array<char, kObjectiveCountrySlotBytes>, kCountryCount> countryNames{};
  std::array<char, kObjectiveStatusBytes> status{};
};

ObjectivesPageState& objectivesPageState();
// The page as at program start (tests).
void resetObjectivesPageState();

}  // namespace vostrel
