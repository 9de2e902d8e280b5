/*
 * Drives the screen dispatcher with numbered pointer events and checks what comes out: commands in
 * a shared callback log, calls recorded by the harness's map, prompts, editor and front end, and
 * fields of the global screen state. Each test opens a table of controls, sends events in order
 * and reads the results. The log outlives a case, so loops whose cases log commands reset it
 * before the next screen opens. Tests of dirty areas present a frame before polling, so that older
 * areas are not counted.
 */
#include "ui/screen/screen_dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch_fixture.h"
#include "screen_graphics_fixture.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel::test {
namespace {

// Two buttons side by side: A covers x 100 to 140, B 141 to 181, both y 100
// to 120; (300, 300) is empty.
constexpr int16_t kButtonA = 12;
constexpr int16_t kButtonB = 13;

// One raw event: type 10 is a move, 11 and 12 the left press and release, 13 and 14 the right
// ones. Types 1 and 2 are the press and release of a click on no panel control.
struct PointerStep {
  int32_t type;
  int32_t x;
  int32_t y;
};

constexpr PointerStep kMoveOntoA{10, 110, 110};
constexpr PointerStep kMoveOntoB{10, 160, 110};
constexpr PointerStep kMoveAway{10, 300, 300};

class ScreenDispatchTest : public ::testing::Test {
protected:
  void openButtons(int16_t stateOfA = 0) {
    screen_.open({screenControl(kControlPictureButton, kButtonA, 100, 100, 40, 20, stateOfA),
                  screenControl(kControlPictureButton, kButtonB, 141, 100, 40, 20)});
  }

  void run(const std::vector<PointerStep>& steps, int32_t flags = 0) {
    for (const PointerStep& step : steps) screen_.send(step.type, step.x, step.y, flags);
  }

  ScreenHarness screen_;
};

// A press holds its button. With A held, a release over B still fires A, while one on empty space
// fires nothing. With nothing held, a hover gained by a move is enough: press on empty space, move
// onto B, release fires B, but without the move nothing fires. A right press also spoils a left
// release that follows before the right release.
TEST_F(ScreenDispatchTest, ACommandFiresOnTheReleaseOverTheHoveredEnabledButton) {
  const struct {
    std::string name;
    int16_t stateOfA;
    std::vector<PointerStep> steps;
    std::vector<int16_t> fired;
  } cases[] = {
      {"click on A", 0, {kMoveOntoA, {11, 110, 110}, {12, 110, 110}}, {kButtonA}},
      {"press A, move off, release", 0, {kMoveOntoA, {11, 110, 110}, kMoveAway, {12, 300, 300}}, {}},
      {"press A, move off and back, release",
       0,
       {kMoveOntoA, {11, 110, 110}, kMoveAway, kMoveOntoA, {12, 110, 110}},
       {kButtonA}},
      {"press A, move onto B, release", 0, {kMoveOntoA, {11, 110, 110}, kMoveOntoB, {12, 160, 110}}, {kButtonA}},
      {"press on empty space, move onto B, release", 0, {kMoveAway, {11, 300, 300}, kMoveOntoB, {12, 160, 110}},
       {kButtonB}},
      {"the press and release of a click on no panel control", 0, {kMoveOntoA, {1, 110, 110}, {2, 110, 110}},
       {kButtonA}},
      {"right click", 0, {kMoveOntoA, {13, 110, 110}, {14, 110, 110}}, {}},
      {"right press, left release", 0, {kMoveOntoA, {13, 110, 110}, {12, 110, 110}}, {}},
      {"right click, then left click", 0, {kMoveOntoA, {13, 110, 110}, {14, 110, 110}, {11, 110, 110}, {12, 110, 110}},
       {kButtonA}},
      {"click on a disabled button", 1, {kMoveOntoA, {11, 110, 110}, {12, 110, 110}}, {}},
      {"click on a selected button", 3, {kMoveOntoA, {11, 110, 110}, {12, 110, 110}}, {}},
      // The pointer may rest where a screen opens, on the button the last
      // screen had there: the click comes with no move before it.
      {"click on A with no move before it", 0, {{11, 110, 110}, {12, 110, 110}}, {kButtonA}},
      {"click on B with no move before it", 0, {{11, 160, 110}, {12, 160, 110}}, {kButtonB}},
      {"press A, release on empty space with no move between", 0, {{11, 110, 110}, {12, 300, 300}}, {}},
      {"press A, release on B with no move between", 0, {{11, 110, 110}, {12, 160, 110}}, {kButtonA}},
      {"press on empty space, release on B with no move between", 0, {{11, 300, 300}, {12, 160, 110}}, {}},
      {"click on a disabled button with no move before it", 1, {{11, 110, 110}, {12, 110, 110}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    screenCallbackLog() = ScreenCallbackLog{};
    openButtons(c.stateOfA);
    run(c.steps);
    EXPECT_EQ(screen_.commandIds(), c.fired);
    EXPECT_EQ(screenState().pressedIndex, -1);
  }
}

// The low two flag bits carry the look, pressedIndex the hold. They part when the pointer leaves:
// the bits are cleared while pressedIndex stays 0, which is A's index and not a mark for none;
// with nothing held it is -1.
TEST_F(ScreenDispatchTest, MovingOffThePressedButtonDropsItsLookAndComingBackRestoresIt) {
  openButtons();
  const ControlRecord& a = screen_.control(0);
  run({kMoveOntoA, {11, 110, 110}});
  EXPECT_EQ(a.flags & 0x0003, 0x0003);
  run({kMoveAway});
  EXPECT_EQ(a.flags & 0x0003, 0);
  EXPECT_EQ(screenState().pressedIndex, 0);
  run({kMoveOntoA});
  EXPECT_EQ(a.flags & 0x0003, 0x0003);
  // B cannot take the hover from the pressed A.
  run({kMoveOntoB});
  // The pointer is on B at (160, 110), yet A keeps its full pressed look, unlike at (300, 300).
  // This matches the click cases above, where a release over B fires A.
  EXPECT_EQ(a.flags & 0x0003, 0x0003);
  EXPECT_EQ(screen_.control(1).flags & 0x0003, 0);
}

TEST_F(ScreenDispatchTest, TheCommandHearsCtrlAsModifierFour) {
  openButtons();
  // Flag 0x04 reaches the command as modifier 4; the second click, with 0x08, arrives as 0, so the
  // flags are not simply passed on.
  run({kMoveOntoA, {11, 110, 110}, {12, 110, 110}}, 0x04);
  run({kMoveOntoA, {11, 110, 110}, {12, 110, 110}}, 0x08);
  const std::vector<std::pair<int16_t, int16_t>> expected{{kButtonA, 4}, {kButtonA, 0}};
  EXPECT_EQ(screenCallbackLog().commands, expected);
}

TEST_F(ScreenDispatchTest, WithNoScreenOpenEveryEventAnswersZeroAndChangesNothing) {
  openButtons();
  // Closing comes after opening, so the controls are still in the table. The held press, drag,
  // shown map and open prompt set below would each leave a trace if the dispatcher acted on them
  // before checking for an open screen.
  screenState().active = 0;
  screenState().pressedIndex = 1;
  screenState().mapDrag = 1;
  screen_.mapView.mapShown = 1;
  screen_.mapScreen.mainScreenCurrent = true;
  screen_.prompts.open = true;
  screen_.prompts.answer = 7;
  for (const int32_t type : {0, 1, 2, 5, 9, 10, 11, 12, 13, 14, 20, 21}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(screen_.send(type, 110, 110, 0x10), 0);
    EXPECT_EQ(screen_.send(type, 110, 110), 0);
  }
  EXPECT_TRUE(screenCallbackLog().commands.empty());
  EXPECT_TRUE(screen_.mapScreen.mapCalls.empty());
  EXPECT_TRUE(screen_.mapScreen.magnifierBegins.empty());
  EXPECT_TRUE(screen_.prompts.promptEvents.empty());
  EXPECT_EQ(screenState().pressedIndex, 1);
  EXPECT_EQ(screenState().mapDrag, 1);
  EXPECT_EQ(screen_.control(0).flags, 0);
}

TEST_F(ScreenDispatchTest, AnOpenPromptTakesEveryEventAndAnswersForTheDispatcher) {
  openButtons();
  screen_.prompts.open = true;
  // The dispatcher's own answers in these tests are 0 and 1, so a 7 can only have come from the
  // prompt.
  screen_.prompts.answer = 7;
  EXPECT_EQ(screen_.send(10, 110, 110), 7);
  EXPECT_EQ(screen_.send(11, 110, 110), 7);
  EXPECT_EQ(screen_.send(12, 110, 110), 7);
  EXPECT_EQ(screen_.prompts.promptEvents, (std::vector<int32_t>{10, 11, 12}));
  EXPECT_TRUE(screenCallbackLog().commands.empty());
  EXPECT_EQ(screen_.control(0).flags, 0);
}

TEST_F(ScreenDispatchTest, AReleaseClosesTheInformationPopupAndFiresNothing) {
  openButtons();
  run({kMoveOntoA, {11, 110, 110}});
  screen_.frontEnd.infoPopupOpen = true;
  EXPECT_EQ(screen_.send(12, 110, 110), 1);
  EXPECT_EQ(screen_.frontEnd.infoPopupCloses, 1);
  // The map still hears of the release, but with 0 as the first of its two type numbers, where an
  // ordinary release gives {12, 12, 0, 0}.
  EXPECT_EQ(screen_.mapScreen.mapCalls, (std::vector<MapPointerCall>{{0, 12, 0, 0}}));
  EXPECT_TRUE(screenCallbackLog().commands.empty());
  EXPECT_EQ(screenState().pressedIndex, -1);
}

// The state does not stop a right press as it stops a click: disabled (1) and selected (3) buttons
// still bring up their information popup, and a disabled list field still opens its menu. A hidden
// button (2) brings up nothing. The answer is 0 where a menu opens and 1 elsewhere.
TEST_F(ScreenDispatchTest, ARightPressActsOnTheControlUnderThePointerWhateverItsState) {
  PopupMenuItem items[] = {{.type = kPopupText, .id = 1, .text = "Alpha"}, {}};
  uint8_t value = 1;
  const struct {
    std::string name;
    ControlKind kind;
    int16_t state;
    int16_t result;
    std::vector<std::pair<int16_t, int16_t>> infoPopups;
    std::vector<MapPointerCall> mapCalls;
    bool menuOpen = false;
  } cases[] = {
      {"disabled picture button", kControlPictureButton, 1, 1, {{kButtonA, 2}}, {}},
      {"selected picture button", kControlPictureButton, 3, 1, {{kButtonA, 2}}, {}},
      {"command area", kControlCommandArea, 0, 1, {{kButtonA, 2}}, {}},
      {"hidden picture button", kControlPictureButton, 2, 1, {}, {}},
      {"captioned button", kControlCaptionedButton, 0, 1, {}, {}},
      {"pop-up list field", kControlPopupList, 0, 0, {}, {}, true},
      {"disabled pop-up list field", kControlPopupList, 1, 0, {}, {}, true},
      {"fixed pop-up list field", kControlFixedPopupList, 0, 0, {}, {}, true},
      {"map view", kControlMapView, 0, 1, {}, {{13, 13, 1, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    screen_.frontEnd.infoPopups.clear();
    screen_.mapScreen.mapCalls.clear();
    screen_.mapView.mapShown = 1;
    ControlRecord control = screenControl(c.kind, kButtonA, 100, 100, 40, 20, c.state);
    control.items = items;
    control.value = &value;
    screen_.open({control});
    // The point is the far corner of the control, 100 + 40 and 100 + 20, so both outer edges count
    // as inside.
    EXPECT_EQ(screen_.send(13, 140, 120), c.result);
    EXPECT_EQ(isPopupMenuOpen(), c.menuOpen);
    // An open menu would otherwise be carried into the next case, which may expect none.
    closePopupMenu(nullptr);
    EXPECT_EQ(screenState().rightPressed, 1);
    EXPECT_EQ(screen_.frontEnd.infoPopups, c.infoPopups);
    EXPECT_EQ(screen_.mapScreen.mapCalls, c.mapCalls);
    EXPECT_TRUE(screenCallbackLog().commands.empty());
  }
}

// The screen's callback hears the command first. Its answer 0 leaves the framework the ids it
// knows: 3 prompts for exit, 96 saves, 97 prompts for abandoning, while 12 does nothing. Answers 3
// and 4 redraw the screen once; after 1 or 9 even id 3 brings no prompt.
TEST_F(ScreenDispatchTest, TheScreensAnswerDecidesWhatTheFrameworkDoes) {
  const struct {
    std::string name;
    int16_t id;
    int16_t answer;
    int exitPrompts;
    int abandonPrompts;
    int saves;
    int draws;
  } cases[] = {
      {"exit left to the framework", 3, 0, 1, 0, 0, 0},
      {"exit handled by the screen", 3, 1, 0, 0, 0, 0},
      {"save left to the framework", 96, 0, 0, 0, 1, 0},
      {"abandon left to the framework", 97, 0, 0, 1, 0, 0},
      {"any other id left to the framework", 12, 0, 0, 0, 0, 0},
      {"screen changed much", 12, 3, 0, 0, 0, 1},
      {"screen changed much, too", 12, 4, 0, 0, 0, 1},
      {"screen closed", 3, 9, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    screen_.prompts = RecordingPrompts{};
    screen_.editor.saves = 0;
    screenCallbackLog() = ScreenCallbackLog{};
    // The answer lives in the log, so it has to be set after the reset, which would wipe it.
    screenCallbackLog().answer = c.answer;
    screen_.open({screenControl(kControlPictureButton, c.id, 100, 100, 40, 20)});
    run({kMoveOntoA, {11, 110, 110}, {12, 110, 110}});
    EXPECT_EQ(screen_.commandIds(), std::vector<int16_t>{c.id});
    EXPECT_EQ(screen_.prompts.exitPrompts, c.exitPrompts);
    EXPECT_EQ(screen_.prompts.abandonPrompts, c.abandonPrompts);
    EXPECT_EQ(screen_.editor.saves, c.saves);
    EXPECT_EQ(screenCallbackLog().draws, c.draws);
  }
}

TEST_F(ScreenDispatchTest, AReleaseOnAnEntryFieldStartsEditingItInsteadOfACommand) {
  char text[21] = "Entry";
  ControlRecord field = screenControl(kControlTextEntry, 10, 100, 100, 40, 20);
  field.caption = text;
  field.maxLength = 20;
  screen_.open({field});
  run({kMoveOntoA, {11, 110, 110}, {12, 110, 110}});
  // Asks about the record in the harness's table, since the local field was only copied into it.
  EXPECT_TRUE(isTextEntryActive(&screen_.control(0)));
  EXPECT_TRUE(screenCallbackLog().commands.empty());
}

// The steps build on one another. A press (11) starts the drag; a move, a tick (9), type 0 or a
// second press keep it. The release (12) and type 5 end it, and the move after the release does
// not bring it back.
TEST_F(ScreenDispatchTest, TheMapDragLastsThroughMovesAndTicksAndEndsWithAnyOtherEvent) {
  screen_.mapView.mapShown = 1;
  screen_.mapScreen.mainScreenCurrent = true;
  screen_.open({screenControl(kControlMapView, 1, 0, 0, 500, 400)});
  const struct {
    int32_t type;
    int16_t dragAfter;
  } steps[] = {{11, 1}, {10, 1}, {9, 1}, {0, 1}, {11, 1}, {12, 0}, {10, 0}, {11, 1}, {5, 0}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.type);
    screen_.mapScreen.mapCalls.clear();
    screen_.send(step.type, 200, 200);
    EXPECT_EQ(screenState().mapDrag, step.dragAfter);
    // The main screen's map hears every event first, with the drag as held.
    ASSERT_FALSE(screen_.mapScreen.mapCalls.empty());
    // The first press is already reported with 1 and the release with 0, so the drag must be
    // updated before the map is called.
    EXPECT_EQ(screen_.mapScreen.mapCalls.front(), (MapPointerCall{step.type, step.type, step.dragAfter, 0}));
  }
}

// The main screen is not made current here, so the calls come through the control, one for each
// event. The third number is 1 only for the move made while pressed, the fourth only for the
// press; the tick reports 0 for both although the button is still down.
TEST_F(ScreenDispatchTest, TheMapViewAreaTakesItsEventsFromTheDispatcher) {
  screen_.mapView.mapShown = 1;
  screen_.open({screenControl(kControlMapView, 1, 0, 0, 500, 400)});
  // The move after the press is made while the area is armed.
  run({{10, 200, 200}, {11, 200, 200}, {10, 210, 200}, {9, 210, 200}, {12, 210, 200}});
  const std::vector<MapPointerCall> expected{
      {10, 10, 0, 0}, {11, 11, 0, 1}, {10, 10, 1, 0}, {9, 9, 0, 0}, {12, 12, 0, 0}};
  EXPECT_EQ(screen_.mapScreen.mapCalls, expected);
  EXPECT_TRUE(screenCallbackLog().commands.empty());
}

TEST_F(ScreenDispatchTest, APressOnTheOverviewMapAndDraggingFromItMoveTheView) {
  screen_.open({screenControl(kControlOverviewMap, 1, 100, 100, 40, 20)});
  run({kMoveOntoA, {11, 110, 110}, kMoveAway, kMoveAway});
  // The press counts one and each move after it another, though (300, 300) is outside the control;
  // the move before the press counts none.
  EXPECT_EQ(screen_.mapScreen.overviewClicks, 3);
  run({{12, 300, 300}, kMoveAway});
  EXPECT_EQ(screen_.mapScreen.overviewClicks, 3);
}

// A shown list turns the wheel into commands, 205 for away and 206 for towards, and Ctrl does not
// arrive as a modifier, unlike in a click. Alt goes ahead of the list and begins the magnifier, as
// a turn away does with no list shown.
TEST_F(ScreenDispatchTest, TheWheelScrollsAShownFileListThroughTheScreensCommands) {
  const struct {
    std::string name;
    bool listShown;
    int32_t type;
    int32_t flags;
    std::vector<std::pair<int16_t, int16_t>> commands;
    std::vector<int16_t> magnifierBegins;
  } cases[] = {
      {"away, list shown", true, 20, 0, {{205, 0}}, {}},
      {"towards, list shown", true, 21, 0, {{206, 0}}, {}},
      {"towards with Ctrl, list shown", true, 21, 0x04, {{206, 0}}, {}},
      {"away, no list", false, 20, 0, {}, {1}},
      {"away with Alt, list shown", true, 20, 0x10, {}, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    screenCallbackLog() = ScreenCallbackLog{};
    screen_.mapScreen.magnifierBegins.clear();
    fileListState().shown = c.listShown ? 1 : 0;
    openButtons();
    EXPECT_EQ(screen_.send(c.type, 300, 300, c.flags), 1);
    EXPECT_EQ(screenCallbackLog().commands, c.commands);
    EXPECT_EQ(screen_.mapScreen.magnifierBegins, c.magnifierBegins);
  }
}

TEST_F(ScreenDispatchTest, EveryEventPollsTheControlStatesTheTimerTickIncluded) {
  openButtons();
  // The buttons were opened without a state callback, so one is put in by hand. The log names a
  // wanted state for A alone, and B stays at 0.
  screenState().state = answerWantedState;
  screenCallbackLog().wantedStates = {{kButtonA, 1}};
  EXPECT_EQ(screen_.send(9, 300, 300), 1);
  EXPECT_EQ(screen_.control(0).requestedState, 1);
  EXPECT_EQ(screen_.control(1).requestedState, 0);
  // Twice per control: once to count the changes, once to draw them.
  EXPECT_EQ(screenCallbackLog().stateQuestions, 4);
}

class ScreenDispatchDrawingTest : public ScreenGraphicsTest {};

// Nine changes queue nine rectangles; with ten the list stays empty and one full repaint is asked
// for instead. Trying 9, 10 and 11 pins the limit from both sides.
TEST_F(ScreenDispatchDrawingTest, TenOrMoreChangesRepaintTheWholeScreenOnceFewerTheirOwnRectangles) {
  for (const int changed : {9, 10, 11}) {
    SCOPED_TRACE(changed);
    std::vector<ControlRecord> buttons;
    screenCallbackLog() = ScreenCallbackLog{};
    for (int16_t index = 0; index < 11; ++index) {
      const int16_t id = static_cast<int16_t>(50 + index);
      // Buttons 30 wide start 50 apart, from x 10 to 510, so a gap of 20 keeps their rectangles
      // separate.
      buttons.push_back(screenControl(kControlPictureButton, id, static_cast<int16_t>(10 + 50 * index), 200, 30, 20));
      if (index < changed) screenCallbackLog().wantedStates[id] = 1;
    }
    openScreenOf(buttons, answerWantedState);
    // Opening may leave areas pending; presenting them first means the list read below holds only
    // what polling adds.
    presentPendingAreas();
    pollControlStates();
    const DirtyList& pending = pendingAreas();
    if (changed >= 10) {
      EXPECT_EQ(pending.fullRepaint, 1);
      EXPECT_EQ(pending.dirtyCount, 0);
    } else {
      EXPECT_EQ(pending.fullRepaint, 0);
      ASSERT_EQ(pending.dirtyCount, 9);
      for (int index = 0; index < 9; ++index) {
        EXPECT_EQ(pending.dirtyRects[static_cast<size_t>(index)].x, 10 + 50 * index);
        EXPECT_EQ(pending.dirtyRects[static_cast<size_t>(index)].y, 200);
      }
    }
    for (int index = 0; index < changed; ++index) EXPECT_EQ(screen_.control(static_cast<size_t>(index)).drawnState, 1);
  }
}

TEST_F(ScreenDispatchDrawingTest, AStatusTextTakesTheSizeOfItsTextAndClearsWhatItsOldWidthCovered) {
  char text[] = "Go";
  ControlRecord status = screenControl(kControlStatusText, 22, 40, 360, 200, 20);
  status.caption = text;
  status.maxLength = 20;
  status.flags = 0x0008;
  openScreenOf({status}, answerWantedState);
  screenCallbackLog().wantedStates = {{22, 0}};
  int16_t width = 0;
  int16_t height = 0;
  ASSERT_TRUE(graphics_.qvgsMeasureBitmapText("Go", 0, &width, &height));
  presentPendingAreas();
  pollControlStates();
  EXPECT_EQ(screen_.control(0).w, width);
  EXPECT_EQ(screen_.control(0).h, height);
  const DirtyList& pending = pendingAreas();
  ASSERT_GE(pending.dirtyCount, 1);
  const DirtyRect& cleared = pending.dirtyRects[0];
  // The cleared area follows from the old box at (40, 360), 200 by 20: it starts 4 further right
  // and down and measures 204 by 22. It must be worked out before the control shrinks to its text,
  // or the tail of a longer old text would stay visible.
  EXPECT_EQ(cleared.x, 44);
  EXPECT_EQ(cleared.y, 364);
  EXPECT_EQ(cleared.w, 204);
  EXPECT_EQ(cleared.h, 22);
}

// The first event with flag 0x10 begins the magnifier with 1 and shows shape 25; the next three
// pass 0. The press and release lie on button A but fire nothing while the flag is held. The first
// move without it restores shape 2 and adds no further begin.
TEST_F(ScreenDispatchDrawingTest, AltHoldsTheMagnifierAndItsEndRestoresThePointer) {
  openScreenOf({screenControl(kControlPictureButton, kButtonA, 100, 100, 40, 20)});
  // The placement panel keeps its own shape, so hover tracking leaves the restored one alone.
  screen_.mapScreen.pointerInPlacementPanel = true;
  showCursor(2);
  EXPECT_EQ(screen_.send(10, 300, 300, 0x10), 1);
  EXPECT_EQ(shownCursor(), 25);
  EXPECT_EQ(screen_.send(10, 310, 300, 0x10), 1);
  EXPECT_EQ(screen_.send(11, 110, 110, 0x10), 1);
  EXPECT_EQ(screen_.send(12, 110, 110, 0x10), 1);
  EXPECT_EQ(shownCursor(), 25);
  EXPECT_EQ(screen_.mapScreen.magnifierBegins, (std::vector<int16_t>{1, 0, 0, 0}));
  EXPECT_TRUE(screenCallbackLog().commands.empty());
  screen_.send(10, 320, 300);
  EXPECT_EQ(shownCursor(), 2);
  EXPECT_EQ(screen_.mapScreen.magnifierBegins.size(), 4U);
}

// The last inside values are x 817 and y 623; 818 or 624 alone is enough for shape 13, even if the
// other coordinate is inside.
TEST_F(ScreenDispatchDrawingTest, APointerModeShowsItsOutsideShapeRightOfOrBelowTheMap) {
  openScreenOf({});
  screenState().pointerMode = 1;
  const struct {
    int32_t x;
    int32_t y;
    int32_t cursor;
  } cases[] = {{817, 300, 2}, {818, 300, 13}, {300, 623, 2}, {300, 624, 13}, {900, 700, 13}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    // A case that ended on shape 13 would otherwise hand it to the next one, which may expect 2 to
    // be left alone.
    showCursor(2);
    screen_.send(10, c.x, c.y);
    EXPECT_EQ(shownCursor(), c.cursor);
  }
}

TEST_F(ScreenDispatchDrawingTest, TheMinimiseButtonLeftToTheFrameworkMinimisesTheWindow) {
  screenCallbackLog().answer = 0;
  openScreenOf({screenControl(kControlPictureButton, 4, 981, 3, 16, 14)});
  int32_t widthBefore = 0;
  graphics_.qvgsGetDisplayMode(nullptr, nullptr, &widthBefore, nullptr, nullptr);
  screen_.send(10, 985, 5);
  screen_.send(11, 985, 5);
  screen_.send(12, 985, 5);
  uint8_t minimised = 0;
  int32_t width = 0;
  graphics_.qvgsGetDisplayMode(&minimised, nullptr, &width, nullptr, nullptr);
  EXPECT_EQ(minimised, 1);
  // The width is still the old one, so a minimised window shows in the flag and not in the size.
  EXPECT_EQ(width, widthBefore);
}

}  // namespace
}  // namespace vostrel::test
