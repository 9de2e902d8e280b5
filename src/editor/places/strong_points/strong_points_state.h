#pragma once

#include <array>
#include <cstdint>

#include "data/records/map/strong_point_record.h"
#include "data/records/record_constants.h"
#include "editor/page_grid/record_list/record_list_paging.h"

namespace vostrel {

// The strong points page (screen 17): one country's strong points at a time,
// edited through a copy of the current one.

// Where each country's strong points stand in the list.
struct StrongPointCountryIndex {
  int16_t count = 0;
  int16_t first = -1;
  int16_t last = -1;
  int16_t remembered = -1;  // the country's strong point last current
};

// The page's state, kept for the whole run so the page reopens as it was left.
struct StrongPointsState {
  StrongPointRecord editCopy;
  StrongPointRecord clipboard;
  int16_t copied = 0;
  int16_t current = -1;
  int16_t country = -1;
  int16_t countriesInUse = 0;
  std::array<StrongPointCountryIndex, kCountryCount> countries{};
  int16_t resetRemembered = 1;
  int16_t fieldMode = 0;
  int16_t returning = 0;
  int16_t firstDrawDone = 0;
  RecordListPage listPage;
  int16_t next = -1;
  int16_t previous = -1;
  std::array<char, 32> releaseUnitText{};
  int16_t releasePanelUnit = -1;
  int16_t previewPicture = -1;
  int16_t previewCountry = -1;
};

StrongPointsState& strongPointsState();
void resetStrongPointsState();

// Whether the strong point at the index belongs to the current country.
bool isStrongPointOfCountry(size_t index);

}  // namespace vostrel
