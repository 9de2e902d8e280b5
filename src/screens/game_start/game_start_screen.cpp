/*
 * Opens the game-start screen, draws its labels and keeps its state. Opening resets the state,
 * loads the button picture, lays the controls out and registers the draw, command and state
 * callbacks. The state object is shared with those callbacks, which is how a hot-seat click or an
 * open prompt reaches the caption and the control states. The labels are drawn once per opening,
 * guarded by a flag.
 */
#include "screens/game_start/game_start_screen.h"

#include <cstdio>
#include <string>

#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "screens/game_start/game_start_controls.h"
#include "shell/shell_state.h"
#include "ui/control_table/control_layout.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_pictures.h"
#include "ui/screen/screen_state.h"
#include "ui/services/email_game_services.h"

namespace vostrel {

namespace {

constexpr const char* kGameStartButtonsEntry = "ButtonsStart.bmp";
constexpr int16_t kGameStartClearScreen = 1;
constexpr int32_t kGameStartLabelFont = 0;
// Both side labels start 36 pixels inside their option columns: 424 - 388 for the Axis and 97 - 61
// for the Allied side.
constexpr int32_t kGameStartAxisLabelX = 424;
constexpr int32_t kGameStartAlliedLabelX = 97;
constexpr int32_t kGameStartSideLabelY = 169;
constexpr int32_t kGameStartVersionX = 40;
constexpr int32_t kGameStartVersionY = 690;
constexpr const char* kGameStartFirstPlayerLabel = "[ First Player ]";
constexpr const char* kGameStartSecondPlayerLabel = "[ Second Player ]";

// The order decides: e-mail play hides the hot-seat choice, and bidding wins over security when
// both words are set. The longest captions have 18 characters, which with the terminator fit the
// 24-byte buffer.
const char* gameStartCaptionForPlayMode() {
  const GameSettings& settings = gameSettings();
  const GameStartState& state = gameStartState();
  if (isPlayedByEmail()) {
    if (settings.playModeWords[kPlayModeBidding] != 0) return "Start Bidding Game";
    if (settings.playModeWords[kPlayModeSecurity] != 0) return "Start Secure Game";
    return "Start Email Game";
  }
  if (state.hotSeatChosen != 0 && state.hotSeatAllowed != 0) return "Start HotSeat Game";
  return "Start Game";
}

// The coordinates are those of the uncentred layout; the centring offset is added here so that the
// text keeps its place beside the centred controls.
void drawGameStartText(GraphicsSystem& graphics, const char* text, int32_t x, int32_t y) {
  int16_t dx = 0;
  int16_t dy = 0;
  centringOffset(dx, dy);
  const UiColourTable& colours = uiColours();
  graphics.qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, text, x + dx, y + dy,
                                  colours.colourYellow.packed, colours.colourBlack.packed, kGameStartLabelFont, false,
                                  kBitmapAlignLeft, kNoBackground);
}

}  // namespace

GameStartState& gameStartState() {
  static GameStartState state;
  return state;
}

// The table already points at this buffer, so rewriting it and marking the button dirty is enough.
void updateStartButtonCaption() {
  std::snprintf(gameStartButtonCaption(), kGameStartCaptionBytes, "%s", gameStartCaptionForPlayMode());
  markControlDirty(kGameStartStartButton);
}

void openGameStartScreen(int16_t /*screen*/) {
  GameStartState& state = gameStartState();
  state.promptShown = 0;
  state.labelsDrawn = 0;
  state.hotSeatAllowed = 0;
  state.hotSeatChosen = 0;
  // Comes after the hot-seat flags are cleared, because the caption is chosen from them.
  updateStartButtonCaption();
  // Without the button picture the opening ends here: the state is reset, but no controls or
  // callbacks are registered.
  if (!loadEditorPicture(kEditorButtonsPicture, kGameStartButtonsEntry)) return;
  clearScreenRect(0, 0, 0, 0, false);
  // Looked up once per opening; the e-mail button's state uses this stored answer at each query.
  state.secureGameDataPresent = emailGames().secureGameDataExists() ? 1 : 0;
  ControlRecord* controls = gameStartControls();
  layoutControls(controls, kLayoutCentred);
  selectControlLayout(controls);
  openScreen(controls, kEditorButtonsPicture, drawGameStartScreen, handleGameStartCommand,
             queryGameStartControlState, kGameStartClearScreen);
}

void drawGameStartScreen() {
  GameStartState& state = gameStartState();
  if (state.labelsDrawn != 0) return;
  GraphicsSystem* graphics = readyGraphicsSystem();
  // The flag is still 0 on this path, so a later draw tries again once graphics are ready.
  if (graphics == nullptr) return;
  // With the Axis first, the label at x 424 reads first player and the one at 97 second; any other
  // first side swaps them.
  const bool axisFirst = activeScenario().firstSide == kSideAxis;
  const std::string version = "Version " + std::string(versionText().data());
  {
    // The inner block ends the lock's lifetime as soon as the three texts are drawn.
    const DisplayLock lock(graphics);
    drawGameStartText(*graphics, axisFirst ? kGameStartFirstPlayerLabel : kGameStartSecondPlayerLabel, kGameStartAxisLabelX, kGameStartSideLabelY);
    drawGameStartText(*graphics, axisFirst ? kGameStartSecondPlayerLabel : kGameStartFirstPlayerLabel, kGameStartAlliedLabelX, kGameStartSideLabelY);
    drawGameStartText(*graphics, version.c_str(), kGameStartVersionX, kGameStartVersionY);
  }
  state.labelsDrawn = 1;
}

}  // namespace vostrel
