/*
 * Checks how a filtered list of records is cut into pages of sixteen, and which record is current
 * after a delete or an insert. The filter is a predicate on the record index, and a page offset
 * counts listed records, not record indices. Filling a page comes first, since the paging
 * questions are answered from the filled page.
 */
#include "editor/page_grid/record_list/record_list_paging.h"

#include <gtest/gtest.h>

#include <vector>

namespace vostrel::test {
namespace {

bool everyRecord(size_t) { return true; }
bool evenRecords(size_t index) { return index % 2 == 0; }

TEST(RecordListPagingTest, SeventeenListedRecordsLeaveOneOnTheSecondPage) {
  RecordListPage page;
  // An offset of -1 lets the current record choose the page; 0 or more, as in the second call,
  // asks for that page itself.
  fillRecordListPage(page, 17, 0, -1, everyRecord);
  EXPECT_EQ(page.listedCount, 17);
  EXPECT_FALSE(hasPreviousListPage(page));
  EXPECT_TRUE(hasNextListPage(page));
  // Here -1 means that there is no page to turn to in that direction.
  EXPECT_EQ(turnedListPageOffset(page, false), -1);
  EXPECT_EQ(turnedListPageOffset(page, true), 16);

  fillRecordListPage(page, 17, 0, 16, everyRecord);
  EXPECT_EQ(recordInListSlot(page, 0), 16);
  EXPECT_EQ(recordInListSlot(page, 1), -1);
  EXPECT_TRUE(hasPreviousListPage(page));
  EXPECT_FALSE(hasNextListPage(page));
  EXPECT_EQ(turnedListPageOffset(page, false), 0);
  EXPECT_EQ(turnedListPageOffset(page, true), -1);
}

TEST(RecordListPagingTest, TheCurrentRecordChoosesItsPageAmongTheListedOnes) {
  RecordListPage page;
  // Record 40 is the 21st even record: the second page, slot 4.
  fillRecordListPage(page, 50, 40, -1, evenRecords);
  EXPECT_EQ(page.offset, 16);
  EXPECT_EQ(recordInListSlot(page, 4), 40);
  // A current record the filter hides shows the first page.
  fillRecordListPage(page, 50, 41, -1, evenRecords);
  EXPECT_EQ(page.offset, 0);
}

TEST(RecordListPagingTest, NeighboursAndTheRecordAfterADeleteAreListedOnes) {
  const ListedNeighbours around = findListedNeighbours(10, 5, evenRecords);
  EXPECT_EQ(around.previous, 4);
  EXPECT_EQ(around.next, 6);
  // The count is the one left after the delete. Index 4 now holds a listed record and is taken as
  // it is, 5 is hidden so the search goes on to 6, and 9 of 9 is past the end so it turns back to
  // 8.
  EXPECT_EQ(recordToSelectAfterDelete(10, 4, evenRecords), 4);
  EXPECT_EQ(recordToSelectAfterDelete(10, 5, evenRecords), 6);
  EXPECT_EQ(recordToSelectAfterDelete(9, 9, evenRecords), 8);
  EXPECT_EQ(recordToSelectAfterDelete(0, 0, evenRecords), -1);
}

TEST(RecordListPagingTest, InsertingLandsAfterTheCurrentRecord) {
  std::vector<int> one = {10};
  EXPECT_EQ(insertRecordAfterCurrent(one, 0, 99), 1);
  EXPECT_EQ(one, (std::vector<int>{10, 99}));

  std::vector<int> five = {10, 11, 12, 13, 14};
  EXPECT_EQ(insertRecordAfterCurrent(five, 2, 99), 3);
  EXPECT_EQ(five, (std::vector<int>{10, 11, 12, 99, 13, 14}));

  std::vector<int> none;
  // With no current record, -1 + 1 gives the first place.
  EXPECT_EQ(insertRecordAfterCurrent(none, -1, 99), 0);
}

}  // namespace
}  // namespace vostrel::test
