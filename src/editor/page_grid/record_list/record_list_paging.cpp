/*
 * Decides which records a list page shows and where paging, stepping and deleting lead. Two
 * countings must be kept apart: a record's index among all records, and its position among those
 * the listed test accepts. Offsets and listedCount are positions, while slots and neighbours hold
 * record indexes, with -1 for none.
 */
#include "editor/page_grid/record_list/record_list_paging.h"

namespace vostrel {

namespace {

// The position of the record among the listed ones, -1 when it is not listed.
int16_t recordListPosition(size_t recordCount, int16_t record, const ListedRecordTest& listed) {
  int16_t position = 0;
  for (size_t index = 0; index < recordCount; ++index) {
    if (!listed(index)) continue;
    if (static_cast<int16_t>(index) == record) return position;
    ++position;
  }
  return -1;
}

}  // namespace

void fillRecordListPage(RecordListPage& page, size_t recordCount, int16_t current, int16_t offsetWanted,
                        const ListedRecordTest& listed) {
  // Turns to the page holding the current record: position 37 gives 16 * (37 / 16) = 32. A current
  // record that is not listed leads to the first page.
  if (current != -1 && recordCount != 0) {
    const int16_t position = recordListPosition(recordCount, current, listed);
    page.offset = position < 0 ? 0 : static_cast<int16_t>(kListColumnSlots * (position / kListColumnSlots));
  }
  // A wanted offset overrides the current record's page. With -1 for both, the page keeps its old
  // offset.
  if (offsetWanted != -1) page.offset = offsetWanted;
  page.slotRecords = RecordListPage::emptyListSlots();
  int16_t position = 0;
  for (size_t index = 0; index < recordCount; ++index) {
    if (!listed(index)) continue;
    // With offset 32, position 35 lands in slot 3; positions of other pages fall outside 0 to 15
    // and are only counted.
    const int16_t slot = static_cast<int16_t>(position - page.offset);
    if (slot >= 0 && slot < kListColumnSlots) page.slotRecords[static_cast<size_t>(slot)] = static_cast<int16_t>(index);
    ++position;
  }
  // Counts the listed records of all pages, which hasNextListPage relies on.
  page.listedCount = position;
}

int16_t recordInListSlot(const RecordListPage& page, int16_t slot) {
  if (slot < 0 || slot >= kListColumnSlots) return -1;
  return page.slotRecords[static_cast<size_t>(slot)];
}

bool hasPreviousListPage(const RecordListPage& page) { return page.offset != 0; }

// With offset 32 and 48 listed records, 32 + 16 is not below 48, so this is the last page.
bool hasNextListPage(const RecordListPage& page) { return page.offset + kListColumnSlots < page.listedCount; }

int16_t turnedListPageOffset(const RecordListPage& page, bool forward) {
  if (forward) return hasNextListPage(page) ? static_cast<int16_t>(page.offset + kListColumnSlots) : -1;
  if (!hasPreviousListPage(page)) return -1;
  // An offset of 16 or less goes back to 0, never below it.
  return page.offset > kListColumnSlots ? static_cast<int16_t>(page.offset - kListColumnSlots) : 0;
}

// Indexes ascend, so previous ends as the last listed record below current, while next keeps the
// first one above it. The current record need not be listed itself.
ListedNeighbours findListedNeighbours(size_t recordCount, int16_t current, const ListedRecordTest& listed) {
  ListedNeighbours neighbours;
  for (size_t index = 0; index < recordCount; ++index) {
    if (!listed(index)) continue;
    const int16_t record = static_cast<int16_t>(index);
    if (record < current) neighbours.previous = record;
    if (record > current && neighbours.next == -1) neighbours.next = record;
  }
  return neighbours;
}

// Keeps the index if a listed record stands there, else prefers the next one to the previous. With
// 2 and 9 listed, index 5 gives 9 and index 12 gives 9 as well.
int16_t recordToSelectAfterDelete(size_t recordCount, int16_t index, const ListedRecordTest& listed) {
  if (index >= 0 && static_cast<size_t>(index) < recordCount && listed(static_cast<size_t>(index))) return index;
  const ListedNeighbours neighbours = findListedNeighbours(recordCount, index, listed);
  return neighbours.next != -1 ? neighbours.next : neighbours.previous;
}

}  // namespace vostrel
