// A game folder the kit wrote is made whole again: what is missing comes
// back, a file of the kit someone changed is kept and named, one still as an
// earlier kit wrote it is brought up to date, and the files of the kit are
// restored on request. Nothing outside the game folder is touched.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "kit/game_folder.h"
#include "kit/game_folder/content_digest.h"
#include "kit/game_folder/kit_folder_files.h"
#include "kit/game_folder/kit_stamp.h"
#include "platform/files/file_identity.h"
#include "support/files/scoped_environment.h"
#include "support/files/temp_folder.h"
#include "support/games/kit_game_folder.h"

using namespace vostrel;
namespace fs = std::filesystem;

namespace game_folder_heal_test {
namespace {

using Times = std::map<std::string, fs::file_time_type>;
using Names = std::set<std::string>;

// Every file is set to this time before a heal, so that one written by it
// shows a later time, whatever the clock says.
const fs::file_time_type kLongAgo = fs::file_time_type::clock::from_sys(
    std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::year{2001} / std::chrono::January / 1}});

Times timesBelow(const fs::path& folder) {
  Times times;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.is_symlink()) {
      times[fs::relative(entry.path(), folder).generic_string()] = entry.last_write_time();
    }
  }
  return times;
}

Names namesOf(const std::vector<std::string>& files) { return {files.begin(), files.end()}; }

std::string recordedDigest(const std::string& bytes) {
  return kit::contentDigest(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// The player's own files: settings, logon, a saved game, a scenario of their
// own and one made beside the demo's cut inside the demo battle's folder.
// Only the settings are a file of the kit, which the player changed.
const std::map<std::string, std::string> kPlayersFiles = {
    {"options.txt", "Sound is = Off\r\nTheEndOfFile\r\n"},
    {"logon.log", "logon"},
    {"SaveGame/Mine.sav", "a saved game"},
    {"Scenarios/MyBattle/ScenarioData.tev", "the player's scenario"},
    {"Scenarios/Brenndorf/MyCut/ScenarioData.tev", "the player's cut"},
};

// What a designer's SAVE leaves of the demo battle: files grown, cut, and
// changed in place at the same size.
std::string withAnAddition(const std::string& bytes) { return bytes + "the designer's addition"; }
std::string cutInHalf(const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }
std::string changedInPlace(const std::string& bytes) {
  std::string changed = bytes;
  changed[changed.size() / 2] = static_cast<char>(changed[changed.size() / 2] ^ 0x5A);
  return changed;
}

// The kit's folder is taken once for the suite (the one the build wrote);
// each test heals copies of it.
class GameFolderHealTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    original_ = std::make_unique<test::TempFolder>();
    written_ = test::copyKitGameFolder(original_->path());
    if (!written_.empty()) return;
    const std::optional<kit::KitStamp> stamp = kit::readKitStamp(original_->path());
    if (stamp) stamp_ = *stamp;
    for (const kit::KitStampFile& file : stamp_.files) kitFiles_.insert(file.path);
  }
  static void TearDownTestSuite() { original_.reset(); }

  void SetUp() override {
    ASSERT_EQ(written_, "");
    ASSERT_FALSE(kitFiles_.empty());
  }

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

  // Each file changed as `change` says; the bytes each then holds.
  static std::map<std::string, std::string> change(
      const test::TempFolder& game, const std::map<std::string, std::string (*)(const std::string&)>& changes) {
    std::map<std::string, std::string> saved;
    for (const auto& [file, how] : changes) {
      saved[file] = how(original(file));
      game.writeFile(file, saved[file]);
    }
    return saved;
  }

  // Only the files named were written: every other keeps its old time.
  static void expectOnlyWritten(const fs::path& folder, const Names& written) {
    for (const auto& [file, time] : timesBelow(folder)) {
      if (file != "kit.stamp") {
        EXPECT_EQ(time != kLongAgo, written.contains(file)) << file;
      }
    }
  }

  static void expectHolds(const fs::path& folder, const std::map<std::string, std::string>& files) {
    for (const auto& [file, bytes] : files) {
      EXPECT_TRUE(test::readWholeFile(folder / file) == bytes) << file << " is not as it was saved";
    }
  }

  // The stamp as the kit's files and their bytes, without the identities a
  // heal learns, which are the folder's own.
  static std::string recordedFiles(const fs::path& folder) {
    std::optional<kit::KitStamp> stamp = kit::readKitStamp(folder);
    if (!stamp) return "no stamp";
    for (kit::KitStampFile& file : stamp->files) file.checked.reset();
    return kit::encodeKitStamp(*stamp);
  }

  // The stamp is this build's, recording the kit's own bytes.
  static void expectCurrentStamp(const fs::path& folder) {
    EXPECT_EQ(recordedFiles(folder), recordedFiles(original_->path()));
  }

  // What a heal of a played copy should have done: written exactly the files
  // `written`, now the kit's own, and kept the files `saved` as saved, with
  // the player's settings unless written; the stamp is this build's.
  static void expectHealed(const fs::path& folder, const kit::GameFolderRepair& repair, const Names& written,
                           const std::map<std::string, std::string>& saved) {
    ASSERT_EQ(repair.failure, "");
    EXPECT_EQ(namesOf(repair.written), written);
    for (const std::string& file : written) {
      EXPECT_TRUE(test::readWholeFile(folder / file) == original(file)) << file;
    }
    Names kept;
    if (!written.contains("options.txt")) kept.insert("options.txt");
    for (const auto& [file, bytes] : saved) kept.insert(file);
    EXPECT_EQ(namesOf(repair.kept), kept);
    expectHolds(folder, saved);
    expectOnlyWritten(folder, written);
    expectCurrentStamp(folder);
  }

  static inline std::unique_ptr<test::TempFolder> original_;
  static inline std::string written_;
  static inline kit::KitStamp stamp_;
  static inline Names kitFiles_;
};

TEST_F(GameFolderHealTest, TheStampRecordsEveryFileOfTheKitWithItsBytes) {
  for (const char* file :
       {"Picts.qvr", "StandardSplash.qvr", "TEV_Editor.qvg", "TEVI_Editor.qvi", "Splash.bmp",
        "Scenarios/Brenndorf/ScenarioPicts.qvr", "Scenarios/Brenndorf/ScenarioData.tev",
        "Scenarios/Brenndorf/Bridgehead/terrain.tev", "Scenarios/Brenndorf/BriefingPicts.qvr", "Tutorial/Lesson 1.les",
        "Tutorial/ScenarioPicts.qvr", "Docs/News.html", "New_Battle/countryData.tev", "options.txt"}) {
    EXPECT_TRUE(kitFiles_.contains(file)) << file;
  }
  for (const std::string& file : kitFiles_) {
    EXPECT_FALSE(file.starts_with("SaveAI/")) << file;
    EXPECT_NE(file, "kit.stamp");
  }
  EXPECT_EQ(stamp_.version, kit::kitVersion());
  for (const kit::KitStampFile& file : stamp_.files) {
    const std::string bytes = original(file.path);
    EXPECT_EQ(file.size, bytes.size()) << file.path;
    EXPECT_EQ(file.digest, recordedDigest(bytes)) << file.path;
  }
}

TEST_F(GameFolderHealTest, WholeAndCurrentFolderIsLeftAsItIs) {
  const auto game = playedCopy();
  const Times before = setLongAgo(game->path());

  const kit::GameFolderRepair repair = kit::healGameFolder(game->path());

  EXPECT_EQ(repair.failure, "");
  EXPECT_TRUE(repair.written.empty());
  EXPECT_EQ(namesOf(repair.kept), Names{"options.txt"});
  EXPECT_EQ(timesBelow(game->path()), before);
}

// The designer's road: the demo battle edited and saved, then the editor or
// the game started again. Every saved file stays as saved and is named as
// kept; deleting one brings the kit's back.
TEST_F(GameFolderHealTest, TheDesignersSavedFilesAreKeptAndNamed) {
  const auto game = playedCopy();
  const std::map<std::string, std::string> saved =
      change(*game, {{"Scenarios/Brenndorf/ScenarioData.tev", withAnAddition},
                     {"Scenarios/Brenndorf/newunits.tev", cutInHalf},
                     {"Scenarios/Brenndorf/terrain.tev", changedInPlace},
                     {"Scenarios/Brenndorf/Bridgehead/ScenarioData.tev", withAnAddition},
                     {"Tutorial/Lesson 1.les", changedInPlace},
                     {"New_Battle/countryData.tev", withAnAddition},
                     {"GamePicts.qvr", cutInHalf}});
  setLongAgo(game->path());

  const kit::GameFolderRepair repair = kit::healGameFolder(game->path());

  expectHealed(game->path(), repair, {}, saved);
  const std::string notice = kit::keptFilesNotice(repair);
  for (const std::string& file : repair.kept) {
    EXPECT_NE(notice.find("kept as yours: " + file + "\n"), std::string::npos);
  }

  std::map<std::string, std::string> stillSaved = saved;
  const std::string deleted = "Scenarios/Brenndorf/newunits.tev";
  stillSaved.erase(deleted);
  fs::remove(game->path() / deleted);
  expectHealed(game->path(), kit::healGameFolder(game->path()), {deleted}, stillSaved);
}

// With a current stamp only the missing files are drawn and written, each
// alone, a file of the demo battle as much as a picture archive; the settings
// come back as the kit's defaults.
TEST_F(GameFolderHealTest, LostFilesComeBackEachAlone) {
  const auto game = playedCopy();
  const Names lost = {"Views.qvr",
                      "Scenarios/Brenndorf/Bridgehead/terrain.tev",
                      "Scenarios/Brenndorf/Demo_Axis.ai",
                      "Sound/tbattle5.wav",
                      "Manuals/CreditsData.cdt",
                      "Tutorial/Lesson 1.les",
                      "AutoEmailer/EmailSender",
                      "options.txt"};
  for (const std::string& file : lost) ASSERT_TRUE(fs::remove(game->path() / file)) << file;
  setLongAgo(game->path());

  expectHealed(game->path(), kit::healGameFolder(game->path()), lost, {});
  EXPECT_NE(fs::status(game->path() / "AutoEmailer/EmailSender").permissions() & fs::perms::owner_exec,
            fs::perms::none);
  const kit::GameFolderRepair again = kit::healGameFolder(game->path());
  EXPECT_EQ(again.failure, "");
  EXPECT_TRUE(again.written.empty());
}

// A link is someone's arrangement, never a file of the kit: it is kept, and
// neither it nor a folder that is a link is written through.
TEST_F(GameFolderHealTest, LinksAreKeptAndNeverFollowed) {
  const auto game = playedCopy();
  const test::TempFolder elsewhere;
  const fs::path decoy = elsewhere.writeFile("decoy", original("Picts.qvr"));
  fs::remove(game->path() / "Picts.qvr");
  fs::create_symlink(decoy, game->path() / "Picts.qvr");
  // The cut scenario's folder is a link to a folder outside that lacks a file of the kit.
  const fs::path outside = elsewhere.makeFolder("Bridgehead");
  fs::copy(game->path() / "Scenarios/Brenndorf/Bridgehead", outside, fs::copy_options::recursive);
  fs::remove(outside / "terrain.tev");
  fs::remove_all(game->path() / "Scenarios/Brenndorf/Bridgehead");
  fs::create_directory_symlink(outside, game->path() / "Scenarios/Brenndorf/Bridgehead");
  setLongAgo(game->path());
  const Times outsideBefore = setLongAgo(elsewhere.path());

  const kit::GameFolderRepair repair = kit::healGameFolder(game->path());

  ASSERT_EQ(repair.failure, "");
  EXPECT_TRUE(repair.written.empty());
  const Names kept = namesOf(repair.kept);
  EXPECT_TRUE(kept.contains("Picts.qvr"));
  EXPECT_TRUE(kept.contains("Scenarios/Brenndorf/Bridgehead/terrain.tev"));
  EXPECT_TRUE(fs::is_symlink(game->path() / "Picts.qvr"));
  expectOnlyWritten(game->path(), {});
  EXPECT_EQ(timesBelow(elsewhere.path()), outsideBefore);
  EXPECT_FALSE(fs::exists(outside / "terrain.tev"));
}

// After a change to the kit, a file still as the earlier kit wrote it gets
// this kit's bytes; one changed since is kept, one already right is left
// alone, and a missing one comes back.
TEST_F(GameFolderHealTest, ANewKitRewritesItsUnchangedFilesAndKeepsChangedOnes) {
  const auto game = playedCopy();
  // What the earlier kit wrote, recorded in its stamp.
  const std::map<std::string, std::string> earlier =
      change(*game, {{"Scenarios/Brenndorf/ScenarioData.tev", changedInPlace},
                     {"Scenarios/Brenndorf/Bridgehead/newunits.tev", withAnAddition},
                     {"Picts.qvr", cutInHalf},
                     {"Docs/News.html", withAnAddition}});
  kit::KitStamp stamp = stamp_;
  stamp.version = "0";
  for (kit::KitStampFile& file : stamp.files) {
    if (!earlier.contains(file.path)) continue;
    file.size = earlier.at(file.path).size();
    file.digest = recordedDigest(earlier.at(file.path));
  }
  game->writeFile("kit.stamp", kit::encodeKitStamp(stamp));
  // Then changed by the designer.
  const std::map<std::string, std::string> saved = change(
      *game,
      {{"Scenarios/Brenndorf/terrain.tev", changedInPlace}, {"Scenarios/Brenndorf/newunits.tev", withAnAddition}});
  fs::remove(game->path() / "Tutorial/Lesson 1.les");
  setLongAgo(game->path());

  const kit::GameFolderRepair repair = kit::healGameFolder(game->path());

  Names rewritten = {"Tutorial/Lesson 1.les"};
  for (const auto& [file, bytes] : earlier) rewritten.insert(file);
  expectHealed(game->path(), repair, rewritten, saved);
}

// A stamp of sizes only, as kits before the digests wrote it, says nothing
// of a file's bytes: a designer's change in place keeps the size, so every
// file that differs from this kit's is kept and named, whatever its size,
// and only a missing one is written.
TEST_F(GameFolderHealTest, AnOlderStampOfSizesOverwritesNoFileThatDiffers) {
  const auto game = playedCopy();
  const std::map<std::string, std::string> saved =
      change(*game, {{"Scenarios/Brenndorf/newunits.tev", changedInPlace},
                     {"Scenarios/Brenndorf/ScenarioData.tev", changedInPlace},
                     {"Sound/tbattle5.wav", changedInPlace},
                     {"Scenarios/Brenndorf/terrain.tev", withAnAddition}});
  std::string older = "Vostrel kit stamp\nversion 5155\n";
  for (const kit::KitStampFile& file : stamp_.files) {
    if (file.path != "options.txt") older += "file " + std::to_string(file.size) + " " + file.path + "\n";
  }
  game->writeFile("kit.stamp", older);
  fs::remove(game->path() / "Manuals/CreditsData.cdt");
  setLongAgo(game->path());

  const kit::GameFolderRepair repair = kit::healGameFolder(game->path());

  expectHealed(game->path(), repair, {"Manuals/CreditsData.cdt"}, saved);
  EXPECT_NE(kit::keptFilesNotice(repair).find("kept as yours: Scenarios/Brenndorf/newunits.tev\n"), std::string::npos);
}

// A stamp that cannot be read says nothing of what the kit wrote: no file
// that differs from this kit's is written over, a missing one comes back,
// and the folder gets this kit's stamp. (Each damage the stamp's reader
// refuses comes to the same; a stamp cut at a line's end reads as a shorter
// stamp but for its end line.)
TEST_F(GameFolderHealTest, ADamagedStampOverwritesNothing) {
  const std::string stamp = original("kit.stamp");
  const size_t aLineEnd = stamp.find('\n', stamp.size() / 2) + 1;
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"cut at a line's end", stamp.substr(0, aLineEnd)},
      {"not a stamp at all", std::string("\0\xff\x01garbage\n", 11)},
  };
  for (const auto& damaged : cases) {
    SCOPED_TRACE(damaged.what);
    const auto game = playedCopy();
    const std::map<std::string, std::string> saved =
        change(*game, {{"Scenarios/Brenndorf/ScenarioData.tev", withAnAddition},
                       {"Scenarios/Brenndorf/newunits.tev", cutInHalf},
                       {"Picts.qvr", changedInPlace}});
    game->writeFile("kit.stamp", damaged.text);
    fs::remove(game->path() / "Manuals/CreditsData.cdt");
    setLongAgo(game->path());

    expectHealed(game->path(), kit::healGameFolder(game->path()), {"Manuals/CreditsData.cdt"}, saved);
    expectHolds(game->path(), kPlayersFiles);
  }
}

// Restoring writes the kit's own bytes over a changed file or a link, and
// nothing else.
TEST_F(GameFolderHealTest, RestoreBringsTheKitsFilesBack) {
  const auto game = playedCopy();
  change(*game,
         {{"Scenarios/Brenndorf/ScenarioData.tev", withAnAddition}, {"Scenarios/Brenndorf/newunits.tev", cutInHalf}});
  const test::TempFolder elsewhere;
  const fs::path decoy = elsewhere.writeFile("decoy", "someone's archive");
  fs::remove(game->path() / "Views.qvr");
  fs::create_symlink(decoy, game->path() / "Views.qvr");
  setLongAgo(game->path());
  const Names restored = {"Scenarios/Brenndorf/ScenarioData.tev", "Views.qvr", "options.txt"};

  const kit::GameFolderRepair repair =
      kit::restoreKitFiles(game->path(), std::vector<std::string>(restored.begin(), restored.end()));

  ASSERT_EQ(repair.failure, "");
  EXPECT_EQ(namesOf(repair.written), restored);
  EXPECT_EQ(namesOf(repair.kept), Names{"Scenarios/Brenndorf/newunits.tev"});
  for (const std::string& file : restored) {
    EXPECT_FALSE(fs::is_symlink(game->path() / file)) << file;
    EXPECT_TRUE(test::readWholeFile(game->path() / file) == original(file)) << file;
  }
  EXPECT_EQ(test::readWholeFile(decoy), "someone's archive");
  expectOnlyWritten(game->path(), restored);
  expectCurrentStamp(game->path());
}

// The clock an hour on: every file of the folder has settled.
int64_t anHourOn() { return platform::realTimeNanoseconds() + int64_t{3600} * 1'000'000'000; }

// Once a file found as the kit wrote it has settled, the stamp records its
// identity and later starts know it by that without reading it; a file
// written since is read again. A file changed in the last minutes gets no
// record, so that one changed at the moment it was read is never taken for
// the kit's.
TEST_F(GameFolderHealTest, SettledFilesAreKnownByTheirIdentityAtTheNextStart) {
  const auto game = playedCopy();
  const std::string changed = "Scenarios/Brenndorf/terrain.tev";
  kit::healGameFolder(game->path());
  expectCurrentStamp(game->path());

  kit::setFolderFileClock(anHourOn);
  const kit::GameFolderRepair settled = kit::healGameFolder(game->path());
  EXPECT_EQ(settled.failure, "");
  EXPECT_EQ(namesOf(settled.kept), Names{"options.txt"});
  const std::optional<kit::KitStamp> recorded = kit::readKitStamp(game->path());
  ASSERT_TRUE(recorded.has_value());
  for (const kit::KitStampFile& file : recorded->files) {
    const auto identity = platform::hostFileIdentity((game->path() / file.path).string());
    EXPECT_EQ(file.checked == identity, file.path != "options.txt") << file.path;
  }
  const std::string recordedText = test::readWholeFile(game->path() / "kit.stamp");
  EXPECT_EQ(kit::healGameFolder(game->path()).kept, settled.kept);
  EXPECT_EQ(test::readWholeFile(game->path() / "kit.stamp"), recordedText);

  const std::map<std::string, std::string> saved = change(*game, {{changed, changedInPlace}});
  const kit::GameFolderRepair afterSave = kit::healGameFolder(game->path());
  kit::setFolderFileClock(nullptr);

  EXPECT_EQ(namesOf(afterSave.kept), (Names{"options.txt", changed}));
  expectHolds(game->path(), saved);
}

// A recorded identity stands for the bytes: while the file's identity is the
// one recorded, the file is not read, as a stamp with a wrong digest shows.
TEST_F(GameFolderHealTest, ARecordedIdentityStandsForTheBytes) {
  const auto game = playedCopy();
  const std::string file = "Scenarios/Brenndorf/terrain.tev";
  kit::setFolderFileClock(anHourOn);
  kit::healGameFolder(game->path());
  kit::setFolderFileClock(nullptr);
  std::optional<kit::KitStamp> stamp = kit::readKitStamp(game->path());
  ASSERT_TRUE(stamp.has_value());
  for (kit::KitStampFile& recorded : stamp->files) {
    if (recorded.path == file) recorded.digest = recordedDigest("other bytes");
  }
  game->writeFile("kit.stamp", kit::encodeKitStamp(*stamp));
  EXPECT_EQ(namesOf(kit::healGameFolder(game->path()).kept), Names{"options.txt"});

  for (kit::KitStampFile& recorded : stamp->files) {
    if (recorded.path == file) recorded.checked.reset();
  }
  game->writeFile("kit.stamp", kit::encodeKitStamp(*stamp));
  EXPECT_EQ(namesOf(kit::healGameFolder(game->path()).kept), (Names{"options.txt", file}));
}

// A name to restore that could reach outside the game folder, passes a link
// on the way or names no file of the kit fails before anything is written.
// The kit draws its files in a folder of its own under the temporary folder
// first: when none can be made there, the heal says so and writes nothing,
// not even a stamp that would claim an empty kit.
TEST(GameFolderHealFailure, NoFolderUnderTheTemporaryFolderStopsItWithTheReason) {
  test::TempFolder temp;
  const fs::path game = temp.path() / "game";
  const test::ScopedEnvironment missingTemporary("TMPDIR", (temp.path() / "missing").string());

  const kit::GameFolderRepair repair = kit::healGameFolder(game);

  EXPECT_EQ(repair.failure, "cannot write a folder in " + (temp.path() / "missing").string() +
                                ", the temporary folder: No such file or directory");
  EXPECT_TRUE(repair.written.empty());
  EXPECT_FALSE(fs::exists(game / "kit.stamp"));
}

TEST_F(GameFolderHealTest, RestoreRefusesNamesOutsideTheKit) {
  const auto game = playedCopy();
  const test::TempFolder elsewhere;
  const fs::path outside = elsewhere.makeFolder("Bridgehead");
  fs::remove_all(game->path() / "Scenarios/Brenndorf/Bridgehead");
  fs::create_directory_symlink(outside, game->path() / "Scenarios/Brenndorf/Bridgehead");
  fs::remove(game->path() / "Views.qvr");
  const Times before = setLongAgo(game->path());
  const struct {
    const char* what;
    std::string name;
  } cases[] = {
      {"empty", ""},
      {"climbing", "../outside"},
      {"climbing inside", "Scenarios/../kit.stamp"},
      {"absolute", (game->path() / "Picts.qvr").string()},
      {"dot", "./Picts.qvr"},
      {"backslashes", "Scenarios\\Brenndorf\\terrain.tev"},
      {"the stamp", "kit.stamp"},
      {"the player's file", "logon.log"},
      {"no such file", "Scenarios/Brenndorf/nothing.tev"},
      {"a file of the kit behind a linked folder", "Scenarios/Brenndorf/Bridgehead/terrain.tev"},
  };
  for (const auto& refused : cases) {
    SCOPED_TRACE(refused.what);
    const kit::GameFolderRepair repair = kit::restoreKitFiles(game->path(), {"Picts.qvr", refused.name});
    EXPECT_NE(repair.failure.find("cannot restore \"" + refused.name + "\""), std::string::npos) << repair.failure;
    EXPECT_TRUE(repair.written.empty());
    EXPECT_EQ(timesBelow(game->path()), before);
    EXPECT_FALSE(fs::exists(game->path() / "Views.qvr"));
    EXPECT_TRUE(fs::is_empty(outside));
  }
}

}  // namespace
}  // namespace game_folder_heal_test
