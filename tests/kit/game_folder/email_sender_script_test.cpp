#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "kit/installation/email_sender_script.h"
#include "kit/installation/installation_programs.h"
#include "platform/process/installed_program.h"
#include "support/files/scoped_environment.h"
#include "support/files/temp_folder.h"
#include "support/games/kit_game_folder.h"
#include "support/stand_ins/recording_program.h"

using namespace vostrel;
using namespace vostrel::kit;
using vostrel::test::ProgramRecord;
using vostrel::test::TempFolder;

namespace email_sender_script_test {
namespace {

namespace fs = std::filesystem;

bool isExecutable(const fs::path& file) {
  return (fs::status(file).permissions() & fs::perms::owner_exec) != fs::perms::none;
}

TEST(EmailSenderScript, TheGameFolderHoldsItExecutable) {
  TempFolder folder;
  ASSERT_EQ(test::copyKitGameFolder(folder.path()), "");
  const fs::path script = folder.path() / "AutoEmailer/EmailSender";
  ASSERT_TRUE(fs::is_regular_file(script));
  EXPECT_TRUE(isExecutable(script));
  EXPECT_EQ(test::readWholeFile(script), emailSenderScriptText());
}

// The game's pieces reach the desktop's mail program each as one argument,
// whatever they hold, and each address as a recipient of its own, which the
// mail program encodes: none is a bare argument it could take for a mail link.
TEST(EmailSenderScript, HandsEachPieceToTheMailProgramUnchanged) {
  TempFolder game;
  std::vector<std::string> written;
  ASSERT_EQ(writeInstallationPrograms(game.path(), written), "");
  EXPECT_EQ(written, (std::vector<std::string>{"AutoEmailer/EmailSender", "AutoReporter/PBEMReporter"}));
  test::writeRecordingProgram(game, "bin/xdg-email");
  const char* path = std::getenv("PATH");
  const test::ScopedEnvironment searched("PATH", (game.path() / "bin").string() + ":" + (path ? path : ""));

  struct Case {
    const char* to;
    std::vector<std::string> recipients;
  };
  const Case cases[] = {
      {"a@x.org, c@y.org", {"--to", "a@x.org", "--to", "c@y.org"}},
      {"a@x.org", {"--to", "a@x.org"}},
      // A seat nobody filled in: the mail program asks for the address.
      {"", {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.to);
    std::filesystem::remove(game.path() / test::kRecordingFileName);
    const std::vector<std::string> arguments = {
        "-f", "/games/Send/A- -ex@y_Axs_12.vsl", "-e", test.to, "-s", "A- -ex@y Turn 12",
        "-m", "Axis Turn 12 of $HOME `id` *"};
    ASSERT_TRUE(platform::startInstalledProgram(game.path().string(), "AutoEmailer\\EmailSender", arguments));
    const std::optional<ProgramRecord> record = test::awaitProgramRecord(game.path());
    ASSERT_TRUE(record.has_value());
    std::vector<std::string> expected = {"--attach", "/games/Send/A- -ex@y_Axs_12.vsl", "--subject",
                                         "A- -ex@y Turn 12", "--body", "Axis Turn 12 of $HOME `id` *"};
    expected.insert(expected.end(), test.recipients.begin(), test.recipients.end());
    EXPECT_EQ(record->arguments, expected);
  }
}

}  // namespace
}  // namespace email_sender_script_test
