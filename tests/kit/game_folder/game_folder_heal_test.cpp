// A game folder the kit wrote is made whole again: what is missing comes
// back, a folder of another build of the kit is written anew, and the
// player's own files are never touched.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "kit/game_folder.h"
#include "kit/game_folder_stamp.h"
#include "support/files/temp_folder.h"
#include "support/games/kit_game_folder.h"

using namespace vostrel;
namespace fs = std::filesystem;

namespace {

using Times = std::map<std::string, fs::file_time_type>;

// Every file is set to this time before a heal, so that one written by it
// shows a later time, whatever the clock says.
const fs::file_time_type kLongAgo = fs::file_time_type::clock::from_sys(
    std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::year{2001} / std::chrono::January / 1}});

Times timesBelow(const fs::path& folder) {
  Times times;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) times[fs::relative(entry.path(), folder).generic_string()] = entry.last_write_time();
  }
  return times;
}

std::set<std::string> namesOf(const std::vector<std::string>& files) { return {files.begin(), files.end()}; }

bool isPictureFile(const std::string& file) {
  return file == "TEV_Editor.qvg" || file == "Splash.bmp" ||
         (file.ends_with(".qvr") && !file.starts_with("Scenarios/") && !file.starts_with("Tutorial/"));
}

// The player's own files: settings, logon, a saved game, a scenario of their
// own and one made beside the demo's cut inside the demo battle's folder.
const std::map<std::string, std::string> kPlayersFiles = {
    {"options.txt", "Sound is = Off\r\nTheEndOfFile\r\n"},
    {"logon.log", "logon"},
    {"SaveGame/Mine.sav", "a saved game"},
    {"Scenarios/MyBattle/ScenarioData.tev", "the player's scenario"},
    {"Scenarios/Brenndorf/MyCut/ScenarioData.tev", "the player's cut"},
};

// The kit's folder is taken once for the suite (the one the build wrote);
// each test heals copies of it.
class GameFolderHealTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    original_ = std::make_unique<test::TempFolder>();
    written_ = test::copyKitGameFolder(original_->path());
    if (!written_.empty()) return;
    const std::optional<kit::KitStamp> stamp = kit::readKitStamp(original_->path());
    for (const kit::KitStampFile& file : stamp ? stamp->files : std::vector<kit::KitStampFile>{}) {
      kitFiles_.insert(file.path);
    }
  }
  static void TearDownTestSuite() { original_.reset(); }

  void SetUp() override { ASSERT_EQ(written_, ""); }

  // A copy of the kit's folder that the player has used.
  static std::unique_ptr<test::TempFolder> playedCopy() {
    auto game = std::make_unique<test::TempFolder>();
    fs::copy(original_->path(), game->path(), fs::copy_options::recursive);
    for (const auto& [file, text] : kPlayersFiles) game->writeFile(file, text);
    return game;
  }

  // Every file is set long ago (a link is left as it is); the times as they are then.
  static Times setLongAgo(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file() && !entry.is_symlink()) fs::last_write_time(entry.path(), kLongAgo);
    }
    return timesBelow(folder);
  }

  static std::string original(const std::string& file) { return test::readWholeFile(original_->path() / file); }

  static void expectPlayersFilesUntouched(const fs::path& folder) {
    const Times times = timesBelow(folder);
    for (const auto& [file, text] : kPlayersFiles) {
      EXPECT_EQ(test::readWholeFile(folder / file), text) << file;
      EXPECT_EQ(times.at(file), kLongAgo) << file;
    }
  }

  static inline std::unique_ptr<test::TempFolder> original_;
  static inline std::string written_;
  static inline std::set<std::string> kitFiles_;
};

TEST_F(GameFolderHealTest, WholeAndCurrentFolderIsLeftAsItIs) {
  const auto game = playedCopy();
  const Times before = setLongAgo(game->path());

  const kit::GameFolderRepair repair = kit::healGameFolder(game->path());

  EXPECT_EQ(repair.failure, "");
  EXPECT_TRUE(repair.written.empty());
  EXPECT_EQ(timesBelow(game->path()), before);
}

// With a current stamp only what holds a lost file is written: a picture
// file alone, the demo battle's files together; nothing of the player's.
TEST_F(GameFolderHealTest, LostOrCutFilesComeBack) {
  const test::TempFolder elsewhere;
  const fs::path decoy = elsewhere.writeFile("decoy", std::string(fs::file_size(original_->path() / "Picts.qvr"), 'x'));
  const auto remove = [](const fs::path& file) { fs::remove(file); };
  const auto cut = [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); };
  const auto linkToDecoy = [&](const fs::path& file) {
    fs::remove(file);
    fs::create_symlink(decoy, file);
  };
  const struct {
    const char* what;
    std::map<std::string, std::function<void(const fs::path&)>> damage;  // by file
  } cases[] = {
      {"a deleted archive and a cut one", {{"Views.qvr", remove}, {"GamePicts.qvr", cut}}},
      {"a link of the same size in place of an archive", {{"Picts.qvr", linkToDecoy}}},
      {"a deleted file of the cut scenario", {{"Scenarios/Brenndorf/Bridgehead/terrain.tev", remove}}},
      {"a deleted effect sound", {{"Sound/tbattle5.wav", remove}}},
      {"a cut intro video", {{"QLMkp2.dat", cut}}},
      {"a deleted credits file", {{"Manuals/CreditsData.cdt", remove}}},
      {"a deleted tutorial lesson", {{"Tutorial/Lesson 1.les", remove}}},
  };
  for (const auto& damaged : cases) {
    SCOPED_TRACE(damaged.what);
    const auto game = playedCopy();
    for (const auto& [file, damage] : damaged.damage) damage(game->path() / file);
    setLongAgo(game->path());

    const kit::GameFolderRepair repair = kit::healGameFolder(game->path());

    ASSERT_EQ(repair.failure, "");
    const std::set<std::string> written = namesOf(repair.written);
    std::set<std::string> damagedPictures;
    for (const auto& [file, damage] : damaged.damage) {
      EXPECT_FALSE(fs::is_symlink(game->path() / file)) << file;
      EXPECT_EQ(test::readWholeFile(game->path() / file), original(file)) << file;
      EXPECT_TRUE(written.contains(file)) << file;
      if (isPictureFile(file)) damagedPictures.insert(file);
    }
    // Pictures are written one by one, the battle's files all together.
    if (damagedPictures.size() == damaged.damage.size()) {
      EXPECT_EQ(written, damagedPictures);
    } else {
      EXPECT_EQ(std::count_if(written.begin(), written.end(), isPictureFile), std::ssize(damagedPictures));
    }
    for (const auto& [file, time] : timesBelow(game->path())) {
      if (file != "kit.stamp") {
        EXPECT_EQ(time != kLongAgo, written.contains(file)) << file;
      }
    }
    expectPlayersFilesUntouched(game->path());
    EXPECT_EQ(test::readWholeFile(decoy), std::string(fs::file_size(decoy), 'x'));
    const kit::GameFolderRepair again = kit::healGameFolder(game->path());
    EXPECT_EQ(again.failure, "");
    EXPECT_TRUE(again.written.empty());
  }
}

// A stamp of another build of the kit, or one that cannot be read, says
// nothing about the files: every file of the kit is written again, and those
// are the files the stamp names.
TEST_F(GameFolderHealTest, StaleOrDamagedStampRewritesEveryFileOfTheKit) {
  for (const char* file : {"Picts.qvr", "StandardSplash.qvr", "TEV_Editor.qvg", "TEVI_Editor.qvi", "Splash.bmp",
                           "Scenarios/Brenndorf/ScenarioPicts.qvr", "Scenarios/Brenndorf/ScenarioData.tev",
                           "Scenarios/Brenndorf/Bridgehead/terrain.tev", "Scenarios/Brenndorf/BriefingPicts.qvr",
                           "Tutorial/Lesson 1.les", "Tutorial/ScenarioPicts.qvr", "Docs/News.html"}) {
    EXPECT_TRUE(kitFiles_.contains(file)) << file;
  }
  EXPECT_FALSE(kitFiles_.contains("options.txt"));
  EXPECT_FALSE(std::any_of(kitFiles_.begin(), kitFiles_.end(),
                           [](const std::string& file) { return file.starts_with("SaveAI/"); }));
  const std::string stamp = original("kit.stamp");
  const std::string versionLine = "version " + std::string(kit::kitVersion()) + "\n";
  ASSERT_NE(stamp.find(versionLine), std::string::npos);
  std::string older = stamp;
  older.replace(older.find(versionLine), versionLine.size(), "version 0\n");
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"older stamp", older},
      {"cut stamp", stamp.substr(0, stamp.size() / 2)},
  };
  for (const auto& kind : cases) {
    SCOPED_TRACE(kind.what);
    const auto game = playedCopy();
    game->writeFile("kit.stamp", kind.text);
    setLongAgo(game->path());

    const kit::GameFolderRepair repair = kit::healGameFolder(game->path());

    ASSERT_EQ(repair.failure, "");
    EXPECT_EQ(namesOf(repair.written), kitFiles_);
    const Times after = timesBelow(game->path());
    for (const std::string& file : kitFiles_) EXPECT_NE(after.at(file), kLongAgo) << file;
    expectPlayersFilesUntouched(game->path());
    EXPECT_EQ(test::readWholeFile(game->path() / "kit.stamp"), stamp);
  }
}

}  // namespace
