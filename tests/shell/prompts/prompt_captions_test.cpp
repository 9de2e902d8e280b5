/*
 * Checks the two button captions that setPromptKind() stores in the prompt state for an e-mail
 * start reason, together with the pending kind and the value.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "shell/prompts/prompt.h"
#include "shell/prompts/prompt_test_fixture.h"

namespace vostrel::test {
namespace prompt_captions_test {
namespace {

using Captions = std::array<std::string, 2>;

TEST(PromptCaptionsTest, EachEmailStartReasonNamesItsButtons) {
  const struct {
    int16_t reason;
    bool plainTurnFile;
    Captions captions;
  } cases[] = {
      {1, true, {"Observe", "Ok"}},
      {1, false, {"", "Ok"}},
      {2, true, {"", "Ok"}},
      {5, false, {"Play Previous", "Cancel"}},
      {7, false, {"Do Cancel It", "Resume"}},
      {8, true, {"", "Ok"}},
      {16, false, {"Proceed", "Back"}},
  };
  PromptAnswerRecorder answers;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.reason);
    resetPromptState();
    // Must be set before setPromptKind(), which chooses the captions: with reason 1 a plain turn
    // file adds "Observe" in front of "Ok".
    answers.plainTurnFile = test.plainTurnFile;
    setPromptKind(test.reason, 3);
    EXPECT_EQ(promptState().captions, test.captions);
    EXPECT_EQ(getPendingPromptKind(), test.reason);
    EXPECT_EQ(promptState().value, 3);
  }
  resetPromptState();
}

}  // namespace
}  // namespace prompt_captions_test
}  // namespace vostrel::test
