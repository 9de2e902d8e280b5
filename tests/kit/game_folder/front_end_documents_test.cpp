#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "kit/art/font_art.h"
#include "kit/documents/front_end_documents.h"
#include "kit/game_folder/kit_stamp.h"
#include "support/files/temp_folder.h"
#include "support/games/kit_game_folder.h"

using namespace vostrel;
using namespace vostrel::kit;

namespace front_end_documents_test {
namespace {

// The credits page reads lines of up to 259 characters and splits a row at
// its first "^^"; a carriage return would be drawn as a character.
TEST(FrontEndDocuments, CreditsAreShortRowsOfRolesAndNamesOrPlainText) {
  const std::string text = creditsText();
  ASSERT_TRUE(text.ends_with('\n'));
  EXPECT_EQ(text.find('\r'), std::string::npos);
  std::istringstream lines(text);
  int rows = 0;
  int twoColumns = 0;
  int nameOnly = 0;
  for (std::string line; std::getline(lines, line); ++rows) {
    EXPECT_LE(line.size(), 259u) << line;
    const size_t split = line.find("^^");
    if (split == std::string::npos) continue;
    EXPECT_EQ(line.find("^^", split + 2), std::string::npos) << line;
    EXPECT_NE(split + 2, line.size()) << line;
    ++(split == 0 ? nameOnly : twoColumns);
  }
  EXPECT_GT(rows, 10);
  EXPECT_GT(twoColumns, 5);
  EXPECT_GE(nameOnly, 1);
  EXPECT_NE(text.find("Game Design^^Vostrel developers\n"), std::string::npos);
}

// The roll draws a row's role at x 30 and its name at x 200 in bitmap font
// 0: every role ends clear of its name.
TEST(FrontEndDocuments, EveryCreditsRoleEndsBeforeItsName) {
  constexpr int32_t kRoleToNameGap = 12;
  std::istringstream lines(creditsText());
  int roles = 0;
  for (std::string line; std::getline(lines, line);) {
    const size_t split = line.find("^^");
    if (split == std::string::npos || split == 0) continue;
    const std::string role = line.substr(0, split);
    EXPECT_LE(30 + art::bitmapTextWidth(0, role) + kRoleToNameGap, 200) << role << " is "
                                                                        << art::bitmapTextWidth(0, role) << " wide";
    ++roles;
  }
  EXPECT_GT(roles, 5);
}

// The title's two web buttons open these pages by default, and each links the other.
TEST(FrontEndDocuments, TheGameFolderHoldsTheCreditsAndBothPagesInItsStamp) {
  test::TempFolder game;
  ASSERT_EQ(test::copyKitGameFolder(game.path()), "");
  const std::optional<KitStamp> stamp = readKitStamp(game.path());
  ASSERT_TRUE(stamp.has_value());
  std::set<std::string> stamped;
  for (const KitStampFile& file : stamp->files) stamped.insert(file.path);
  const struct {
    std::string_view file;
    std::string text;
    const char* mark;
  } documents[] = {
      {"Manuals/CreditsData.cdt", creditsText(), "Vostrel developers"},
      {"Docs/News.html", newsPageText(), "<a href=\"About.html\">"},
      {"Docs/About.html", aboutPageText(), "<a href=\"News.html\">"},
  };
  for (const auto& document : documents) {
    SCOPED_TRACE(document.file);
    EXPECT_TRUE(isFrontEndDocument(document.file));
    EXPECT_TRUE(stamped.contains(std::string(document.file)));
    EXPECT_EQ(test::readWholeFile(game.path() / document.file), document.text);
    EXPECT_NE(document.text.find(document.mark), std::string::npos);
  }
  EXPECT_FALSE(isFrontEndDocument("Docs/Other.html"));
}

}  // namespace
}  // namespace front_end_documents_test
