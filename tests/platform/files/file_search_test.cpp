/*
 * Checks the wildcard matcher, the folder listing and the folder walk, which take paths with
 * backslashes and find names in any case. The trees stand in a temporary folder on a file system
 * that tells cases apart, as two of the names differ in case alone. Links are treated in two ways:
 * a listing counts a link as what it points to, while the walk does not enter linked folders.
 */
#include "platform/files/file_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/wildcard_match.h"
#include "support/files/temp_folder.h"

using namespace vostrel::platform;
using vostrel::test::TempFolder;

using Names = std::vector<std::string>;

TEST(MatchesWildcard, MatchesLikeTheProgramsListings) {
  struct Case {
    std::string pattern;
    std::string name;
    bool matches;
  };
  // The pattern must cover the whole name. A star may stand for nothing, a question mark stands
  // for exactly one character, and "*.*" also takes names without a dot. The last case has many
  // stars and no "b" to find, which would keep a matcher that tries every split busy practically
  // for ever.
  const std::vector<Case> cases = {
      {"*.*", "noext", true},
      {"*.*", "a.b", true},
      {"*.tev", "TERRAIN.TEV", true},
      {"*.tev", "terrain.vts", false},
      {"*.tev", "terrain.tev.bak", false},
      {"autosave_*.sav", "AutoSave_3.sav", true},
      {"autosave_*.sav", "autosave.sav", false},
      {"?.txt", "a.txt", true},
      {"?.txt", "ab.txt", false},
      {"?.txt", ".txt", false},
      {"a*b*c", "aXXbYYc", true},
      {"a*b*c", "aXXbYY", false},
      {"*", "", true},
      {"", "x", false},
      {"newunits.tev", "NewUnits.TEV", true},
      {"newunits.tev", "newunits.tevx", false},
      {"*a*a*a*a*a*a*a*b", std::string(200, 'a'), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(matchesWildcard(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
  }
}

TEST(FindFiles, ListsMatchingNamesSortedIgnoringCase) {
  TempFolder folder;
  // The folder "Sub.tev" fits "*.tev" as well, so only the kind asked for keeps it out of a list
  // of files.
  for (const char* name : {"beta.tev", "Alpha.tev", "alpha.TXT", "Gamma.TEV", "noext", "Sub.tev/inner.txt",
                           "Sub.tev/same.txt", "Sub.tev/SAME.txt"}) {
    folder.writeFile(name, "");
  }
  std::filesystem::create_symlink("beta.tev", folder.path() / "link.tev");
  std::filesystem::create_symlink("Sub.tev", folder.path() / "linkdir");
  // A link to nothing is neither file nor folder, and is left out even when any kind is asked for.
  std::filesystem::create_symlink("missing.tev", folder.path() / "dangling.tev");

  struct Case {
    std::string pattern;  // below the folder
    FindKind kind;
    Names names;
  };
  // Names come back as spelled on disk. Those equal but for case are ordered by their bytes, so
  // "SAME.txt" comes before "same.txt". A missing folder or an empty pattern gives an empty list,
  // not an error.
  const std::vector<Case> cases = {
      {"\\*.tev", FindKind::Files, {"Alpha.tev", "beta.tev", "Gamma.TEV", "link.tev"}},
      {"\\*.*", FindKind::Files, {"Alpha.tev", "alpha.TXT", "beta.tev", "Gamma.TEV", "link.tev", "noext"}},
      {"\\*", FindKind::Folders, {"linkdir", "Sub.tev"}},
      {"\\*.tev", FindKind::Any, {"Alpha.tev", "beta.tev", "Gamma.TEV", "link.tev", "Sub.tev"}},
      {"\\GAMMA.tev", FindKind::Files, {"Gamma.TEV"}},
      {"\\gamma.tev", FindKind::Folders, {}},
      {"\\SUB.TEV\\*.*", FindKind::Files, {"inner.txt", "SAME.txt", "same.txt"}},
      {"\\Missing\\*.*", FindKind::Any, {}},
      {"\\", FindKind::Any, {}},
  };
  const std::string root = folder.path().string();
  for (const Case& c : cases) {
    EXPECT_EQ(findFiles(root + c.pattern, c.kind), c.names) << c.pattern;
  }
}

namespace {

// root/A/x/deep, root/b and root/c, with links that would lead out of the
// tree or round in a loop: root/c/up -> root, root/linkToA -> root/A.
class WalkFoldersTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_.makeFolder("A/x/deep");
    folder_.makeFolder("b");
    folder_.makeFolder("c");
    folder_.writeFile("file.txt", "");
    // A link's target is read from the folder holding the link, so ".." in "c" is the root, and a
    // walk that followed it would go round.
    std::filesystem::create_symlink("..", folder_.path() / "c" / "up");
    std::filesystem::create_symlink("A", folder_.path() / "linkToA");
  }

  // The visited folders below the root, stopping after `stopAt` when it is given.
  Names walk(const std::string& programRoot, const std::optional<std::string>& stopAt = std::nullopt) const {
    Names visited;
    walkFolders(programRoot, [&](const std::string& folderPath) {
      // Cuts off the root, which itself becomes "". The min keeps substr from throwing should a
      // path be shorter than the root.
      visited.push_back(folderPath.substr(std::min(folderPath.size(), root_.size())));
      // Without a stopAt the optional is empty and differs from every string, so the walk goes on
      // to its end.
      return visited.back() != stopAt ? WalkStep::Continue : WalkStep::Stop;
    });
    return visited;
  }

  TempFolder folder_;
  // Initialised from folder_, so it must stay declared after it.
  const std::string root_ = folder_.path().string();
};

TEST_F(WalkFoldersTest, VisitsEveryRealFolderInSortedOrder) {
  // A folder comes before those inside it, and neither link is among them.
  EXPECT_EQ(walk(root_ + "\\"), (Names{"", "/A", "/A/x", "/A/x/deep", "/b", "/c"}));
}

TEST_F(WalkFoldersTest, StartsBelowWhateverTheCase) {
  EXPECT_EQ(walk(root_ + "\\a\\X"), (Names{"/A/x", "/A/x/deep"}));
}

TEST_F(WalkFoldersTest, VisitorStopsTheWalk) {
  // The folder at which the visitor stops has been visited; the one below it, "deep", has not.
  EXPECT_EQ(walk(root_, "/A/x"), (Names{"", "/A", "/A/x"}));
}

TEST_F(WalkFoldersTest, RootThatIsNoFolderVisitsNothing) {
  // The visitor is not called even for the starting path.
  EXPECT_EQ(walk(root_ + "\\file.txt"), Names{});
  EXPECT_EQ(walk(root_ + "\\missing"), Names{});
}

}  // namespace
