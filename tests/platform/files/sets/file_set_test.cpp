#include "platform/files/sets/file_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/files/sets/file_steps.h"
#include "platform/files/sets/set_recovery.h"
#include "platform/files/staged_writes.h"
#include "support/files/kill_at_step.h"
#include "support/files/no_hard_links.h"
#include "support/files/temp_folder.h"

using namespace vostrel::platform;
using vostrel::test::ChildEnd;
using vostrel::test::NoHardLinks;
using vostrel::test::readWholeFile;
using vostrel::test::runKilledAtFileStep;
using vostrel::test::TempFolder;

namespace {

namespace fs = std::filesystem;

using Entries = std::map<std::string, std::string>;

// Every entry of the folder with its bytes, hidden ones included.
Entries folderEntries(const fs::path& folder) {
  Entries entries;
  for (const auto& entry : fs::directory_iterator(folder)) {
    entries[entry.path().filename().string()] = entry.is_regular_file() ? readWholeFile(entry.path()) : "?";
  }
  return entries;
}

std::vector<uint8_t> textBytes(std::string_view text) { return {text.begin(), text.end()}; }

const Entries kOldFolder = {{"a.tev", "old a"}, {"b.tev", "old b"}};
const Entries kNewFolder = {{"a.tev", "new a"}, {"b.tev", "new b"}, {"c.tev", "new c"}};

class FileSetTest : public ::testing::Test {
protected:
  void SetUp() override {
    fs::remove_all(folder.path());
    fs::create_directories(folder.path());
    folder.writeFile("a.tev", "old a");
    folder.writeFile("b.tev", "old b");
  }

  std::string path(const char* name) const { return (folder.path() / name).string(); }

  // Two files replaced and one added, as one set.
  void saveThreeFiles() const {
    StagedWrites staged;
    for (const char* name : {"a.tev", "b.tev", "c.tev"}) {
      if (!stageHostFile(staged, path(name), textBytes(std::string("new ") + name[0]))) return;
    }
    commitStagedWrites(staged);
  }

  void expectAllOldOrAllNewAfterAKillAtEachStep();

  void recover() const {
    const SetRecovery recovery = recoverFileSets(folder.path().string(), {});
    EXPECT_FALSE(recovery.folderLeftAlone);
    EXPECT_TRUE(recovery.keptJournals.empty());
  }

  TempFolder folder;
};

// A kill at each step of the commit (the journal placed, each rename, the
// journal removed, the backups removed) and then at each step of the next
// start's undoing: the start after leaves every old file or every new one,
// and nothing of the program's own.
// The same where the file system makes no hard links.
TEST_F(FileSetTest, AKillAtAnyStepOfTheCommitOrOfItsUndoingLeavesAllOldOrAllNew) {
  for (const bool linksRefused : {false, true}) {
    SCOPED_TRACE(linksRefused ? "no hard links" : "hard links");
    const NoHardLinks noLinks(linksRefused);
    expectAllOldOrAllNewAfterAKillAtEachStep();
  }
}

void FileSetTest::expectAllOldOrAllNewAfterAKillAtEachStep() {
  bool sawOld = false;
  bool sawNew = false;
  for (int commitStep = 1;; ++commitStep) {
    SCOPED_TRACE("commit killed at step " + std::to_string(commitStep));
    SetUp();
    const ChildEnd commit = runKilledAtFileStep(commitStep, [&] { saveThreeFiles(); });
    ASSERT_NE(commit, ChildEnd::failed);
    if (commit == ChildEnd::finished) {
      EXPECT_EQ(folderEntries(folder.path()), kNewFolder);
      break;
    }
    for (int undoStep = 1;; ++undoStep) {
      SCOPED_TRACE("undoing killed at step " + std::to_string(undoStep));
      const ChildEnd undoing = runKilledAtFileStep(undoStep, [&] { recover(); });
      ASSERT_NE(undoing, ChildEnd::failed);
      if (undoing == ChildEnd::finished) break;
    }
    recover();
    const Entries after = folderEntries(folder.path());
    EXPECT_TRUE(after == kOldFolder || after == kNewFolder) << "a mix or a leftover: " << after.size() << " entries";
    sawOld = sawOld || after == kOldFolder;
    sawNew = sawNew || after == kNewFolder;
    ASSERT_LT(commitStep, 50) << "the commit never finished";
  }
  EXPECT_TRUE(sawOld && sawNew) << "a kill before the journal goes undoes the set, one after keeps it";
}

// A set still open in a live process holds its journal: another process's
// start leaves the folder alone rather than undo the set under its writer.
TEST_F(FileSetTest, ASetStillOpenIsLeftAlone) {
  FileSet set;
  ASSERT_TRUE(openFileSet(set, folder.path().string(), {{.targetPath = path("a.tev")}}));
  folder.writeFile("a.tev.part", "");
  fs::rename(folder.path() / "a.tev.part", folder.path() / "a.tev");
  const Entries during = folderEntries(folder.path());

  EXPECT_TRUE(recoverFileSets(folder.path().string(), {}).folderLeftAlone);

  EXPECT_EQ(folderEntries(folder.path()), during);
  rollBackFileSet(set);
  EXPECT_EQ(folderEntries(folder.path()), kOldFolder);
}

// A set may reach a file of another folder it names, such as the user's
// configuration: the undoing follows it there only when that folder is one
// the start allows. A start that may not reach it keeps the set whole, its
// journal and every file, and says so; one that may then undoes it.
TEST_F(FileSetTest, ASetReachingAFolderThisStartMayNotReachIsKeptForOneThatMay) {
  const TempFolder other;
  const fs::path outside = other.writeFile("outside.cfg", "old outside");
  const ChildEnd end = runKilledAtFileStep(2, [&] {
    FileSet set;
    if (!openFileSet(set, folder.path().string(), {{.targetPath = outside.string()}, {.targetPath = path("a.tev")}}))
      return;
    fs::remove(outside);
    other.writeFile("outside.cfg", "new outside");
    reachFileStep();
  });
  ASSERT_EQ(end, ChildEnd::killed);
  const Entries interrupted = folderEntries(folder.path());
  const Entries interruptedOther = folderEntries(other.path());

  const SetRecovery elsewhere = recoverFileSetsUnder(folder.path().string(), {});

  ASSERT_EQ(elsewhere.keptJournals.size(), 1u);
  EXPECT_EQ(fs::path(elsewhere.keptJournals.front()).parent_path(), fs::canonical(folder.path()));
  EXPECT_EQ(folderEntries(folder.path()), interrupted);
  EXPECT_EQ(folderEntries(other.path()), interruptedOther) << "the backup beside the outside file stays too";

  const SetRecovery here = recoverFileSetsUnder(folder.path().string(), {other.path().string()});

  EXPECT_TRUE(here.keptJournals.empty());
  EXPECT_EQ(folderEntries(other.path()), (Entries{{"outside.cfg", "old outside"}}));
  EXPECT_EQ(folderEntries(folder.path()), kOldFolder);
}

// A journal is the program's own file, but read as any input: one that is
// cut short or names a file where no set of the program's could is removed
// without touching what it names.
TEST_F(FileSetTest, AJournalThatIsNotWholeOrNamesAStrangeFileIsNotFollowed) {
  const std::string victim = path("a.tev");
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::string head = "vostrel file set 1\n";
  const std::vector<Case> cases = {
      {"cut short", head + victim + std::string("\0\0", 2)},
      {"no end", head + victim + std::string("\0\0\0", 3)},
      {"relative path", head + "a.tev" + std::string("\0\0\0", 3) + "end\n"},
      {"a climb", head + folder.path().string() + "/../x/a.tev" + std::string("\0\0\0", 3) + "end\n"},
      {"a backup not of ours", head + victim + std::string("\0b.tev\0\0", 8) + "end\n"},
      {"another head", "vostrel file set 2\n" + victim + std::string("\0\0\0", 3) + "end\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    folder.writeFile(".vostrel-1.set", c.bytes);
    recover();
    EXPECT_EQ(folderEntries(folder.path()), kOldFolder);
  }
  // The same journal, whole, is followed: a.tev had no old file, so it goes.
  SetUp();
  folder.writeFile(".vostrel-1.set", head + victim + std::string("\0\0\0", 3) + "end\n");
  recover();
  EXPECT_EQ(folderEntries(folder.path()), (Entries{{"b.tev", "old b"}}));
}

TEST_F(FileSetTest, TheProgramsOwnLeftoversGoAndNothingElse) {
  folder.writeFile(".vostrel-123.tmp", "staged");
  folder.writeFile(".vostrel-copy-Ab12Cd", "copied");
  folder.writeFile(".hidden", "the user's");
  folder.makeFolder("inner");
  folder.writeFile("inner/.vostrel-9.tmp", "staged");
  EXPECT_FALSE(recoverFileSetsUnder(folder.path().string(), {}).folderLeftAlone);
  Entries expected = kOldFolder;
  expected[".hidden"] = "the user's";
  expected["inner"] = "?";
  EXPECT_EQ(folderEntries(folder.path()), expected);
  EXPECT_TRUE(fs::is_empty(folder.path() / "inner"));
}

// A journal names its files by one absolute path whatever the writer was
// given: "." and ".." and doubled slashes in the way, as a configuration
// folder such as "~/./cfg" gives them, still undo after a kill.
TEST_F(FileSetTest, AFolderGivenWithDotsAndDoubledSlashesIsUndoneAfterAKill) {
  folder.makeFolder("inner");
  const std::string crooked = folder.path().string() + "/./inner/..//";
  const ChildEnd end = runKilledAtFileStep(2, [&] {
    FileSet set;
    if (!openFileSet(set, crooked, {{.targetPath = crooked + "a.tev"}, {.targetPath = crooked + "c.tev"}})) return;
    folder.writeFile("a.tev", "new a");
    folder.writeFile("c.tev", "new c");
    reachFileStep();
  });
  ASSERT_EQ(end, ChildEnd::killed);

  recover();

  Entries expected = kOldFolder;
  expected["inner"] = "?";
  EXPECT_EQ(folderEntries(folder.path()), expected);
}

// A backup name that holds no copy of the program's (a link out of the
// folder, a second name of an outside file) is never put in a file's place.
TEST_F(FileSetTest, APlantedBackupIsNeverPutInPlace) {
  const TempFolder other;
  const fs::path outside = other.writeFile("secret", "outside bytes");
  const std::string head = "vostrel file set 1\n";
  const std::string journal = head + path("a.tev") + std::string("\0.vostrel-7.tmp\0\0", 17) + "end\n";
  struct Case {
    const char* what;
    void (*plant)(const fs::path& backup, const fs::path& outside);
  };
  const Case cases[] = {
      {"a symbolic link", [](const fs::path& backup, const fs::path& to) { fs::create_symlink(to, backup); }},
      {"a hard link", [](const fs::path& backup, const fs::path& to) { fs::create_hard_link(to, backup); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    folder.writeFile(".vostrel-1.set", journal);
    c.plant(folder.path() / ".vostrel-7.tmp", outside);

    recoverFileSets(folder.path().string(), {});

    EXPECT_FALSE(fs::is_symlink(folder.path() / "a.tev"));
    EXPECT_EQ(readWholeFile(folder.path() / "a.tev"), "old a");
    EXPECT_EQ(readWholeFile(outside), "outside bytes");
    EXPECT_FALSE(fs::exists(folder.path() / ".vostrel-1.set"));
  }
}

// A save under way holds its folder: a start's recovery there, the kit's or
// the editor's, waits for it or leaves the folder alone, and never takes
// the save's temporaries for leftovers.
TEST_F(FileSetTest, ASaveUnderWayOutlivesARecoveryOfItsFolder) {
  StagedWrites staged;
  for (const char* name : {"a.tev", "b.tev", "c.tev"}) {
    ASSERT_TRUE(stageHostFile(staged, path(name), textBytes(std::string("new ") + name[0])));
  }

  EXPECT_TRUE(recoverFileSetsUnder(folder.path().string(), {}).folderLeftAlone);

  ASSERT_TRUE(commitStagedWrites(staged));
  EXPECT_EQ(folderEntries(folder.path()), kNewFolder);
}

}  // namespace
