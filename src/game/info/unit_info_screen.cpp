/*
 * Shows one nation's order of battle as a screen of its own and turns button and pointer input
 * into changes of one shared UnitInfoScreenState. Opening resets that state, looks for a first
 * formation and registers the draw, button and control-state callbacks. The first draw after
 * opening paints the tabs and lists; later changes come from the event handlers, which update the
 * state and then redraw the lists themselves. Neighbouring formations are looked up again whenever
 * the current one changes, because the Next and Previous buttons rely on them.
 */
#include "game/info/unit_info_screen.h"

#include <cstddef>

#include "data/game_database.h"
#include "game/info/unit_info_screen_parts.h"
#include "game/screen/game_pictures.h"
#include "game/screen/main_screen.h"
#include "game/view/map_viewport.h"
#include "game/view/selection_centring.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/pictures/frame_drawing.h"
#include "rules/screen_services.h"
#include "ui/control_table/control_layout.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/screen/command_areas.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kButtonsPictureEntry = "ButtonsUtil.bmp";
constexpr int16_t kClearScreen = 1;

constexpr int16_t kUnitListArea = 439;
constexpr int16_t kListModeArea = 440;
constexpr int16_t kNationTabsArea = 441;
constexpr int16_t kResumeButton = 311;
constexpr int16_t kNextButton = 312;
constexpr int16_t kPreviousButton = 313;
constexpr int16_t kFindUnitButton = 314;

constexpr int16_t kEditorHubScreen = 5;
constexpr int16_t kBackToMapScreen = 102;

constexpr int32_t kSmallScreenWidth = 1024;
constexpr int32_t kSmallScreenHeight = 768;

char resumeCaption[] = "Resume";
char nextCaption[] = "Next";
char previousCaption[] = "Previous";
char findUnitCaption[] = "Find Unit";

constexpr ControlRecord commandArea(int16_t id, int16_t x, int16_t y, int16_t w, int16_t h) {
  return {.kind = kControlCommandArea, .id = id, .x = x, .y = y, .w = w, .h = h};
}

ControlRecord controls[] = {
    titleBarButton(kMinimiseControlId, 981, 61),
    titleBarButton(kExitControlId, 1001, 1),
    commandArea(kUnitListArea, 1, 85, 670, 674),
    commandArea(kListModeArea, 758, 262, 166, 32),
    commandArea(kNationTabsArea, 684, 580, 320, 135),
    rightColumnButton(kResumeButton, 35, resumeCaption),
    rightColumnButton(kNextButton, 96, nextCaption),
    rightColumnButton(kPreviousButton, 142, previousCaption),
    rightColumnButton(kFindUnitButton, 203, findUnitCaption),
    ControlRecord{},
};

// The boxes framed on every draw; the panel's frame stands two pixels out.
struct FramedBox {
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t height;
};
constexpr FramedBox kFramedBoxes[] = {
    {196, 16, 486, 58},
    {kStatusBoxX, kStatusBoxY, kStatusBoxWidth, kStatusBoxHeight},
    {kPanelBoxX - 2, kPanelBoxY - 2, kPanelBoxWidth + 4, kPanelBoxHeight + 4},
};
constexpr uint32_t kFrameLight = 0xFFFFFF;
constexpr uint32_t kFrameDark = 0x000000;

// Only the 1280x1024 layout with graphics ready gets an offset; otherwise both values stay 0. A
// screen of 1280 by 1024 gives (1280 - 1024) / 2 = 128 across and (1024 - 768) / 2 = 128 down.
void setDisplayOffset(UnitInfoScreenState& state) {
  state.offsetX = 0;
  state.offsetY = 0;
  const GraphicsSystem* graphics = readyGraphicsSystem();
  if (displayLayout != kDisplayLayout1280x1024 || graphics == nullptr) return;
  state.offsetX = (graphics->qvgsGetScreenWidth() - kSmallScreenWidth) / 2;
  state.offsetY = (graphics->qvgsGetScreenHeight() - kSmallScreenHeight) / 2;
}

int16_t resumeScreen() { return editorActive() != 0 ? kEditorHubScreen : kBackToMapScreen; }

// An index without a unit record counts as not own, which keeps Find Unit disabled while no unit
// is chosen.
bool isOwnUnit(int16_t index) {
  const UnitRecord* unit = recordAt(gameDatabase().units, index);
  return unit != nullptr && unit->side == gameState().sideToMove;
}

void showListsAfresh() {
  drawUnitInfoLists(false);
  clearUnitInfoStatus();
}

// The lists of another formation of the nation; -1 shows its first.
void showFormation(int16_t formation) {
  // The new formation must be stored before the neighbours are searched, since the search starts
  // from it; for -1 the search itself puts the nation's first formation in its place.
  unitInfoScreenState().currentFormation = formation;
  findFormationNeighbours();
  showListsAfresh();
}

// A neighbour of -1 means there is none, and the screen stays as it is. Stepping also forgets the
// unit to find, which a click on a formation's counter in the lists doesn't do.
void stepFormation(int16_t formation) {
  if (formation == -1) return;
  unitInfoScreenState().unitToFind = -1;
  showFormation(formation);
}

int16_t findUnit() {
  const UnitInfoScreenState& state = unitInfoScreenState();
  const UnitRecord* unit = recordAt(gameDatabase().units, state.unitToFind);
  if (editorActive() != 0 || unit == nullptr || unit->side != gameState().sideToMove) return kAnswerHandled;
  setUnitToSelectOnOpen(state.unitToFind);
  // The map opens where the unit stands.
  centreViewOn(unit->column, unit->row, false, false);
  screenServices().requestScreen(kBackToMapScreen);
  return kAnswerScreenClosed;
}

}  // namespace

bool isUnitInfoScreenAvailable() { return hasShownFormation(gameState().currentCountry); }

void openUnitInfoScreen() {
  UnitInfoScreenState& state = unitInfoScreenState();
  // Every field starts afresh, including the list modes and the unit to find of an earlier visit,
  // so the nation must be set after this line.
  state = UnitInfoScreenState{};
  state.nation = gameState().currentCountry;
  findFormationNeighbours();
  if (state.currentFormation == -1) {
    // Nothing to show: no screen would stand in its place.
    screenServices().requestScreen(resumeScreen());
    return;
  }
  layoutControls(controls, kLayoutCentred);
  selectControlLayout(controls);
  setDisplayOffset(state);
  state.needsInitialisation = 1;
  setMapShown(0);
  if (!loadGamePicture(kMainButtonsPicture, kButtonsPictureEntry)) return;
  openScreen(controls, kMainButtonsPicture, unitInfoDraw, unitInfoButtonEvent, unitInfoControlState, kClearScreen);
}

bool isUnitInfoScreenCurrent() { return isCurrentScreen(controls); }

void unitInfoDraw() {
  UnitInfoScreenState& state = unitInfoScreenState();
  // Counting comes ahead of the tabs and lists because the mode switch is drawn only for a nation
  // with naval units.
  if (state.needsInitialisation != 0) {
    countUnitInfoNations();
    drawUnitInfoTabs();
    drawUnitInfoLists(false);
  }
  if (GraphicsSystem* graphics = readyGraphicsSystem()) {
    const DisplayLock lock(graphics);
    for (const FramedBox& box : kFramedBoxes) {
      drawFrame(kScreenWorkPicture, box.x + state.offsetX, box.y + state.offsetY, box.width, box.height, kFrameLight,
                kFrameDark, false, 0);
    }
  }
  state.needsInitialisation = 0;
}

int16_t unitInfoButtonEvent(int16_t id, int16_t) {
  const UnitInfoScreenState& state = unitInfoScreenState();
  switch (id) {
    case kResumeButton:
      centreViewOnSelection();
      screenServices().requestScreen(resumeScreen());
      return kAnswerScreenClosed;
    case kNextButton: stepFormation(state.nextFormation); return kAnswerHandled;
    case kPreviousButton: stepFormation(state.previousFormation); return kAnswerHandled;
    case kFindUnitButton: return findUnit();
    default: return kAnswerFrameworkAction;
  }
}

int16_t unitInfoControlState(int16_t id) {
  const UnitInfoScreenState& state = unitInfoScreenState();
  switch (id) {
    case kResumeButton: return kControlStateNormal;
    case kNextButton:
    case kPreviousButton: {
      const int16_t neighbour = id == kNextButton ? state.nextFormation : state.previousFormation;
      // Stepping goes through formations, so both buttons are off while the naval list shows, even
      // if a neighbour exists.
      return isNavalModeOn() || neighbour == -1 ? kControlStateDisabled : kControlStateNormal;
    }
    case kFindUnitButton:
      if (editorActive() != 0) return kControlStateHidden;
      return isOwnUnit(state.unitToFind) ? kControlStateNormal : kControlStateDisabled;
    default: return kNoStateWish;
  }
}

void unitInfoListAreaEvent(int16_t, InputEvent& event) {
  UnitInfoScreenState& state = unitInfoScreenState();
  // The hit test reads the pointer from the state, so it has to be stored before
  // drawUnitInfoLists(true), which searches without painting.
  state.pointerX = event.x;
  state.pointerY = event.y;
  const std::optional<UnitInfoCounter> hit = drawUnitInfoLists(true);
  if (!hit) return;
  // Counters of the superior and subordinate formations carry a formation index and lead to that
  // formation; headquarters, group and naval units carry -1 and go on to the status display.
  if (hit->formation != -1) {
    showFormation(hit->formation);
    return;
  }
  const UnitInfoCounter& highlighted = state.highlighted;
  // A second click on the highlighted counter changes nothing. The place is compared as well, so
  // the same unit at another spot counts as a new choice.
  if (hit->unit == highlighted.unit && hit->x == highlighted.x && hit->y == highlighted.y) return;
  showUnitInfoStatus(*hit);
}

void unitInfoToggleAreaEvent(int16_t, InputEvent& event) {
  UnitInfoScreenState& state = unitInfoScreenState();
  if (!isCountryIndex(state.nation) || state.navalCount[static_cast<size_t>(state.nation)] == 0) return;
  const ControlRecord* area = findScreenControl(kListModeArea);
  if (area == nullptr) return;
  // The left half means naval, the right half formations. With the area at x 758 and 166 wide, the
  // border is 758 + 83 = 841: a press at 840 picks naval, one at 841 formations.
  const uint8_t naval = event.x < area->x + area->w / 2 ? 1 : 0;
  uint8_t& mode = state.navalMode[static_cast<size_t>(state.nation)];
  if (mode == naval) return;
  mode = naval;
  showListsAfresh();
}

void unitInfoNationAreaEvent(int16_t, InputEvent& event) {
  UnitInfoScreenState& state = unitInfoScreenState();
  const int16_t country = unitInfoTabAt(event.x, event.y);
  if (country == -1 || country == state.nation) return;
  const auto index = static_cast<size_t>(country);
  // A tab whose formations have no headquarters to show them by stays shut.
  if (state.listed[index] == 0 || state.hasFormations[index] == 0 || !hasShownFormation(country)) return;
  // The nation has to change before the tabs are drawn and before the -1 is resolved to a first
  // formation, as both go by it.
  state.nation = country;
  drawUnitInfoTabs();
  showFormation(-1);
}

void installUnitInfoAreas() {
  setCommandAreaHandler(kUnitListArea, kUnitListArea, unitInfoListAreaEvent);
  setCommandAreaHandler(kListModeArea, kListModeArea, unitInfoToggleAreaEvent);
  setCommandAreaHandler(kNationTabsArea, kNationTabsArea, unitInfoNationAreaEvent);
}

}  // namespace vostrel
