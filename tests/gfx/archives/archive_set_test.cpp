/*
 * Exercises the slots and directory lookups of an archive set: opening, finding and closing
 * archives, and asking for entries by name or index. The fixture builds Game.qvr with two entries
 * but leaves it closed, so a test opens it itself or checks what happens without that. Failing
 * calls return -1, false or no value and leave a code for getArchiveError, which the next failure
 * replaces; the tests therefore read the code right after the call it belongs to.
 */
#include "gfx/archives/archive_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/files/archive_fixture.h"

using namespace vostrel;

namespace {

class ArchiveSetTest : public test::ArchiveTest {
protected:
  void SetUp() override {
    folder_.makeFolder("art");
    writeFile("art/unit.bmp", "0123456789");
    makeArchive("Game.qvr", {{.fileName = "notes.txt", .bytes = "abc", .kind = 1}});
    // Added last, so it becomes entry 1 behind notes.txt. The 7 is the kind that
    // getArchiveEntryKind gives back; the stored entry name is unit.bmp, while the path given here
    // stays as the second name.
    ASSERT_TRUE(set_.addArchiveEntry("Game.qvr", "art/unit.bmp", 7, 0, 0));
  }
};

TEST_F(ArchiveSetTest, ListsEntriesWithSizesAndKinds) {
  const int32_t slot = set_.openArchive("game.QVR", 0);
  ASSERT_EQ(slot, 0);
  EXPECT_EQ(set_.findArchive("GAME.qvr"), 0);
  EXPECT_EQ(set_.getArchiveEntryName(slot, 0), "notes.txt");
  EXPECT_EQ(set_.getArchiveEntryName(slot, 1), "unit.bmp");
  // Two entries have the indexes 0 and 1, so 2 is the first one past the end.
  EXPECT_EQ(set_.getArchiveEntryName(slot, 2), std::nullopt);
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNoSuchEntry);
  EXPECT_EQ(set_.getArchiveEntryName(slot, -1), std::nullopt);

  EXPECT_EQ(set_.getArchiveEntrySize("Game.qvr", "UNIT.bmp"), 10);
  EXPECT_EQ(set_.getArchiveEntryKind("Game.qvr", "unit.bmp"), 7);
  EXPECT_EQ(set_.getArchiveEntrySizeInSlot(slot, "notes.txt"), 3);
  EXPECT_EQ(set_.getArchiveEntryKindInSlot(slot, "notes.txt"), kTextEntryKind);
}

TEST_F(ArchiveSetTest, SecondNameIsFoundByTheExistenceTestOnly) {
  ASSERT_GE(set_.openArchive("Game.qvr", 0), 0);
  EXPECT_TRUE(set_.hasArchiveEntry("Game.qvr", "unit.bmp"));
  EXPECT_TRUE(set_.hasArchiveEntry("Game.qvr", "ART/Unit.bmp"));
  EXPECT_FALSE(set_.hasArchiveEntry("Game.qvr", "missing.bmp"));
  // The size lookup compares entry names only, so the path that hasArchiveEntry just accepted is
  // not found here.
  EXPECT_EQ(set_.getArchiveEntrySize("Game.qvr", "art/unit.bmp"), -1);
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNoSuchEntry);
}

TEST_F(ArchiveSetTest, OperationsOnAnArchiveThatIsNotOpenFailWith3001) {
  struct Case {
    const char* what;
    std::function<bool()> fails;
  };
  const std::vector<Case> cases = {
      {"findArchive", [&] { return set_.findArchive("Game.qvr") == -1; }},
      {"closeArchive", [&] { return !set_.closeArchive("Game.qvr"); }},
      {"hasArchiveEntry", [&] { return !set_.hasArchiveEntry("Game.qvr", "unit.bmp"); }},
      {"getArchiveEntrySize", [&] { return set_.getArchiveEntrySize("Game.qvr", "unit.bmp") == -1; }},
      {"getArchiveEntryKind", [&] { return set_.getArchiveEntryKind("Game.qvr", "unit.bmp") == -1; }},
      {"openArchiveEntry", [&] { return set_.openArchiveEntry("Game.qvr", "unit.bmp") == -1; }},
  };
  for (const Case& c : cases) {
    // That code is kArchiveErrorNoSuchEntry. Without it, the 3001 of the case before could pass
    // for one set by this call.
    set_.getArchiveEntryName(0, 0);  // leaves another code behind
    EXPECT_TRUE(c.fails()) << c.what;
    EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNotOpen) << c.what;
  }
}

TEST_F(ArchiveSetTest, SameArchiveTwiceIsRefusedWhateverTheCase) {
  ASSERT_EQ(set_.openArchive("Game.qvr", 0), 0);
  // The 1 allows the extra slot, yet the name is still refused as already open, not placed there.
  EXPECT_EQ(set_.openArchive("GAME.QVR", 1), -1);
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorAlreadyOpen);
  EXPECT_TRUE(set_.closeArchive("game.qvr"));
  EXPECT_EQ(set_.openArchive("GAME.QVR", 0), 0);
}

TEST_F(ArchiveSetTest, SeventeenthArchiveNeedsTheExtraSlot) {
  for (int i = 0; i < 17; ++i) makeArchive("A" + std::to_string(i) + ".qvr", {});
  // Ordinary slots are handed out in order, 0 to 15.
  for (int i = 0; i < 16; ++i) ASSERT_EQ(set_.openArchive("A" + std::to_string(i) + ".qvr", 0), i);
  EXPECT_EQ(set_.openArchive("A16.qvr", 0), -1);
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNoFreeSlot);
  EXPECT_EQ(set_.openArchive("A16.qvr", 1), kExtraArchiveSlot);
  // There is a single extra slot, and A16.qvr holds it, so asking for it again fails like a full
  // set.
  EXPECT_EQ(set_.openArchive("Game.qvr", 1), -1);
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNoFreeSlot);

  // A closed slot is taken again, lowest first.
  EXPECT_TRUE(set_.closeArchive("A3.qvr"));
  EXPECT_EQ(set_.openArchive("Game.qvr", 0), 3);
}

TEST_F(ArchiveSetTest, OpenRefusedBeforeInitAndAfterShutDown) {
  PictureArchiveSet fresh;
  EXPECT_EQ(fresh.openArchive("Game.qvr", 0), -1);
  EXPECT_EQ(fresh.getArchiveError(), kArchiveErrorNotInitialised);
  ASSERT_TRUE(fresh.initArchiveSet());
  EXPECT_EQ(fresh.getArchiveError(), 0);
  ASSERT_EQ(fresh.openArchive("Game.qvr", 0), 0);

  // Shutting down drops the open archives and returns the set to its state before init, so opening
  // needs initArchiveSet again.
  EXPECT_TRUE(fresh.shutDownArchiveSet());
  EXPECT_EQ(fresh.findArchive("Game.qvr"), -1);
  EXPECT_EQ(fresh.openArchive("Game.qvr", 0), -1);
  EXPECT_EQ(fresh.getArchiveError(), kArchiveErrorNotInitialised);
}

TEST_F(ArchiveSetTest, EmptyNameFailsWithoutTouchingTheLastError) {
  EXPECT_EQ(set_.openArchive("Missing.qvr", 0), -1);
  ASSERT_EQ(set_.getArchiveError(), kArchiveErrorNotOpen);
  // Replaces 3001 with a code that opening a missing file does not leave, so a write by the next
  // open would show.
  set_.getArchiveEntryName(0, 0);
  ASSERT_EQ(set_.getArchiveError(), kArchiveErrorNoSuchEntry);
  EXPECT_EQ(set_.openArchive("", 0), -1);
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNoSuchEntry);
}

TEST_F(ArchiveSetTest, NamesThatLeaveTheGameFolderAreRefused) {
  folder_.makeFolder("sub");
  // A real archive lies behind the first two names, so they are refused for their form and not
  // because a file is missing.
  std::filesystem::copy_file(folder_.path() / "Game.qvr", folder_.path() / "sub" / "Game.qvr");
  for (const char* name : {"sub/Game.qvr", "sub\\Game.qvr", "..", "C:Game.qvr"}) {
    EXPECT_EQ(set_.openArchive(name, 0), -1) << name;
    EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNotOpen) << name;
  }
}

TEST_F(ArchiveSetTest, ArchiveNameLongerThanASlotHoldsIsRefused) {
  // The four characters of ".qvr" bring this name to exactly kMaxArchiveNameLength; tooLong has
  // one more.
  const std::string longest = std::string(kMaxArchiveNameLength - 4, 'n') + ".qvr";
  const std::string tooLong = "n" + longest;
  for (const std::string& name : {longest, tooLong}) {
    // Both files exist, so the length is the only thing that can make one of them fail.
    std::filesystem::copy_file(folder_.path() / "Game.qvr", folder_.path() / name);
  }
  EXPECT_EQ(set_.openArchive(tooLong, 0), -1);
  EXPECT_EQ(set_.getArchiveError(), kArchiveErrorNotOpen);
  EXPECT_EQ(set_.openArchive(longest, 0), 0);
}

TEST_F(ArchiveSetTest, ClosingASlotFreesItsDirectory) {
  const int32_t slot = set_.openArchive("Game.qvr", 0);
  EXPECT_TRUE(set_.closeArchiveSlot(slot));
  EXPECT_FALSE(set_.hasArchiveEntryInSlot(slot, "unit.bmp"));
  EXPECT_EQ(set_.getArchiveEntryName(slot, 0), std::nullopt);
  // Closing a slot that is already free succeeds; only an index outside the slots, such as
  // kArchiveSlotCount, is refused.
  EXPECT_TRUE(set_.closeArchiveSlot(slot));
  EXPECT_FALSE(set_.closeArchiveSlot(kArchiveSlotCount));
}

}  // namespace
