#pragma once

#include <array>
#include <cstdint>

#include "data/records/map/supply_source_record.h"
#include "editor/page_grid/record_list/record_list_paging.h"

namespace vostrel {

// The supply points page (screen 16): the supply sources, dumps and drop
// zones of the scenario, one kind at a time, edited through a copy of the
// current record.

inline constexpr int16_t kSupplyNameLength = 20;
inline constexpr int16_t kSupplyPictureFields = 6;

// The page's state, kept for the whole run so the page reopens as it was left.
struct SupplyPointsState {
  SupplySourceRecord editCopy;
  SupplySourceRecord clipboard;
  std::array<char, kSupplyNameLength + 1> nameField{};
  int16_t copied = 0;
  int16_t current = -1;
  int16_t kind = kSupplyKindSource;
  int16_t dropZoneData = 0;
  int16_t fieldMode = 0;
  int16_t returning = 0;
  int16_t nameAfterPlace = 0;
  int16_t firstDrawDone = 0;
  RecordListPage listPage;
  int16_t next = -1;
  int16_t previous = -1;
  std::array<char, 16> kindText{};
  int16_t previewSide = -1;
  std::array<int16_t, kSupplyPictureFields> previewPictures{-1, -1, -1, -1, -1, -1};
};

SupplyPointsState& supplyPointsState();
void resetSupplyPointsState();

// The control page that shows the current kind's fields (1 to 4).
int16_t supplyKindPage();
// The side a record shows: its own, else its country's (0 for none).
int supplyRecordSide(const SupplySourceRecord& record);

}  // namespace vostrel
