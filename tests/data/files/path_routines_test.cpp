/*
 * Runs the backslash path routines over one table of cases. A routine edits its string in place
 * and returns a bool, and both outcomes are compared, because a false result can still come with a
 * changed path.
 */
#include "data/files/path_routines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vostrel;

namespace {

struct PathCase {
  const char* description;
  // A std::function lets plain routines share the column with lambdas that carry a keep count.
  std::function<bool(std::string&)> routine;
  std::string path;
  bool expectedResult;
  std::string expectedPath;
};

}  // namespace

TEST(PathRoutines, CutStripAndParentFolder) {
  const auto cutKeeping = [](std::size_t keep) {
    // Captured by value, since the parameter is gone once the outer lambda returns.
    return [keep](std::string& path) { return cutPathAfterLastBackslash(path, keep); };
  };
  // The keep count starts at the last backslash: keeping 2 of "a\\b\\cd" leaves "a\\b\\c". The
  // parent folder of "Battle\\Day1" is left in the path although the result is false.
  const std::vector<PathCase> cases = {
      {"cut keeping the backslash", cutKeeping(1), "a\\b\\c", true, "a\\b\\"},
      {"cut dropping the backslash", cutKeeping(0), "a\\b\\c", true, "a\\b"},
      {"cut keeping two", cutKeeping(2), "a\\b\\cd", true, "a\\b\\c"},
      {"cut keeping more than there is", cutKeeping(9), "a\\b", true, "a\\b"},
      {"cut a trailing backslash", cutKeeping(0), "a\\b\\", true, "a\\b"},
      {"cut without a backslash", cutKeeping(0), "abc", false, "abc"},
      {"cut an empty path", cutKeeping(1), "", false, ""},
      {"cut ignores slashes", cutKeeping(0), "a/b/c", false, "a/b/c"},
      {"strip to the file name", stripPathToFileName, "a\\b\\c", true, "c"},
      {"strip a trailing backslash", stripPathToFileName, "a\\b\\", true, ""},
      {"strip without a backslash", stripPathToFileName, "abc", false, "abc"},
      {"strip a host path", stripPathToFileName, "/game/Scenarios/Brenndorf/Bridgehead", true, "Bridgehead"},
      {"parent folder", parentFolderName, "C:\\Game\\Scenarios\\Battle\\Day1", true, "Battle"},
      {"parent folder of a rooted name", parentFolderName, "\\Day1", false, ""},
      {"parent folder with one backslash", parentFolderName, "Battle\\Day1", false, "Battle"},
      {"parent folder without a backslash", parentFolderName, "Day1", false, "Day1"},
  };
  for (const PathCase& c : cases) {
    // The routines modify their argument, so they get a copy.
    std::string path = c.path;
    EXPECT_EQ(c.routine(path), c.expectedResult) << c.description;
    EXPECT_EQ(path, c.expectedPath) << c.description;
  }
}
