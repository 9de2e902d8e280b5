/*
 * Checks the default files for a new battle in a temporary game folder: that copying, writing and
 * healing the folder each give the expected result, and that the country data reads back with its
 * two sides. Each test that touches the disk makes a folder of its own, so none leans on another's
 * files. The two byte readers return an empty vector on failure, so comparing their results means
 * something only once one side is known to hold bytes. The country data test also works through
 * the shared game database, and resets it at the end.
 */
#include "kit/new_battle/new_battle_defaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/files/tables/country_data_file.h"
#include "data/game_database.h"
#include "gfx/archives/archive_image.h"
#include "kit/demo_battle/demo_battle.h"
#include "kit/game_folder.h"
#include "kit/game_folder/kit_stamp.h"
#include "platform/files/whole_file.h"
#include "screens/new_battle/new_battle_making.h"
#include "support/files/temp_folder.h"
#include "support/games/kit_game_folder.h"

using namespace vostrel;
using namespace vostrel::kit;

namespace new_battle_defaults_test {
namespace {

namespace fs = std::filesystem;

// A failed read becomes an empty vector, so callers cannot tell it from an empty file and have to
// check for emptiness themselves.
std::vector<uint8_t> newBattleFileBytes(const fs::path& file) {
  return platform::readWholeHostFile(file.string(), size_t{64} << 20).value_or(std::vector<uint8_t>{});
}

// The entry's bytes as the program reads them; empty when the archive lacks it.
std::vector<uint8_t> newBattleArchiveEntry(const fs::path& archive, const std::string& entry) {
  int32_t error = 0;
  const std::optional<ArchiveImage> image = decodeArchiveFile(newBattleFileBytes(archive), error);
  if (!image) return {};
  // The index is optional, and the next line tests whether it is present, not its value, so an
  // entry at index 0 is still read.
  const std::optional<size_t> k = lastEntryNamed(*image, entry);
  return k ? plainEntryBytes(*image, *k) : std::vector<uint8_t>{};
}

TEST(NewBattleDefaults, TheGameFolderHoldsTheTenFilesInItsStampAndTheArchiveHoldsThePictures) {
  test::TempFolder game;
  ASSERT_EQ(test::copyKitGameFolder(game.path()), "");
  const std::optional<KitStamp> stamp = readKitStamp(game.path());
  ASSERT_TRUE(stamp.has_value());
  std::set<std::string> stamped;
  for (const KitStampFile& file : stamp->files) stamped.insert(file.path);
  const fs::path defaults = game.path() / "New_Battle";
  for (const std::string_view name : kNewBattleDefaultFiles) {
    SCOPED_TRACE(name);
    // The stamp is matched as text, so the path is joined with a forward slash here instead of
    // through fs::path, whose separator depends on the platform.
    const std::string path = "New_Battle/" + std::string(name);
    EXPECT_TRUE(isNewBattleDefaultFile(path));
    EXPECT_TRUE(stamped.contains(path));
    const std::vector<uint8_t> bytes = newBattleFileBytes(defaults / name);
    // Without this stop, a missing picture and a missing archive entry would both read as empty
    // and compare equal below.
    ASSERT_FALSE(bytes.empty());
    if (name.ends_with(".bmp")) {
      EXPECT_EQ(newBattleArchiveEntry(defaults / "ScenarioPicts.qvr", std::string(name)), bytes);
    }
  }
  EXPECT_NE(newBattleFileBytes(defaults / "Allied.bmp"), newBattleFileBytes(defaults / "Axis.bmp"));
}

TEST(NewBattleDefaults, TheCountryDataNamesTheTwoSidesAndTheirCountries) {
  test::TempFolder game;
  std::vector<std::string> written;
  ASSERT_EQ(writeNewBattleDefaults(game.path(), written), "");
  EXPECT_EQ(written.size(), 10u);
  // The reader takes no path, so the scenario folder has to point at the written files before the
  // call.
  folders().scenarioFolder = programPath(game.path() / "New_Battle");
  ASSERT_TRUE(readCountryDataFile());
  const SideRulesBlock& rules = gameDatabase().sideRules;
  EXPECT_EQ(rules.axisName, "Axis");
  EXPECT_EQ(rules.alliedName, "Allied");
  EXPECT_EQ(rules.countryNames, (std::array<std::string, kCountryCount>{"US", "", "Germany", "", "", "", ""}));
  // The country number is the position in the name list above: 0 is the US and 2 is Germany.
  // Countries 1, 3 and 6 stand for the places that belong to neither side.
  const struct {
    int country;
    uint8_t side;
  } countries[] = {{0, kSideAllied}, {1, 0}, {2, kSideAxis}, {3, 0}, {6, 0}};
  for (const auto& test : countries) {
    SCOPED_TRACE(test.country);
    EXPECT_EQ(gameDatabase().countries[test.country].side, test.side);
  }
  resetGameGlobals();
}

TEST(NewBattleDefaults, OnlyTheTenFilesOfTheFolderAreDefaults) {
  // Each refused path differs from an accepted one in a single way: no folder, an unlisted name, a
  // folder too deep, or a folder in front.
  const struct {
    const char* path;
    bool isDefault;
  } cases[] = {{"New_Battle/US.bmp", true},          {"New_Battle/countryData.tev", true},
               {"US.bmp", false},                    {"New_Battle/bigmap.bmp", false},
               {"New_Battle/Sub/US.bmp", false},     {"Scenarios/New_Battle/US.bmp", false}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.path);
    EXPECT_EQ(isNewBattleDefaultFile(test.path), test.isDefault);
  }
}

TEST(NewBattleDefaults, AHealedGameFolderGetsALostDefaultBack) {
  test::TempFolder game;
  ASSERT_EQ(test::copyKitGameFolder(game.path()), "");
  const fs::path lost = game.path() / "New_Battle" / "US_Data.bmp";
  const std::vector<uint8_t> bytes = newBattleFileBytes(lost);
  // Proves the file was there before it is removed; otherwise the last comparison could hold
  // between two empty reads.
  ASSERT_FALSE(bytes.empty());
  fs::remove(lost);
  const GameFolderRepair repair = healGameFolder(game.path());
  ASSERT_EQ(repair.failure, "");
  EXPECT_NE(std::find(repair.written.begin(), repair.written.end(), "New_Battle/US_Data.bmp"), repair.written.end());
  // The healed file has to match the lost one byte for byte, not merely exist again.
  EXPECT_EQ(newBattleFileBytes(lost), bytes);
}

}  // namespace
}  // namespace new_battle_defaults_test
