/*
 * Runs the screen that asks for a new battle's folder, scenario name and map size. The entry
 * fields are given pointers into the one static CreateBattleState, so the same values serve the
 * fields and the check that enables the create button. Opening builds the control table before
 * handing it to the screen framework, which then calls back for drawing, control states and
 * commands. The create command passes on to createNewBattle.
 */
#include "screens/new_battle/create_battle_screen.h"

#include <array>

#include "data/game_database.h"
#include "game/view/map_viewport.h"
#include "gfx/system/ready_graphics.h"
#include "rules/screen_services.h"
#include "screens/new_battle/new_battle_making.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kCreateBattleButtonsEntry = "ButtonsStart.bmp";
constexpr int16_t kCreateBattleTitleScreen = 2;
constexpr int16_t kCreateBattleClearScreen = 1;
// The sizes are held in single bytes, so this limit cannot go above 255 without widening them.
constexpr int16_t kCreateBattleSizeLimit = 250;

char createBattleCaption[] = "Create New Battle";
char createBattleGoBackCaption[] = "Go Back";
char createBattleFolderLabel[] = "Folder Name";
char createBattleScenarioLabel[] = "Scenario Name";
char createBattleWidthLabel[] = "Max Location  Width - ";
char createBattleHeightLabel[] = "Height - ";

// A width of 0 lets the first drawing measure the text or field.
constexpr ControlRecord createBattleLabel(int16_t x, int16_t y, char* text) {
  return {.kind = kControlStaticText, .id = kCreateBattleFieldId, .x = x, .y = y, .caption = text};
}

constexpr ControlRecord createBattleNameField(int16_t y, char* name) {
  return {.kind = kControlTextEntry, .id = kCreateBattleFieldId, .x = 200, .y = y, .caption = name,
          .maxLength = kCreateBattleNameLength};
}

// A minimum of 0 lets an unusable size stand in the field; it is the create button's state that
// holds back such a size.
constexpr ControlRecord createBattleSizeField(int16_t x, uint8_t* size) {
  return {.kind = kControlNumberEntry, .id = kCreateBattleFieldId, .x = x, .y = 340, .value = size, .minimum = 0,
          .maximum = kCreateBattleSizeLimit};
}

// Twelve controls and the end record; the fields point into the state.
std::array<ControlRecord, 13> createBattleControls{};

// Covers the work picture with the colour key over the whole screen's size, and does nothing while
// graphics are not ready.
void fillCreateBattleOverlay() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  graphics->qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, 0, 0, graphics->qvgsGetScreenWidth(),
                         graphics->qvgsGetScreenHeight(), 0);
}

}  // namespace

CreateBattleState& createBattleState() {
  static CreateBattleState state;
  return state;
}

// Assigns into the existing object instead of replacing it, so the pointers held by the control
// table stay valid.
void resetCreateBattleState() { createBattleState() = CreateBattleState{}; }

// The table holds empty records until this runs, so it must come before the table is opened.
// Running it again also drops whatever control states the last visit left.
void initCreateBattleControls() {
  CreateBattleState& state = createBattleState();
  createBattleControls = {
      rightColumnButton(kCreateBattleButton, 193, createBattleCaption),
      rightColumnButton(kCreateBattleGoBackButton, 675, createBattleGoBackCaption),
      createBattleLabel(10, 220, createBattleFolderLabel),
      createBattleNameField(220, state.folderName.data()),
      createBattleLabel(10, 280, createBattleScenarioLabel),
      createBattleNameField(280, state.scenarioName.data()),
      createBattleLabel(10, 340, createBattleWidthLabel),
      createBattleSizeField(230, &state.maxWidth),
      createBattleLabel(340, 340, createBattleHeightLabel),
      createBattleSizeField(420, &state.maxHeight),
      titleBarButton(kMinimiseControlId, 981, 61),
      titleBarButton(kExitControlId, 1001, 1),
      ControlRecord{},
  };
}

bool openCreateBattleScreen() {
  CreateBattleState& state = createBattleState();
  // Only this word is cleared on opening; names and sizes stay from the last visit unless
  // resetCreateBattleState has been called.
  state.created = 0;
  setMapShown(0);
  GameState& game = gameState();
  game.sideOptions[kSideAxis][kOptionAlwaysVisible] = 1;
  game.sideOptions[kSideAllied][kOptionAlwaysVisible] = 1;
  if (!loadEditorPicture(kEditorButtonsPicture, kCreateBattleButtonsEntry)) return false;
  initCreateBattleControls();
  fillCreateBattleOverlay();
  openScreen(createBattleControls.data(), kEditorButtonsPicture, drawCreateBattleScreen, handleCreateBattleCommand,
             queryCreateBattleControlState, kCreateBattleClearScreen);
  return true;
}

// Handed to openScreen as the drawing callback; this screen adds nothing of its own to its
// controls.
void drawCreateBattleScreen() {}

int16_t queryCreateBattleControlState(int16_t id) {
  const CreateBattleState& state = createBattleState();
  // Tested before the id, so while busy even Exit, Minimise and Go Back are disabled.
  if (state.busy != 0) return kControlStateDisabled;
  switch (id) {
    case kExitControlId:
    case kMinimiseControlId:
    case kCreateBattleGoBackButton:
    case kCreateBattleFieldId: return kControlStateNormal;
    case kCreateBattleButton:
      // Worked out afresh from the stored sizes at each query, so the button follows the fields
      // without any word to keep in step.
      return isNewBattleSizeValid(state.maxWidth, state.maxHeight) ? kControlStateNormal : kControlStateDisabled;
    default: return kNoStateWish;
  }
}

int16_t handleCreateBattleCommand(int16_t id, int16_t /*modifier*/) {
  switch (id) {
    case kCreateBattleGoBackButton:
      screenServices().requestScreen(kCreateBattleTitleScreen);
      return kAnswerScreenClosed;
    case kCreateBattleButton: createNewBattle(); return kAnswerScreenClosed;
    // Minimise, Exit and the entry fields come this way and are left to the framework.
    default: return kAnswerFrameworkAction;
  }
}

}  // namespace vostrel
