/*
 * Drives the prompt through the pointer events a player would cause and checks what it draws, when
 * a button counts as answered and what each answer sets off. Most tests start the graphics with
 * startPrompt, open a prompt, send events through the fixture and then read either the work
 * picture's pixels or the lists kept by the recorders. The prompt state, the game settings and the
 * screen state are globals, so tests that run several cases set them again for each case. Text too
 * wide for the prompt is checked through the lines it is split into, not through pixels.
 */
#include "shell/prompts/prompt.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "prompt_test_fixture.h"
#include "rules/computer_opponent_services.h"
#include "rules/game_panel_services.h"
#include "shell/prompts/prompt_buttons.h"
#include "shell/prompts/prompt_lines.h"
#include "ui/control_table/control_record.h"
#include "ui/screen/screen_controls/control_drawing.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

// Put in the e-mail game word before an answer, so that an answer which clears the word to 0 can
// be told from one that leaves it alone.
constexpr int16_t kEmailWordSet = 1;

// Returns a reference into the game settings, so the tests both set the word and read it back
// through this.
int16_t& emailGameWord() { return gameSettings().playModeWords[kPlayModeEmailGame]; }

using PromptTest = PromptGraphicsTest;

// The display mode to start in and the prompt's expected top left corner there.
struct PlacementCase {
  int32_t displayMode;
  int16_t x;
  int16_t y;
};

class PromptPlacementTest : public PromptGraphicsTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PromptPlacementTest, ThePromptIsCentredOnTheScreen) {
  ASSERT_TRUE(startPrompt(GetParam().displayMode));
  paintWorkPicture();
  // Copied before the prompt opens, to compare the pixels just outside it afterwards.
  const std::vector<uint16_t> before = workPixels();
  showPrompt(nullptr, kPromptExitGame);
  const PromptState& state = promptState();
  EXPECT_EQ(state.x, GetParam().x);
  EXPECT_EQ(state.y, GetParam().y);
  EXPECT_EQ(workPixel(state.x + 4, state.y + 4), pixel(kPromptBackgroundRgb));
  // The prompt is 619 x 298, so its last pixel is at 618,297 and this one lies 4 in from that
  // corner, as the one above lies 4 in from the first.
  EXPECT_EQ(workPixel(state.x + 614, state.y + 293), pixel(kPromptBackgroundRgb));
  const auto width = static_cast<size_t>(graphics_.qvgsGetScreenWidth());
  // The copy is one run of rows, so a pixel's index is row times width plus column. These two
  // pixels touch the prompt's corners from outside and must keep their painted values.
  EXPECT_EQ(workPixel(state.x - 1, state.y - 1), before[(state.y - 1) * width + state.x - 1]);
  EXPECT_EQ(workPixel(state.x + 619, state.y + 298), before[(state.y + 298) * width + state.x + 619]);
}

// Half the space left over, rounded down: (1024 - 619) / 2 gives 202 and (768 - 298) / 2 gives
// 235; in the larger layout (1280 - 619) / 2 gives 330 and (1024 - 298) / 2 gives 363.
INSTANTIATE_TEST_SUITE_P(Layouts, PromptPlacementTest,
                         ::testing::Values(PlacementCase{kLayout1024x768Mode, 202, 235},
                                           PlacementCase{kLayout1280x1024Mode, 330, 363}));

TEST_F(PromptTest, NoPutsBackTheScreenUnderThePrompt) {
  ASSERT_TRUE(startPrompt());
  paintWorkPicture();
  const std::vector<uint16_t> before = workPixels();
  emailGameWord() = kEmailWordSet;
  showPrompt("Disk full", kPromptExitGame);
  // Without this a prompt that drew nothing would pass the comparison after closing.
  ASSERT_NE(workPixels(), before);
  click(1);
  EXPECT_FALSE(isPromptOpen());
  EXPECT_EQ(workPixels(), before);
  EXPECT_EQ(emailGameWord(), kEmailWordSet);
  EXPECT_FALSE(quitRequested());
}

// A screen that opens a prompt while it is first drawn draws its controls
// after the prompt saved the ground under it: closing the prompt puts that
// ground back and the controls over it again, whole.
TEST_F(PromptTest, ClosingPutsTheScreensControlsBackOverTheGround) {
  ASSERT_TRUE(startPrompt());
  char caption[] = "Play the battle";
  ControlRecord table[] = {{.kind = kControlStaticText, .id = 7, .x = 300, .y = 300, .w = 200, .h = 20,
                            .caption = caption},
                           {.kind = kControlTableEnd}};
  screenState() = ScreenState{};
  screenState().table = table;
  paintWorkPicture();
  drawControl(table[0], true);
  // The picture expected at the end: the ground with the control drawn over it. The ground is then
  // painted afresh, so that the prompt opens over a screen still without its control.
  const std::vector<uint16_t> withControl = workPixels();
  paintWorkPicture();
  const std::vector<uint16_t> ground = workPixels();
  ASSERT_NE(withControl, ground);

  showPrompt(nullptr, kPromptExitGame);
  // The control lies wholly inside the prompt's area, so this draws over the open prompt, and
  // putting back the saved ground alone would lose it.
  drawControl(table[0], true);
  closePrompt();
  EXPECT_EQ(workPixels(), withControl);
  // The table is a local array, so the screen state must let go of it before the test returns.
  screenState() = ScreenState{};
}

TEST_F(PromptTest, OnlyAReleaseOnTheButtonAnswers) {
  // A pixel of the first button below its caption: 2 pressed, 1 hovered, 0 normal.
  const auto firstButtonLook = [this] {
    // The state is read anew on each call because every case opens another prompt. The spot is 40
    // rows down a button 44 high, and a colour that is neither the pressed nor the hovered one
    // counts as normal.
    const PromptState& state = promptState();
    const uint16_t seen = workPixel(state.x + 86 + 2, state.y + 220 + 40);
    return seen == pixel(kFrameRowRgb[2]) ? 2u : seen == pixel(kFrameRowRgb[1]) ? 1u : 0u;
  };
  ASSERT_TRUE(startPrompt());
  constexpr int kOff = -1;
  struct Step {
    int32_t type;
    int at;         // the button pointed at, or kOff
    uint32_t look;  // of the first button after the step: 0 normal, 1 hovered, 2 pressed
  };
  // A press is remembered while the pointer is away: coming back shows the button pressed again,
  // and a release there answers. A release with no press before it answers too, if the pointer is
  // on the button. A press begun on the other button blocks the first one, which stays normal
  // until the release and only then looks hovered.
  const struct {
    const char* name;
    std::vector<Step> steps;
    bool answered;
  } cases[] = {
      {"released elsewhere",
       {{kEventMove, 0, 1}, {kEventLeftDown, 0, 2}, {kEventMove, kOff, 0}, {kEventLeftUp, kOff, 0}},
       false},
      {"moved back before the release",
       {{kEventMove, 0, 1}, {kEventLeftDown, 0, 2}, {kEventMove, kOff, 0}, {kEventMove, 0, 2},
        {kEventLeftUp, 0, 0}},
       true},
      {"straight from the other button", {{kEventMove, 1, 0}, {kEventMove, 0, 1}, {kEventLeftUp, 0, 0}}, true},
      {"pressed on the other button", {{kEventMove, 1, 0}, {kEventLeftDown, 1, 0}, {kEventMove, 0, 0},
                                        {kEventLeftUp, 0, 1}},
       false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    answers_.calls.clear();
    resetPromptState();
    showEndTurnPrompt(kPromptEndTurn);
    for (const Step& step : test.steps) {
      const PromptState& state = promptState();
      // The point for kOff is inside the prompt but above both buttons, which begin 220 rows down.
      const auto [x, y] = step.at == kOff ? std::pair{state.x + 20, state.y + 150} : buttonCentre(step.at);
      send(step.type, x, y);
      // A step that answers closes the prompt, so the look given for that last step isn't
      // compared.
      if (isPromptOpen()) {
        EXPECT_EQ(firstButtonLook(), step.look) << step.type;
      }
    }
    EXPECT_EQ(answers_.calls, test.answered ? std::vector<std::string>{"end turn"} : std::vector<std::string>{});
    EXPECT_EQ(isPromptOpen(), !test.answered);
  }
}

TEST_F(PromptTest, TheEndTurnPromptDrawsItsLinesWhereTheyBelong) {
  ASSERT_TRUE(startPrompt());
  // Whether any text lies in the first rows of a line at that offset.
  const auto inkAt = [this](int16_t offset) {
    const PromptState& state = promptState();
    for (int32_t y = state.y + offset; y < state.y + offset + 3; ++y) {
      for (int32_t x = state.x + 20; x < state.x + 600; ++x) {
        if (workPixel(x, y) != pixel(kPromptBackgroundRgb)) return true;
      }
    }
    return false;
  };
  // With nothing undone a single line stands at 50. An unplaced interdiction, reported by the
  // recorder, moves the text to two lines at 30 and 90 and leaves 50 empty, so each case also
  // proves the other's layout absent.
  const struct {
    const char* name;
    bool interdictionUnplaced;
    std::vector<int16_t> inked;
    std::vector<int16_t> clear;
  } cases[] = {
      {"nothing undone", false, {50}, {30, 90}},
      {"one warning", true, {30, 90}, {50}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    answers_.interdictionUnplaced = test.interdictionUnplaced;
    showEndTurnPrompt(kPromptEndTurn);
    for (const int16_t offset : test.inked) EXPECT_TRUE(inkAt(offset)) << offset;
    for (const int16_t offset : test.clear) EXPECT_FALSE(inkAt(offset)) << offset;
    closePrompt();
  }
}

TEST_F(PromptTest, AnEmailStartErrorWithoutAFirstCaptionOffersOnlyOk) {
  ASSERT_TRUE(startPrompt());
  setPromptKind(2, 0);
  EXPECT_EQ(getPendingPromptKind(), 2);
  showPendingEmailError();
  // Showing the error uses up the pending kind, so it can't be shown a second time.
  EXPECT_EQ(getPendingPromptKind(), 0);
  const PromptState& state = promptState();
  // The same spot in each button's place: plain background where the first would stand, something
  // drawn where the second does.
  EXPECT_EQ(workPixel(state.x + 86 + 2, state.y + 220 + 40), pixel(kPromptBackgroundRgb));
  EXPECT_NE(workPixel(state.x + 366 + 2, state.y + 220 + 40), pixel(kPromptBackgroundRgb));

  click(0);
  EXPECT_TRUE(isPromptOpen());
  // The missing button can't be pointed at either: -1 means that no button is hovered.
  EXPECT_EQ(promptState().hovered, -1);
  click(1);
  EXPECT_FALSE(isPromptOpen());
  EXPECT_TRUE(answers_.calls.empty());
  EXPECT_EQ(frontEnd_.promptPendingFlags, std::vector<int16_t>{0});
}

TEST_F(PromptTest, AMessageOffersOnlyOkWhichClosesItAndAnswersNothing) {
  ASSERT_TRUE(startPrompt());
  gameSettings().playModeWords[kPlayModeEmailGame] = kEmailWordSet;
  showMessagePrompt("Cannot Open Scenario", "Scenarios\\Brenndorf\\newunits.tev: cannot be read whole");
  const PromptState& state = promptState();
  EXPECT_EQ(workPixel(state.x + 86 + 2, state.y + 220 + 40), pixel(kPromptBackgroundRgb));
  EXPECT_NE(workPixel(state.x + 366 + 2, state.y + 220 + 40), pixel(kPromptBackgroundRgb));
  click(0);
  EXPECT_TRUE(isPromptOpen());
  click(1);
  EXPECT_FALSE(isPromptOpen());
  EXPECT_TRUE(answers_.calls.empty());
  EXPECT_TRUE(screen_.requestedScreens.empty());
  EXPECT_EQ(emailGameWord(), kEmailWordSet);
}

// A line cut to the prompt's width: "..." and the end of the text, where the
// file's name is.
void expectCutKeepingItsEnd(GraphicsSystem& graphics, const PromptLine& line, std::string_view end) {
  EXPECT_EQ(line.text.substr(0, 3), "...");
  EXPECT_TRUE(line.text.ends_with(end)) << line.text;
  int16_t width = 0;
  ASSERT_TRUE(graphics.qvgsMeasureBitmapText(line.text.c_str(), 4, &width, nullptr));
  // 619 is the prompt's full width; the line is measured in the font passed as 4.
  EXPECT_LE(width, 619);
}

TEST_F(PromptTest, AMessagePathTooWideForThePromptKeepsItsEnd) {
  ASSERT_TRUE(startPrompt());
  const std::string longPath = std::string(300, 'x') + "\\stringData.tev";
  showMessagePrompt("Save Failed", longPath + ": No space left on device");
  // The path and the reason become separate lines, without the colon between them, so only the
  // path has to be cut.
  const std::vector<PromptLine> lines = promptLines(promptState(), longPath + ": No space left on device", {});
  ASSERT_EQ(lines.size(), 4u);
  expectCutKeepingItsEnd(graphics_, lines[2], "\\stringData.tev");
  EXPECT_EQ(lines[3].text, "No space left on device");
}

// A checkpoint's cause names the file it could not write: a path too wide
// keeps its end, where the file and the reason are.
TEST_F(PromptTest, AnEmailErrorCauseTooWideForThePromptKeepsItsEnd) {
  ASSERT_TRUE(startPrompt());
  answers_.errorCause = "/" + std::string(300, 'x') + "/vostrel/registry: No space left on device";
  showPrompt(nullptr, kPromptEmailFileError);
  const std::vector<PromptLine> lines = promptLines(promptState(), "", {});
  ASSERT_EQ(lines.size(), 5u);
  // Unlike a message's text, the cause stays on one line with its reason, so the cut must spare
  // both the file and the reason.
  expectCutKeepingItsEnd(graphics_, lines[3], "/vostrel/registry: No space left on device");
  EXPECT_EQ(lines[4].text, "Do you wish to exit the Game?");
}

// The computer opponent and the panels, as the end of a computer turn uses them.
struct ComputerTurnRecorders {
  ScriptedComputerOpponent computer;
  RecordingGamePanels panels;
};

TEST_F(PromptTest, EachAnswerDoesWhatItsPromptAsks) {
  ASSERT_TRUE(startPrompt());
  // Each row opens a prompt, clicks button 0 or 1 and lists the recorder's calls in order, the
  // screens asked for and the e-mail word left behind. Only abandoning and ending the computer's
  // turn clear that word.
  const struct {
    const char* name;
    std::function<void()> open;
    int button;
    std::vector<std::string> calls;
    std::vector<int32_t> screens;
    int16_t emailWordAfter;
  } cases[] = {
      {"abandon, yes", [] { showEndTurnPrompt(kPromptAbandonScenario); }, 0, {}, {1}, 0},
      {"abandon, no", [] { showEndTurnPrompt(kPromptAbandonScenario); }, 1, {}, {}, kEmailWordSet},
      {"end turn, yes", [] { showEndTurnPrompt(kPromptEndTurn); }, 0, {"end turn"}, {}, kEmailWordSet},
      {"refit all, yes", [] { showEndTurnPrompt(kPromptRefitAll); }, 0, {}, {}, kEmailWordSet},
      {"end computer turn, yes", [] { showPrompt(nullptr, kPromptEndComputerTurn); }, 0, {}, {2}, 0},
      {"e-mail file error, no", [] { showPrompt(nullptr, kPromptEmailFileError); }, 1, {}, {}, kEmailWordSet},
      {"areas of operation, back",
       [] {
         setPromptKind(16, 0);
         showPrompt(nullptr, kPromptAreasOfOperation);
       },
       1, {}, {101}, kEmailWordSet},
      {"observe the received game",
       [] {
         setPromptKind(1, 4);
         showPendingEmailError();
       },
       0, {"skip secure check", "lock orders", "open received game"}, {}, kEmailWordSet},
      {"play the previous game",
       [] {
         setPromptKind(5, 0);
         showPendingEmailError();
       },
       0, {"load secure game"}, {}, kEmailWordSet},
      {"cancel the game's security",
       [] {
         setPromptKind(7, 0);
         showPendingEmailError();
       },
       0, {"unlock orders", "close secure game"}, {}, kEmailWordSet},
      {"keep the game's security",
       [] {
         setPromptKind(7, 0);
         showPendingEmailError();
       },
       1, {}, {}, kEmailWordSet},
  };
  answers_.plainTurnFile = true;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Built anew for each row, so the turn ends and panel steps of one row can't be counted in the
    // next.
    ComputerTurnRecorders computerTurn;
    answers_.calls.clear();
    screen_.requestedScreens.clear();
    frontEnd_.promptPendingFlags.clear();
    emailGameWord() = kEmailWordSet;
    test.open();
    click(test.button);
    EXPECT_FALSE(isPromptOpen());
    EXPECT_EQ(answers_.calls, test.calls);
    EXPECT_EQ(screen_.requestedScreens, test.screens);
    EXPECT_EQ(emailGameWord(), test.emailWordAfter);
    // Whichever button was clicked, the front end is told exactly once, with 0.
    EXPECT_EQ(frontEnd_.promptPendingFlags, std::vector<int16_t>{0});
    // Screen 2 is asked for in one row only, so it also marks the row where a computer turn end
    // and a panel step are expected; elsewhere both lists must stay empty.
    const bool endsComputerTurn = test.screens == std::vector<int32_t>{2};
    using TurnEnds = std::vector<std::pair<int16_t, int16_t>>;
    const TurnEnds turnEnds = endsComputerTurn ? TurnEnds{{0, 0}} : TurnEnds{};
    EXPECT_EQ(computerTurn.computer.computerTurnEnds, turnEnds);
    EXPECT_EQ(computerTurn.panels.screenSteps,
              endsComputerTurn ? std::vector<std::string>{"screen mode 1"} : std::vector<std::string>{});
  }
}

TEST_F(PromptTest, TheAreasOfOperationPromptLeavesNoReasonPending) {
  ASSERT_TRUE(startPrompt());
  setPromptKind(16, 0);
  showPrompt(nullptr, kPromptAreasOfOperation);
  // The open prompt has taken up the reason by now, yet its first button must still read
  // "Proceed".
  EXPECT_EQ(getPendingPromptKind(), 0);
  EXPECT_EQ(promptButtonCaption(promptState(), 0), "Proceed");
}

}  // namespace
}  // namespace vostrel::test
