/*
 * Follows a web page setting from the address it turns into, through the desktop's opener program,
 * to the prompt shown when the page cannot be opened. One fixture puts a script named xdg-open on
 * the search path and reads back the arguments it received. The other uses openers that fail or
 * are absent and runs ticks, because the end of an opener is noticed on a tick. Settings, prompts
 * and the program folder are global, so the fixtures' destructors restore them.
 */
#include "screens/title/web_pages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "data/game_database.h"
#include "screens/title/title_screen.h"
#include "shell/main_loop.h"
#include "shell/options/web_page_settings.h"
#include "shell/prompts/prompt.h"
#include "shell/web_pages/web_page_opening.h"
#include "support/files/scoped_environment.h"
#include "support/files/temp_folder.h"
#include "support/stand_ins/stand_in_desktop_opener.h"
#include "support/wait_until.h"

namespace vostrel::test {
namespace web_pages_test {

namespace fs = std::filesystem;

TEST(WebPagesTest, ASettingBecomesTheAddressOpened) {
  const TempFolder game;
  game.writeFile("Docs/News.html", "news");
  const std::string folder = game.path().string();
  // A file is matched in any letter case and gets its real spelling; one that does not exist keeps
  // the spelling of the setting. Only paths are encoded, for instance a blank as %20 and a
  // semicolon as %3B. "--help" becomes a path below the folder, so the opener cannot take it for
  // an option.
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
    // The script writes to a second file and then renames it within the same folder. The awaited
    // file therefore appears complete, and a waiting test cannot read half of it.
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
  // No setting is made here, so this is the page the maker's button opens by default.
  EXPECT_EQ(handleStartScreenCommand(356, 0), 9);
  EXPECT_EQ(openedWith(), "1\nfile://" + game_.path().string() + "/Docs/News.html\n");
}

TEST_F(WebPageOpenerTest, NoShellSeesThePublishersAddress) {
  // In a shell the blank would split this address, the semicolon would start a new command and $(
  // ) would run one. The opener must get it unchanged as one argument, and neither file may appear
  // in the current folder.
  webPageSettings().publisherPage = "https://example.org/a b;touch pwned $(touch pwned2)";
  EXPECT_EQ(handleStartScreenCommand(358, 0), 9);
  EXPECT_EQ(openedWith(), "1\nhttps://example.org/a b;touch pwned $(touch pwned2)\n");
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists("pwned2"));
}

TEST_F(WebPageOpenerTest, AnEmptySettingOpensNothing) {
  webPageSettings().makerPage = "";
  EXPECT_FALSE(openMakerWebPage());
  // The opener would run as a process of its own, so its file could be late; checking at once
  // would prove little.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(opened()));
}

// A desktop that cannot show the page: the player is told in the prompt, at
// once when the opener cannot even start, else on the tick after it ended.
class WebPageFailureTest : public ::testing::Test {
protected:
  WebPageFailureTest() { folders().programFolder = game_.path().string(); }
  ~WebPageFailureTest() override {
    resetPromptState();
    resetWebPageReports();
    webPageSettings() = WebPageSettings{};
    folders().programFolder.clear();
  }

  // Ticks until `holds` answers true; false when it never did.
  static bool tickUntil(bool (*holds)()) {
    // Each try runs a tick before it looks, since ended openers are collected and their failures
    // told on ticks.
    return waitUntil([holds] {
      runTick(0);
      return holds();
    });
  }

  // An ended child keeps its process entry until its parent collects it, so a count of zero means
  // it has ended and been collected.
  static bool noOpenerLeft() { return childProcessesNamed("xdg-open") == 0; }

  static void expectToldInPrompt(const std::string& message) {
    // A fatal assertion leaves only this helper; the calling test goes on after it.
    ASSERT_TRUE(isPromptOpen());
    EXPECT_EQ(promptState().title, "Web Page Not Opened");
    EXPECT_EQ(promptState().message, message);
  }

  TempFolder game_;
};

TEST_F(WebPageFailureTest, ABrowserlessDesktopIsToldOnScreenAndItsOpenerCollected) {
  // Result 3 is told as no browser found, and the 4 used further down as a browser that could not
  // open the page.
  const StandInDesktopOpener opener(3);
  game_.writeFile("Docs/News.html", "news");
  EXPECT_EQ(handleStartScreenCommand(356, 0), 9);
  ASSERT_TRUE(tickUntil(isPromptOpen));
  expectToldInPrompt("file://" + game_.path().string() + "/Docs/News.html: no web browser was found");
  EXPECT_TRUE(noOpenerLeft()) << "the opener stayed a zombie";
}

TEST_F(WebPageFailureTest, AMissingOpenerIsToldAtOnce) {
  const NoDesktopOpener none;
  webPageSettings().publisherPage = "https://example.org/";
  // No tick runs before the check: a failed start is known within the call itself. The button
  // still counts as handled and returns 9.
  EXPECT_EQ(handleStartScreenCommand(358, 0), 9);
  expectToldInPrompt("https://example.org/: xdg-open could not be started (No such file or directory)");
}

TEST_F(WebPageFailureTest, AFailureWhileAnotherPromptIsOpenIsToldWhenItCloses) {
  const StandInDesktopOpener opener(4);
  webPageSettings().makerPage = "https://example.org/news";
  showMessagePrompt("Save Failed", "a.sav: disk full");
  EXPECT_TRUE(openMakerWebPage());
  // The opener has ended and been collected by now, but the open prompt must not be replaced. The
  // report waits until that prompt closes and is shown on a later tick.
  EXPECT_TRUE(tickUntil(noOpenerLeft));
  EXPECT_EQ(promptState().title, "Save Failed");
  closePrompt();
  ASSERT_TRUE(tickUntil(isPromptOpen));
  expectToldInPrompt("https://example.org/news: the web browser could not open it");
}

TEST_F(WebPageFailureTest, AnOpenerThatShowedThePageIsCollectedSilently) {
  const StandInDesktopOpener opener(0);
  webPageSettings().makerPage = "https://example.org/news";
  EXPECT_TRUE(openMakerWebPage());
  // Waits for the opener to be collected first; before that, a missing prompt would say nothing
  // about the outcome.
  EXPECT_TRUE(tickUntil(noOpenerLeft));
  EXPECT_FALSE(isPromptOpen());
}

}  // namespace web_pages_test
}  // namespace vostrel::test
