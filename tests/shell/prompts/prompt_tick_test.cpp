/*
 * Runs the tick with a map shown and checks what an open prompt stops and what it lets through.
 * The recorder lists the service calls in order, while the tests open and close prompts by writing
 * the shared prompt state themselves. That state outlives a single test, so the fixture resets it
 * on both sides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/email/email_files.h"
#include "rules/map/movement/stack_move_fixture.h"
#include "shell/prompts/checkpoint_failure_prompt.h"
#include "shell/main_loop.h"
#include "shell/prompts/prompt.h"
#include "shell/shell_state.h"
#include "shell/shell_window_fixture.h"

namespace vostrel {
namespace {

// The tick on a small map while the map is shown and the credits roll.
class PromptTickTest : public test::StackMoveTest {
protected:
  void SetUp() override {
    StackMoveTest::SetUp();
    resetShellState();
    resetPromptState();
    services.soundOn = true;
    services.creditsRolling = true;
    view.setMapShown(1);
  }
  void TearDown() override {
    resetPromptState();
    resetShellState();
    StackMoveTest::TearDown();
  }

  test::ShellServicesRecorder services;
};

TEST_F(PromptTickTest, AnOpenPromptHoldsTheGameButNotTheSound) {
  const struct {
    const char* name;
    int16_t open;
    std::vector<std::string> calls;
  } cases[] = {
      {"closed", 0, {"sound", "credits", "refresh panels", "edge scroll", "hex cursor 1", "die roll"}},
      {"open", 1, {"sound"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Both rows share one fixture, so the log starts afresh; otherwise the open row would also
    // hold the closed row's six calls.
    services.calls.clear();
    startupInfo().frameCount = 0;
    promptState().open = test.open;
    runTick(0);
    EXPECT_EQ(services.calls, test.calls);
    EXPECT_EQ(startupInfo().frameCount, 1);
  }
}

// A checkpoint that failed while another prompt waits for its answer is
// told by the first tick after that prompt closes, once.
TEST_F(PromptTickTest, AHeldCheckpointFailureIsToldByTheFirstTickWithNoPromptOpen) {
  holdCheckpointFailure("SecureData.sav: No space left on device");
  promptState().open = 1;
  promptState().kind = kPromptEndTurn;
  runTick(0);
  // The held failure must not replace the prompt still waiting for its answer.
  EXPECT_EQ(promptState().kind, kPromptEndTurn);

  promptState().open = 0;
  runTick(0);
  EXPECT_TRUE(isPromptOpen());
  EXPECT_EQ(promptState().kind, kPromptEmailFileError);
  EXPECT_EQ(getEmailFileErrorText(0), "Play By Email Checkpoint Failure [10]");
  EXPECT_EQ(getEmailFileErrorText(1), "SecureData.sav: No space left on device");

  // Closed by hand again: a failure still held would reopen the prompt on this third tick.
  promptState().open = 0;
  promptState().kind = 0;
  runTick(0);
  EXPECT_FALSE(isPromptOpen());
  // Cleared here so that the error code does not outlast the test.
  setEmailFileErrorCode(0);
}

}  // namespace
}  // namespace vostrel
