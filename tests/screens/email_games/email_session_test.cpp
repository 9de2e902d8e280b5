#include "screens/email_games/email_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "net/email/email_files.h"
#include "net/secure/secure_game.h"
#include "net/secure/secure_game_fixture.h"
#include "screens/email_games/screen_email_games.h"
#include "shell/prompts/checkpoint_failure_prompt.h"
#include "shell/prompts/prompt.h"
#include "shell/prompts/prompt_lines.h"

namespace vostrel {
namespace {

// The loader's tournament block is the one the last received tournament
// file carried, read afresh each time it is asked for.
TEST(EmailSessionTest, TheTournamentBlockIsTheLastReceivedOne) {
  EmailSession session;
  HeldTournamentBlock& received = heldTournamentBlock();
  received = {};
  std::memcpy(received.block.bytes.data(), "Anna", 4);
  received.block.bytes[1540] = 2;
  EXPECT_EQ(session.tournamentBlock().texts[0], "Anna");
  EXPECT_EQ(session.tournamentBlock().round, 2);

  received.block.bytes[1540] = 4;
  EXPECT_EQ(session.tournamentBlock().round, 4);
  session.setTournamentFileName("Cup_tournament");
  EXPECT_EQ(session.tournamentFileName(), "Cup_tournament");
  received = {};
}

// A secure game played on a machine whose configuration lacks the
// installation's keys: no checkpoint can be vouched for, and the order's
// failure opens the e-mail error prompt, which names the missing key. Once
// the key is there the next order keeps its checkpoint and tells nothing.
class EmailSessionCheckpointTest : public test::SecureGameTest {
protected:
  EmailSessionCheckpointTest() {
    resetPromptState();
    resetCheckpointFailure();
    installEmailGames(&screenEmailGames());
    createSecureGameRecord();
  }
  ~EmailSessionCheckpointTest() override {
    installEmailGames(nullptr);
    resetCheckpointFailure();
    resetPromptState();
    setEmailFileErrorCode(0);
  }

  static std::vector<std::string> shownLines() {
    std::vector<std::string> texts;
    for (const PromptLine& line : promptLines(promptState(), "", UndoneWork{})) texts.push_back(line.text);
    return texts;
  }
};

TEST_F(EmailSessionCheckpointTest, AnOrderWhoseCheckpointFailsOpensTheEmailErrorPrompt) {
  setenv("XDG_CONFIG_HOME", (root_.path() / "no-keys").c_str(), 1);
  EmailSession session;
  session.saveTurnEndState();
  tellHeldCheckpointFailure();

  ASSERT_TRUE(isPromptOpen());
  EXPECT_EQ(promptState().kind, kPromptEmailFileError);
  EXPECT_EQ(shownLines(), (std::vector<std::string>{"[ Play By Email Error ]", "---------------------------",
                                                    "Play By Email Checkpoint Failure [10]",
                                                    "No product key: run vostrel-kit registry",
                                                    "Do you wish to exit the Game?"}));

  // The player plays on; the key made, the next order keeps its checkpoint.
  closePrompt();
  ASSERT_TRUE(platform::createRegistryKey(kEmgKey));
  session.saveTurnEndState();
  tellHeldCheckpointFailure();
  EXPECT_FALSE(isPromptOpen());
  EXPECT_TRUE(std::filesystem::is_regular_file(secureFile("SecureData.sav")));
}

// The machine that starts a secure game without the installation's keys is
// told so by the same prompt before the set-up goes out.
TEST_F(EmailSessionCheckpointTest, ASecureGameStartedWithoutTheKeysOpensTheEmailErrorPrompt) {
  setenv("XDG_CONFIG_HOME", (root_.path() / "no-keys").c_str(), 1);
  screenEmailGames().createSecureGameRecord();
  tellHeldCheckpointFailure();
  ASSERT_TRUE(isPromptOpen());
  const std::vector<std::string> lines = shownLines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3], "No product key: run vostrel-kit registry");
}

}  // namespace
}  // namespace vostrel
