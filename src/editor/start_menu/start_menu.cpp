/*
 * Runs the editor's start menu, from clearing away the previous game to entering the chosen one.
 * openStartMenu resets the game and editor state, lays out the control table, enters the menu's
 * folder and then opens the screen with the drawing, command and state functions below.
 * startMenuControls is shared by the layout, the button states and the description's place, and
 * its captions live in startMenuState. Edit and Play both go through enterSelectedGame, which
 * requests the next screen itself, so the command handler only reports whether this one closes.
 */
#include "editor/start_menu/start_menu.h"

#include "ai/overlays/plan_overlays.h"
#include "data/game_database.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "editor/start_menu/start_menu_folder.h"
#include "game/hexes/value_overlays/editor_display_words.h"
#include "game/panels/redraw_requests.h"
#include "game/view/map_viewport.h"
#include "gfx/system/ready_graphics.h"
#include "rules/front_end_services.h"
#include "rules/map/game_in_play.h"
#include "rules/screen_services.h"
#include "screens/bid_system/game_option_block.h"
#include "screens/title/version_text_drawing.h"
#include "shell/shell_state.h"
#include "ui/control_table/control_layout.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/file_list/file_list.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"
#include "ui/services/music_choice_services.h"

namespace vostrel {

namespace {

constexpr const char* kStartMenuButtonsEntry = "ButtonsStart.bmp";
constexpr int16_t kStartMenuPlay = 180;
constexpr int16_t kStartMenuEdit = 173;
constexpr int16_t kStartMenuGoBack = 154;
constexpr int16_t kStartMenuScrollUp = 205;
constexpr int16_t kStartMenuScrollDown = 206;
constexpr int16_t kStartMenuScrollBar = 207;
constexpr int16_t kTitleScreenNumber = 2;
constexpr int16_t kGameStartScreenNumber = 101;
constexpr int16_t kInGameMusic = 1;
constexpr int16_t kStartMenuClearScreen = 1;
constexpr int16_t kThumbCellX = 20;
constexpr int16_t kThumbCellY = 129;

char startMenuGoBackCaption[] = "Go Back";

constexpr ControlRecord startMenuPicture(int16_t id, int16_t x, int16_t y, int16_t w, int16_t h, int16_t cellX,
                                         int16_t cellY) {
  return {.kind = kControlPictureButton, .id = id, .x = x, .y = y, .w = w, .h = h, .cellX = cellX, .cellY = cellY};
}

// The scroll parts share one column without overlapping: the up arrow covers y 308 to 338, the bar
// 340 to 590, and the down arrow starts at 591. A change to one height or position has to be
// carried through to the others.
ControlRecord startMenuControls[] = {
    rightColumnButton(kStartMenuPlay, 193, startMenuState().playCaption.data()),
    rightColumnButton(kStartMenuEdit, 377, startMenuState().editCaption.data()),
    rightColumnButton(kStartMenuGoBack, 675, startMenuGoBackCaption),
    {.kind = kControlFileList, .id = kFileListFolders, .x = 61, .y = 271, .w = 430, .h = 367},
    // The bar takes the clicks between the arrows, none of the down arrow's.
    {.kind = kControlFileListScrollBar, .id = kStartMenuScrollBar, .x = 513, .y = 340, .w = 24, .h = 251},
    startMenuPicture(kStartMenuScrollUp, 513, 308, 24, 31, 45, 1),
    startMenuPicture(kStartMenuScrollDown, 513, 591, 24, 31, 20, 1),
    startMenuPicture(kMinimiseControlId, 981, 3, 16, 14, 1, 61),
    startMenuPicture(kExitControlId, 1001, 3, 16, 14, 1, 1),
    ControlRecord{},
};

// The description stands above the file list in either layout, as far above
// it as in the 1024 x 768 one, where it ends above the top of the title
// picture's left panel (y 196): at y 84 it ran across that panel's top edge.
constexpr int32_t kStartMenuPanelAboveList = 271 - 30;

bool startMenuScreenExists(int16_t screen) { return screenServices().isScreenAvailable(screen); }

// Scroll arrows: 1 when the list cannot move that way.
int16_t startMenuArrowState(int16_t id) {
  int16_t upDisabled = 0;
  int16_t downDisabled = 0;
  getFileListScrollState(upDisabled, downDisabled);
  return id == kStartMenuScrollUp ? upDisabled : downDisabled;
}

// A failed entry answers kAnswerHandled, which leaves the menu open for another choice; only a
// successful one has requested a screen to follow.
int16_t startMenuEnterAnswer(bool play) { return enterSelectedGame(play) ? kAnswerScreenClosed : kAnswerHandled; }

// A game is offered as no bid; the scenario's options as it was loaded are
// kept for the e-mail set-up screens, which undo the player's changes to them.
int16_t startMenuPlayAnswer() {
  // The bidding word is cleared before the load and stays 0 even if the load fails. The option
  // block is saved only after a successful load, because before that the options are not yet those
  // of the chosen scenario.
  gameSettings().playModeWords[kPlayModeBidding] = 0;
  if (!enterSelectedGame(true)) return kAnswerHandled;
  saveGameOptionBlock();
  return kAnswerScreenClosed;
}

}  // namespace

// The state is built on the first call, so the initialiser of startMenuControls can take the
// caption addresses while the program's globals are still being set up.
StartMenuState& startMenuState() {
  static StartMenuState state;
  return state;
}

// Assigns into the existing object, so the caption addresses given to startMenuControls stay
// valid.
void resetStartMenuState() { startMenuState() = StartMenuState{}; }

// Reads the file list's place from the table, so the description follows the list. With the list
// at y 271 the panel starts at 271 - 241 = 30 and, being 163 high, ends at 193.
StartMenuPanelPlace startMenuDescriptionPlace() {
  for (const ControlRecord& control : startMenuControls) {
    if (control.kind == kControlFileList) return {control.x, control.y - kStartMenuPanelAboveList};
  }
  return {};
}

void requestEditorStartMenu() {
  editorActive() = 1;
  screenServices().requestScreen(kEditorStartMenuScreen);
}

void openStartMenu(int16_t /*screen*/) {
  FolderTexts& texts = folders();
  // Without a battle folder both texts become the same folder below the old scenario folder.
  // battleFolder is built first because it needs the old scenarioFolder, and once it is filled a
  // later opening does not append the name again.
  if (texts.battleFolder.empty()) {
    texts.battleFolder = texts.scenarioFolder + "/Vostrel";
    texts.scenarioFolder = texts.battleFolder;
  }
  refreshStartMenuLists();
  // The map's editing layers, any armed tool and the plan overlays belong to
  // the game that was open.
  resetEditorDisplayWords();
  mapToolChoice() = MapToolChoice{};
  clearAiPlanOverlays();
  frontEnd().setTurnStartHandover(1);
  layoutControls(startMenuControls, kLayoutScaled);
  selectControlLayout(startMenuControls);
  setGameScreenMode(kScreenModeIdle);
  setMapShown(0);
  setGameInPlay(false);
  GameState& game = gameState();
  game.sideOptions[1][kOptionAlwaysVisible] = 1;
  game.sideOptions[2][kOptionAlwaysVisible] = 1;
  // Without the buttons picture the menu is not opened, though the resets above have already taken
  // effect.
  if (!loadEditorPicture(kEditorButtonsPicture, kStartMenuButtonsEntry)) return;
  // Only the clearing depends on graphics; the menu opens without them as well. The lock ends with
  // this block, before the folder is entered.
  if (GraphicsSystem* graphics = readyGraphicsSystem()) {
    const DisplayLock lock(graphics);
    graphics->qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, 0, 0, graphics->qvgsGetScreenWidth(),
                           graphics->qvgsGetScreenHeight(), 0);
  }
  enterStartMenuFolder();
  // Edit and Play start disabled; queryStartMenuControlState supplies their state from then on.
  setTableControlState(startMenuControls, kStartMenuPlay, kControlStateDisabled);
  setTableControlState(startMenuControls, kStartMenuEdit, kControlStateDisabled);
  setFileListPickCallback(nullptr, kEditorButtonsPicture, kThumbCellX, kThumbCellY);
  openScreen(startMenuControls, kEditorButtonsPicture, drawStartMenu, handleStartMenuCommand,
             queryStartMenuControlState, kStartMenuClearScreen);
}

void drawStartMenu() { drawProgramVersion(); }

int16_t queryStartMenuControlState(int16_t id) {
  switch (id) {
    case kExitControlId:
    case kMinimiseControlId: return kControlStateNormal;
    case kStartMenuEdit: return queryEditButtonState();
    case kStartMenuPlay: {
      // The state query also sets the caption, so it runs either way.
      const int16_t state = queryPlayButtonState();
      return startMenuScreenExists(kGameStartScreenNumber) ? state : int16_t{kControlStateDisabled};
    }
    case kStartMenuScrollUp:
    case kStartMenuScrollDown: return startMenuArrowState(id);
    // Go Back, the file list and the scroll bar land here, as this menu has no state of its own to
    // give them.
    default: return kNoStateWish;
  }
}

int16_t handleStartMenuCommand(int16_t id, int16_t /*modifier*/) {
  switch (id) {
    case kStartMenuGoBack: screenServices().requestScreen(kTitleScreenNumber); return kAnswerScreenClosed;
    // The music is requested before the load, so the request stands whatever enterSelectedGame
    // returns.
    case kStartMenuEdit: musicChoice().playMusic(kInGameMusic); return startMenuEnterAnswer(false);
    case kStartMenuPlay: return startMenuPlayAnswer();
    case kStartMenuScrollUp:
    case kStartMenuScrollDown:
      // An arrow that cannot move the list leaves the click to the framework; the scroll bar below
      // passes its clicks on without this check.
      if (startMenuArrowState(id) != 0) return kAnswerFrameworkAction;
      scrollFileList(id);
      return kAnswerHandled;
    case kStartMenuScrollBar: scrollFileList(id); return kAnswerHandled;
    // Ids without a case, such as exit and minimise, are left to the framework.
    default: return kAnswerFrameworkAction;
  }
}

}  // namespace vostrel
