#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "editor/editor_screen_services.h"
#include "editor/round_trip/round_trip_fixture.h"
#include "editor/scenario_save.h"
#include "support/files/file_size_limit.h"

namespace vostrel::test::scenario_round_trip_test {
namespace {

// The map file: a 29-byte header, the two size words, then 58 bytes a cell,
// column by column; the demo battle's map has 30 rows.
constexpr size_t kFirstCellOffset = 33;
constexpr size_t kCellBytes = 58;
constexpr size_t kDemoRows = 30;
// The description's check value of the map file (slot 11): the slots are
// stored last first, each a check value and a size, after the 29-byte
// header, one word and sixteen bytes.
constexpr size_t kMapCheckValueOffset = 151;
constexpr size_t kCheckValueBytes = 4;

constexpr int16_t kWoods = 2;
constexpr int16_t kPaintedColumn = 12;
constexpr int16_t kPaintedRow = 9;

struct ByteRange {
  size_t first = 0;
  size_t end = 0;  // one past the last
};

// The span from the first to the last differing byte of two files of one
// size; empty when they are the same.
ByteRange differingBytes(const std::string& before, const std::string& after) {
  EXPECT_EQ(before.size(), after.size());
  ByteRange range{before.size(), 0};
  for (size_t at = 0; at < std::min(before.size(), after.size()); ++at) {
    if (before[at] == after[at]) continue;
    range.first = std::min(range.first, at);
    range.end = at + 1;
  }
  return range;
}

TEST_F(RoundTripTest, TheBattleOpenedAndSavedTwiceGivesTheSameFiles) {
  ASSERT_EQ(saveScenarioData(), 1);
  const FolderBytes first = readFolderBytes(battleFolder());
  openForEditing();
  ASSERT_EQ(saveScenarioData(), 1);
  EXPECT_EQ(differingFiles(first, readFolderBytes(battleFolder())), std::vector<std::string>{});
}

TEST_F(RoundTripTest, APaintedHexChangesOnlyItsCellAndTheMapsCheckValue) {
  ASSERT_EQ(saveScenarioData(), 1);
  const FolderBytes unpainted = readFolderBytes(battleFolder());
  ASSERT_NE(terrainAt(kPaintedColumn, kPaintedRow), kWoods);

  paintTerrain(kWoods, kPaintedColumn, kPaintedRow);
  ASSERT_EQ(saveScenarioData(), 1);
  const FolderBytes painted = readFolderBytes(battleFolder());

  EXPECT_EQ(differingFiles(unpainted, painted), (std::vector<std::string>{"ScenarioData.tev", "terrain.tev"}));
  const size_t cell = kFirstCellOffset + (kPaintedColumn * kDemoRows + kPaintedRow) * kCellBytes;
  const ByteRange map = differingBytes(unpainted.at("terrain.tev"), painted.at("terrain.tev"));
  EXPECT_LT(map.first, map.end);
  EXPECT_GE(map.first, cell);
  EXPECT_LE(map.end, cell + kCellBytes);
  const ByteRange description = differingBytes(unpainted.at("ScenarioData.tev"), painted.at("ScenarioData.tev"));
  EXPECT_LT(description.first, description.end);
  EXPECT_GE(description.first, kMapCheckValueOffset);
  EXPECT_LE(description.end, kMapCheckValueOffset + kCheckValueBytes);
}

TEST_F(RoundTripTest, ASaveCutShortTellsWhyAndLeavesEveryFileAsItWas) {
  ASSERT_EQ(saveScenarioData(), 1);
  const FolderBytes saved = readFolderBytes(battleFolder());
  paintTerrain(kWoods, kPaintedColumn, kPaintedRow);

  {
    // Room for the files before the map, not for the map file.
    const FileSizeLimit limit(60000);
    EditorScreens().saveScenarioData();
  }

  ASSERT_TRUE(isPromptOpen());
  EXPECT_EQ(promptState().kind, kPromptMessage);
  EXPECT_EQ(promptState().title, "Save Failed");
  EXPECT_EQ(promptState().message, "Scenarios\\Brenndorf\\terrain.tev: File too large");
  EXPECT_EQ(differingFiles(saved, readFolderBytes(battleFolder())), std::vector<std::string>{});
}

}  // namespace
}  // namespace vostrel::test::scenario_round_trip_test
