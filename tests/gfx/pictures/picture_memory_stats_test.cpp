/*
 * Takes one set of counters through a reset, archive opening, preloads and a report, so each
 * expected total builds on the calls before it. The first calls pass no graphics system; it comes
 * in once start has run with the picture list.
 */
#include "gfx/pictures/picture_memory_stats.h"

#include <gtest/gtest.h>

#include "gfx/system/graphics_system.h"
#include "support/graphics/graphics_fixture.h"
#include "kit/picture_files.h"

using namespace vostrel;
using vostrel::test::GraphicsTest;
using vostrel::test::kPictureArchive;
using kit::pictureEntry;

TEST_F(GraphicsTest, MemoryStatsOpenArchivesAndCountPreloads) {
  PictureDefinition blank = kit::pictureEntry(kPictureArchive, "");
  blank.width = 10;
  blank.height = 10;
  const std::vector<PictureDefinition> pictures = {blank, kit::pictureEntry(kPictureArchive, "Missing.bmp")};
  makeArchive("Views.qvr", {});
  PictureMemoryCounters counters;
  counters.preloads = 5;
  EXPECT_EQ(pictureMemoryStats(counters, set_, nullptr, "", 0, kStatsReset, 0), 1);
  EXPECT_EQ(counters.preloads, 0);
  EXPECT_EQ(pictureMemoryStats(counters, set_, nullptr, "Views.qvr", 0, kStatsOpenArchive, 0), 1);
  EXPECT_EQ(pictureMemoryStats(counters, set_, nullptr, "Absent.qvr", 0, kStatsOpenArchive, 0), 0);
  EXPECT_EQ(counters.archivesOpened, 1);
  EXPECT_GE(set_.findArchive("Views.qvr"), 0);

  ASSERT_TRUE(start(pictures));
  // A 10 x 10 picture at two bytes a pixel is 200 bytes. Both calls count it, giving 400, and the
  // 8 adds to the total without being put down to group 0.
  EXPECT_EQ(pictureMemoryStats(counters, set_, &graphics_, "", 1, kStatsPreload, 3), 1);
  EXPECT_EQ(pictureMemoryStats(counters, set_, &graphics_, "", 1, kStatsPreload, 8), 1);
  // A preload that fails still returns 1; the failure shows only in failedPreloads.
  EXPECT_EQ(pictureMemoryStats(counters, set_, &graphics_, "", 2, kStatsPreload, 0), 1);
  EXPECT_TRUE(graphics_.getPictureSlot(1)->loaded);
  EXPECT_EQ(counters.preloads, 3);
  EXPECT_EQ(counters.failedPreloads, 1);
  EXPECT_EQ(counters.totalBytes, 400);
  EXPECT_EQ(counters.groupBytes[3], 200);
  EXPECT_EQ(counters.groupBytes[0], 0);
  EXPECT_EQ(pictureMemoryStats(counters, set_, &graphics_, "", 0, kStatsReport, 0), 1);
  EXPECT_EQ(pictureMemoryStats(counters, set_, &graphics_, "", 0, 5, 0), 0);
  EXPECT_EQ(pictureMemoryStats(counters, set_, &graphics_, "", 0, 0, 0), 0);
}
