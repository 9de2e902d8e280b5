/*
 * Shows the victory conditions: the score now and projected, the victory levels, both flags and
 * the option boxes. openVictoryConditionsScreen lays out the controls, hides the map and registers
 * three callbacks. The draw callback then takes the scores from computeScore, turns them into
 * texts and paints the frames, texts and flags shifted by victoryLayoutOffset. Resume is the one
 * button answered here; it centres the map view on the selection and requests the map screen.
 */
#include "screens/victory/victory_conditions_screen.h"

#include <cstdio>

#include "data/game_database.h"
#include "game/markers/side_markers.h"
#include "game/screen/game_pictures.h"
#include "game/view/map_viewport.h"
#include "game/view/selection_centring.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/pictures/frame_drawing.h"
#include "rules/screen_services.h"
#include "rules/victory/score.h"
#include "rules/victory/score_text.h"
#include "screens/victory/victory_layout.h"
#include "screens/victory/victory_levels.h"
#include "screens/victory/victory_option_boxes.h"
#include "ui/control_table/control_layout.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kVictoryButtonsEntry = "ButtonsUtil.bmp";
constexpr int32_t kVictoryButtonsPicture = 13;
constexpr int16_t kVictoryMapScreen = 102;
constexpr int16_t kVictoryClearScreen = 1;
constexpr int32_t kVictoryTextFont = 0;
constexpr uint32_t kVictoryFrameWhite = 0xFFFFFF;
constexpr uint32_t kVictoryFrameBlack = 0x000000;
constexpr int32_t kVictoryHeadingCentreX = 762;
constexpr int32_t kVictoryTurnTitleY = 41;
constexpr int32_t kVictoryScenarioNameY = 61;
constexpr int32_t kVictoryScoreX = 39;
constexpr int32_t kVictoryTurnLineY = 21;
constexpr int32_t kVictoryScoreNowY = 41;
constexpr int32_t kVictoryNoChangeY = 61;
constexpr int32_t kVictoryScoreProjectedY = 81;
constexpr int32_t kVictoryFlagY = 127;
constexpr int32_t kVictoryAlliedFlagX = 147;
constexpr int32_t kVictoryAxisFlagX = 481;
constexpr int16_t kVictoryFinalScoreMode = 0;
constexpr int16_t kVictoryProjectedScoreMode = 3;

char victoryResumeCaption[] = "Resume";

// Resume is handled below, while the two title bar buttons are left to the framework. The empty
// record ends the table.
ControlRecord victoryControls[] = {
    {.kind = kControlPictureButton, .id = kMinimiseControlId, .x = 981, .y = 3, .w = 16, .h = 14, .cellX = 1,
     .cellY = 61},
    {.kind = kControlPictureButton, .id = kExitControlId, .x = 1001, .y = 3, .w = 16, .h = 14, .cellX = 1,
     .cellY = 1},
    {.kind = kControlCaptionedButton, .id = kVictoryResumeButton, .x = 798, .y = 127, .w = 226, .h = 44, .cellX = 1,
     .cellY = 1, .caption = victoryResumeCaption},
    ControlRecord{},
};

struct VictoryFrame {
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t height;
};

// The first frame surrounds the score lines, whose y from 21 to 81 lies within its 8 to 106. The
// other four form two columns and two rows; 621 + 58 = 679 leaves 6 pixels before 685.
constexpr VictoryFrame kVictoryFrames[] = {
    {18, 8, 486, 98}, {18, 621, 486, 58}, {18, 685, 486, 58}, {520, 621, 486, 58}, {520, 685, 486, 58},
};

// The title of game turn N is the table's entry N - 1.
std::string victoryTurnTitle(int16_t turn) {
  const auto& titles = gameDatabase().gameStrings.turnTexts;
  // Turns below 1 or past the table give an empty title, which drawVictoryText then skips; turn 1
  // reads entry 0 and the last entry belongs to turn titles.size().
  if (turn < 1 || static_cast<size_t>(turn) > titles.size()) return {};
  return titles[static_cast<size_t>(turn - 1)];
}

void drawVictoryText(GraphicsSystem& graphics, const std::string& text, int32_t x, int32_t y, bool shadow,
                     int32_t alignment) {
  // An unnamed scenario or a turn without a title leaves its place blank.
  if (text.empty()) return;
  const UiColourTable& colours = uiColours();
  graphics.qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, text.c_str(), x, y, colours.colourBlack.packed,
                              colours.colourOlive.packed, kVictoryTextFont, shadow, alignment, kNoBackground);
}

void drawVictoryHeading(GraphicsSystem& graphics, const VictoryLayoutOffset& offset) {
  // One score record supplies both margins, so the current and the projected line come from the
  // same calculation.
  const ScoreRecord& score = computeScore();
  const VictoryHeadingTexts texts = victoryHeadingTexts(score.actualMargin, score.projectedMargin);
  const int32_t centreX = kVictoryHeadingCentreX + offset.x;
  drawVictoryText(graphics, texts.turnTitle, centreX, kVictoryTurnTitleY + offset.y, true, kBitmapAlignCentre);
  drawVictoryText(graphics, activeScenario().scenarioName, centreX, kVictoryScenarioNameY + offset.y, false,
                  kBitmapAlignCentre);
  const int32_t x = kVictoryScoreX + offset.x;
  drawVictoryText(graphics, texts.turnLine, x, kVictoryTurnLineY + offset.y, false, kBitmapAlignLeft);
  drawVictoryText(graphics, texts.scoreNow, x, kVictoryScoreNowY + offset.y, false, kBitmapAlignLeft);
  drawVictoryText(graphics, "If no further casualties or change in territory", x, kVictoryNoChangeY + offset.y,
                  false, kBitmapAlignLeft);
  drawVictoryText(graphics, texts.scoreProjected, x, kVictoryScoreProjectedY + offset.y, false, kBitmapAlignLeft);
}

int16_t resumeFromVictoryConditions() {
  // The view is centred before the switch, so the map screen is requested with the selection
  // already in place.
  centreViewOnSelection();
  screenServices().requestScreen(kVictoryMapScreen);
  return kAnswerScreenClosed;
}

}  // namespace

// The margins come from the caller, the turn and its title from the game state, so the texts can
// be made without computing a score or drawing.
VictoryHeadingTexts victoryHeadingTexts(int32_t margin, int32_t projectedMargin) {
  const GameState& game = gameState();
  VictoryHeadingTexts texts;
  texts.turnTitle = victoryTurnTitle(game.turn);
  char line[40];
  // Turn 5 in a game of 30 gives "Turn 5 of 30"; snprintf keeps the line within its 40 bytes,
  // closing zero included.
  std::snprintf(line, sizeof line, "Turn %d of %d", game.turn, game.lastTurn);
  texts.turnLine = line;
  texts.scoreNow = formatScoreText(margin, kVictoryFinalScoreMode);
  texts.scoreProjected = formatScoreText(projectedMargin, kVictoryProjectedScoreMode);
  return texts;
}

void openVictoryConditionsScreen() {
  layoutControls(victoryControls, kLayoutCentred);
  selectControlLayout(victoryControls);
  recentreVictoryLayout();
  setMapShown(0);
  // Without the buttons picture the callbacks are not registered and the screen does not open.
  if (!loadGamePicture(kVictoryButtonsPicture, kVictoryButtonsEntry)) return;
  openScreen(victoryControls, kVictoryButtonsPicture, drawVictoryConditionsScreen, handleVictoryConditionsCommand,
             queryVictoryConditionsControlState, kVictoryClearScreen);
}

void drawVictoryConditionsScreen() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const VictoryLayoutOffset offset = victoryLayoutOffset();
  {
    // The inner block gives the lock back before drawVictoryLevels and
    // copyGameOptionsToOptionButtons run; a second lock then covers the flags and boxes until the
    // method ends.
    const DisplayLock lock(graphics);
    for (const VictoryFrame& frame : kVictoryFrames) {
      drawFrame(kScreenWorkPicture, frame.x + offset.x, frame.y + offset.y, frame.width, frame.height,
                kVictoryFrameWhite, kVictoryFrameBlack, false, 0);
    }
    drawVictoryHeading(*graphics, offset);
  }
  drawVictoryLevels(false);
  // Comes before drawVictoryOptionBoxes, so the boxes are drawn after the game's options were
  // copied.
  copyGameOptionsToOptionButtons();
  const DisplayLock lock(graphics);
  drawSideFlag(kSideAllied, kScreenWorkPicture, kVictoryAlliedFlagX + offset.x, kVictoryFlagY + offset.y, true, 0);
  drawSideFlag(kSideAxis, kScreenWorkPicture, kVictoryAxisFlagX + offset.x, kVictoryFlagY + offset.y, true, 0);
  drawVictoryOptionBoxes(offset.x, offset.y);
}

int16_t handleVictoryConditionsCommand(int16_t id, int16_t /*modifier*/) {
  // Other ids go back to the framework, which the minimise and exit buttons rely on.
  return id == kVictoryResumeButton ? resumeFromVictoryConditions() : int16_t{kAnswerFrameworkAction};
}

int16_t queryVictoryConditionsControlState(int16_t id) {
  return id == kVictoryResumeButton ? int16_t{kControlStateNormal} : kNoStateWish;
}

}  // namespace vostrel
