/*
 * Compares the text lines promptLines() builds with expected lists, each line having its vertical
 * offset, its text and whether it is grey. The prompt's kind selects the set of lines; the reason,
 * value, title, message and undone work passed in fill the numbers and words and decide which
 * lines appear. The helpers build the states and the lines that are not grey, and several tests
 * put a fixed heading in front of the part that varies. No screen is needed, as nothing is drawn.
 */
#include "shell/prompts/prompt_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prompt_test_fixture.h"
#include "shell/prompts/prompt.h"

namespace vostrel {
namespace {

// Sets the kind alone, so it serves the refit-all prompt of kind 30 as well as the end-turn
// question of kind 3.
PromptState endTurnState(int16_t kind) {
  PromptState state;
  state.kind = kind;
  return state;
}

// Kind 3 is also the end-turn question; here the dialog is set to 3 as well and a reason is given,
// and the result is the e-mail lines.
PromptState emailStartState(int16_t reason, int16_t value) {
  PromptState state;
  state.kind = 3;
  state.dialog = 3;
  state.reason = reason;
  state.value = value;
  return state;
}

// Takes the list by value so that the texts can be moved out of it. The false marks a line as not
// grey.
std::vector<PromptLine> olive(std::vector<std::pair<int16_t, std::string>> lines) {
  std::vector<PromptLine> result;
  for (auto& [offset, text] : lines) result.push_back({offset, std::move(text), false});
  return result;
}

// Warnings start at 30 and stand 40 apart, in a fixed order. The question follows 60 below the
// last of two (70 + 60 = 130) but 40 below the last of four (150 + 40 = 190). Units to refit and
// to entrench share one warning, so five kinds of undone work give four lines.
TEST(PromptLinesTest, TheEndTurnQuestionFollowsTheWarnings) {
  const struct {
    const char* name;
    UndoneWork work;
    std::vector<PromptLine> lines;
  } cases[] = {
      {"nothing undone", {}, olive({{50, "Do you wish to end this turn?"}})},
      {"two warnings",
       {.bombardmentUnplaced = true, .unitsWithoutOmaOrders = 1},
       olive({{30, "*** Some Bombardment Panel items are not placed ***"},
              {70, "*** 1 Unit without orders in OMA screen ***"},
              {130, "Do you wish to end this turn?"}})},
      {"four warnings",
       {.interdictionUnplaced = true,
        .bombardmentUnplaced = true,
        .unitsWithoutOmaOrders = 3,
        .unitsToRefit = 2,
        .unitsToEntrench = 1},
       olive({{30, "*** Some interdiction panel items not placed ***"},
              {70, "*** Some Bombardment Panel items are not placed ***"},
              {110, "*** 3 Units without orders in OMA screen ***"},
              {150, "*** 2 Units can refit and 1 Unit can entrench ***"},
              {190, "Do you wish to end this turn?"}})},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(promptLines(endTurnState(3), "", test.work), test.lines);
  }
}

// The message is split at its last colon and space: "a: b: c" becomes "a: b" at 80 and "c" at 120,
// so a file name may hold a colon itself. Without that separator the whole message stays on one
// line at 80.
TEST(PromptLinesTest, AMessageShowsItsTitleThenTheFileAndTheReasonApart) {
  PromptState state;
  state.kind = kPromptMessage;
  state.title = "Save Failed";
  const std::vector<PromptLine> heading = {{20, "[ Save Failed ]", true}, {35, "---------------------------", true}};
  const struct {
    const char* message;
    std::vector<PromptLine> body;
  } cases[] = {
      {"Scenarios\\B\\unit.tev: No space left on device",
       olive({{80, "Scenarios\\B\\unit.tev"}, {120, "No space left on device"}})},
      {"a: b: c", olive({{80, "a: b"}, {120, "c"}})},
      {"No scenario here", olive({{80, "No scenario here"}})},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.message);
    std::vector<PromptLine> expected = heading;
    expected.insert(expected.end(), test.body.begin(), test.body.end());
    EXPECT_EQ(promptLines(state, test.message, {}), expected);
  }
}

// Both counts go into a single warning, so the question stays at 30 + 60 = 90 in all these cases.
// A count of 0 drops its half of the sentence, and the singular is chosen for each count
// separately.
TEST(PromptLinesTest, TheRefitWarningCountsUnits) {
  const struct {
    int16_t refits;
    int16_t entrenchments;
    const char* warning;
  } cases[] = {
      {1, 0, "*** 1 Unit can refit ***"},
      {2, 0, "*** 2 Units can refit ***"},
      {0, 1, "*** 1 Unit can entrench ***"},
      {1, 2, "*** 1 Unit can refit and 2 Units can entrench ***"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.warning);
    const UndoneWork work{.unitsToRefit = test.refits, .unitsToEntrench = test.entrenchments};
    EXPECT_EQ(promptLines(endTurnState(3), "", work),
              olive({{30, test.warning}, {90, "Do you wish to end this turn?"}}));
  }
}

// This heading is not grey, unlike the ones for messages and e-mail. A refit count of 0 still gets
// its line, as "No Unit", while with the entrench switch off the count of 2 gives way to the
// notice about the option.
TEST(PromptLinesTest, TheRefitAllPromptNamesTheCountsOrTheSwitch) {
  const std::vector<PromptLine> heading = {{20, "[ Refit All Units ]", false},
                                           {35, "---------------------------", false}};
  const struct {
    const char* name;
    UndoneWork work;
    std::string refitLine;
    std::string entrenchLine;
  } cases[] = {
      {"one unit, switch on",
       {.unitsToRefit = 1, .unitsToEntrench = 2, .entrenchAllOn = true},
       "1 Unit can refit, regaining steps, speeding turn replacements,",
       "2 Units can entrench"},
      {"none, switch off",
       {.unitsToEntrench = 2},
       "No Unit can refit, regaining steps, speeding turn replacements,",
       "[ Entrench All Option is Off ]"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    std::vector<PromptLine> expected = heading;
    // The temporary list lives until the loop ends, so referring to its elements is fine.
    for (PromptLine& line : olive({{65, test.refitLine},
                                   {95, "getting additional bullets from their HQ's then entrenching."},
                                   {125, test.entrenchLine},
                                   {155, "Do you wish to continue?"}})) {
      expected.push_back(line);
    }
    EXPECT_EQ(promptLines(endTurnState(30), "", test.work), expected);
  }
}

// The value's meaning depends on the reason: for 1 it is the turn expected, for 3 the side (1
// Axis, 2 Allied), for 6 who has the later version (15 you, 16 the opponent). Reason 15 has a lone
// line at 110 instead of 70, and reason 9 leaves the heading by itself.
TEST(PromptLinesTest, AnEmailStartReasonGivesItsLinesUnderTheGreyHeading) {
  const struct {
    int16_t reason;
    int16_t value;
    std::vector<PromptLine> lines;
  } cases[] = {
      {1, 7, olive({{70, "Not current turn"}, {110, "Expecting turn 7"}})},
      {3, 1, olive({{70, "Not your email file"}, {110, "Please play Axis turns"}})},
      {3, 2, olive({{70, "Not your email file"}, {110, "Please play Allied turns"}})},
      {6, 15, olive({{70, "Different Versions are being used"}, {110, "You have a later Version"}})},
      {6, 16, olive({{70, "Different Versions are being used"}, {110, "Your Opponent has a later Version"}})},
      {15, 0, olive({{110, "A PBEM error has occured"}})},
      {2, 0, olive({{70, "Game must be played"}, {110, "on registered machine"}})},
      {8, 3, olive({{70, "Game Not Registered on this machine"}})},
      {9, 0, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.reason);
    std::vector<PromptLine> expected = {{20, "[ Cannot Start Email Game ]", true},
                                        {35, "---------------------------", true}};
    expected.insert(expected.end(), test.lines.begin(), test.lines.end());
    EXPECT_EQ(promptLines(emailStartState(test.reason, test.value), "", {}), expected);
  }
}

// An error takes the line at 20 and pushes the question from 30 down to 50.
TEST(PromptLinesTest, TheExitPromptShowsItsErrorAboveTheQuestion) {
  PromptState state;
  state.kind = 0;
  EXPECT_EQ(promptLines(state, "", {}), olive({{30, "Do you wish to exit the game?"}}));
  EXPECT_EQ(promptLines(state, "No disk", {}),
            olive({{20, "Error: No disk"}, {50, "Do you wish to exit the game?"}}));
}

// The recorder must be alive when promptLines() runs, because "Bad file" and "Cut short" are its
// answers and appear nowhere in the state.
TEST(PromptLinesTest, TheEmailFileErrorAsksToExit) {
  // Its middle lines come from the e-mail games.
  const test::PromptAnswerRecorder email;
  PromptState state;
  state.kind = 4;
  state.dialog = 4;
  std::vector<PromptLine> expected = {{20, "[ Play By Email Error ]", true},
                                      {35, "---------------------------", true}};
  for (PromptLine& line : olive({{65, "Bad file"}, {95, "Cut short"}, {125, "Do you wish to exit the Game?"}})) {
    expected.push_back(line);
  }
  EXPECT_EQ(promptLines(state, "", {}), expected);
}

}  // namespace
}  // namespace vostrel
