#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "editor/page_grid/record_list/record_list_column.h"

namespace vostrel {

// Which records a data page's list column shows: the records a page's filter
// lets through ("listed"), sixteen to a page, the page chosen so that the
// current record stands on it.

// Whether the record at an index passes the page's filter.
using ListedRecordTest = std::function<bool(size_t index)>;

struct RecordListPage {
  int16_t offset = 0;       // a multiple of 16: the listed records skipped before slot 0
  int16_t listedCount = 0;  // for paging
  std::array<int16_t, kListColumnSlots> slotRecords = emptyListSlots();

  static constexpr std::array<int16_t, kListColumnSlots> emptyListSlots() {
    std::array<int16_t, kListColumnSlots> slots{};
    slots.fill(-1);
    return slots;
  }
};

// Fills the page's slots: with a current record, the page that holds it
// (the first page when it is not listed), unless `offsetWanted` (not -1)
// asks for another page.
void fillRecordListPage(RecordListPage& page, size_t recordCount, int16_t current, int16_t offsetWanted,
                        const ListedRecordTest& listed);

// The record shown by slot 0..15, -1 for an empty slot.
int16_t recordInListSlot(const RecordListPage& page, int16_t slot);

// Whether "Previous Page" and "Next Page" can move.
bool hasPreviousListPage(const RecordListPage& page);
bool hasNextListPage(const RecordListPage& page);
// The offset "Previous Page" (or with `forward` "Next Page") turns to; -1
// when the list cannot turn that way.
int16_t turnedListPageOffset(const RecordListPage& page, bool forward);

struct ListedNeighbours {
  int16_t previous = -1;  // the last listed record before the current one
  int16_t next = -1;      // the first listed record after it
};
ListedNeighbours findListedNeighbours(size_t recordCount, int16_t current, const ListedRecordTest& listed);

// After a delete at `index`: the record now at that index when listed, else
// the next listed one, else the previous one; -1 when none is listed.
int16_t recordToSelectAfterDelete(size_t recordCount, int16_t index, const ListedRecordTest& listed);

// Inserts `record` after the current one and answers its index. A list of
// fewer than two records takes it at its end, as the page's insert has
// always done.
template <typename Record>
int16_t insertRecordAfterCurrent(std::vector<Record>& records, int16_t current, const Record& record) {
  records.push_back(record);
  if (records.size() < 3) return static_cast<int16_t>(records.size() - 1);
  const size_t at = static_cast<size_t>(current + 1);
  records.pop_back();
  records.insert(records.begin() + static_cast<std::ptrdiff_t>(at), record);
  return static_cast<int16_t>(at);
}

}  // namespace vostrel
