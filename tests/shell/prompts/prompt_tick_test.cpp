#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/map/movement/stack_move_fixture.h"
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
    services.calls.clear();
    startupInfo().frameCount = 0;
    promptState().open = test.open;
    runTick(0);
    EXPECT_EQ(services.calls, test.calls);
    EXPECT_EQ(startupInfo().frameCount, 1);
  }
}

}  // namespace
}  // namespace vostrel
