#include "screens/title/web_pages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "data/game_database.h"
#include "screens/title/title_screen.h"
#include "shell/options/web_page_settings.h"
#include "support/files/scoped_environment.h"
#include "support/files/temp_folder.h"
#include "support/wait_until.h"

namespace vostrel::test {
namespace web_pages_test {

namespace fs = std::filesystem;

TEST(WebPagesTest, ASettingBecomesTheAddressOpened) {
  const TempFolder game;
  game.writeFile("Docs/News.html", "news");
  const std::string folder = game.path().string();
  const struct {
    const char* name;
    std::string setting;
    std::string address;
  } cases[] = {
      {"a page of the game folder", "Docs\\News.html", "file://" + folder + "/Docs/News.html"},
      {"found whatever its letter case", "docs\\NEWS.HTML", "file://" + folder + "/Docs/News.html"},
      {"blanks and marks encoded", "Docs\\A b;$(x)%.html", "file://" + folder + "/Docs/A%20b%3B%24%28x%29%25.html"},
      {"a web address as it stands", "https://example.org/a b", "https://example.org/a b"},
      {"any letter case of its scheme", "HTTP://example.org", "HTTP://example.org"},
      {"an option is no address", "--help", "file://" + folder + "/--help"},
      {"empty", "", ""},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(webPageAddress(test.setting, folder), test.address) << test.name;
  }
}

// A stand-in for the desktop's opener on the search path: it writes the
// count of its arguments and each argument on a line of their own.
class WebPageOpenerTest : public ::testing::Test {
protected:
  WebPageOpenerTest() {
    const fs::path opener = tools_.writeFile(
        "bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + (tools_.path() / "partial").string() +
                            "\"\nmv \"" + (tools_.path() / "partial").string() + "\" \"" + opened().string() +
                            "\"\n");
    fs::permissions(opener, fs::perms::owner_all);
    folders().programFolder = game_.path().string();
  }
  ~WebPageOpenerTest() override {
    webPageSettings() = WebPageSettings{};
    folders().programFolder.clear();
  }

  fs::path opened() const { return tools_.path() / "opened"; }

  // What the opener, a program of its own, was given; empty when it did not
  // run within a patient wait.
  std::string openedWith() const {
    return waitUntil([&] { return fs::exists(opened()); }) ? readWholeFile(opened()) : std::string();
  }

  TempFolder tools_;
  TempFolder game_;
  ScopedEnvironment path_{"PATH", (tools_.path() / "bin").string() + ":" + std::getenv("PATH")};
};

TEST_F(WebPageOpenerTest, TheMakersPageOpensAsOneArgument) {
  game_.writeFile("Docs/News.html", "news");
  EXPECT_EQ(handleStartScreenCommand(356, 0), 9);
  EXPECT_EQ(openedWith(), "1\nfile://" + game_.path().string() + "/Docs/News.html\n");
}

TEST_F(WebPageOpenerTest, NoShellSeesThePublishersAddress) {
  webPageSettings().publisherPage = "https://example.org/a b;touch pwned $(touch pwned2)";
  EXPECT_EQ(handleStartScreenCommand(358, 0), 9);
  EXPECT_EQ(openedWith(), "1\nhttps://example.org/a b;touch pwned $(touch pwned2)\n");
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists("pwned2"));
}

TEST_F(WebPageOpenerTest, AnEmptySettingOpensNothing) {
  webPageSettings().makerPage = "";
  EXPECT_FALSE(openMakerWebPage());
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(opened()));
}

}  // namespace web_pages_test
}  // namespace vostrel::test
