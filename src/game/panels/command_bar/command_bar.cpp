/*
 * Fills the row of command buttons above the stack panel for the unit shown there.
 * updateCommandBar clears the old choices, asks the rules for new ones, stores them in
 * commandBarState and sets the button faces; for a unit at sea it also draws the landing fire it
 * would meet. redrawCommandButtons and mainButtonTooltip later work from that stored state alone,
 * so they show what the last update chose. A pending tutorial start is handled first and ends the
 * update early.
 */
#include "game/panels/command_bar/command_bar.h"

#include <array>
#include <cstddef>
#include <string>

#include "data/game_database.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/panels/command_bar/command_bar_rules.h"
#include "game/panels/command_bar/command_bar_table.h"
#include "game/panels/stack/hex_stack_panel.h"
#include "game/panels/stack/shown_stack.h"
#include "game/screen/button_screens.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_ids.h"
#include "game/screen/main_screen_places.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "rules/front_end_services.h"
#include "rules/map/display_switches.h"
#include "rules/screen_services.h"
#include "rules/units/orders/lane_landing.h"
#include "ui/screen/screen_controls/control_drawing.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_pictures.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// The strip the buttons stand on, right above the stack panel.
constexpr int32_t kBarStripWidth = 203;
constexpr int32_t kBarStripHeight = 29;

// Where the buttons stand in each layout, by their place in the bar.
struct ButtonPlaces {
  std::array<int16_t, kCommandButtonCount> x;
  int16_t y;
};
// The places go by button index, 29 pixels apart. The sixth button stands left of the first, at
// 847 before 876, so the index order is not the order on the screen.
constexpr ButtonPlaces kSmallLayoutPlaces{{876, 905, 934, 963, 992, 847}, 251};
constexpr ButtonPlaces kLargeLayoutPlaces{{1126, 1155, 1184, 1213, 1242, 1097}, 413};

// The landing fire a unit at sea would meet: one shell per die (at most four)
// showing the number to hit, and the fire's range.
constexpr int kMostShellsShown = 4;
constexpr SheetPoint kFirstShellCell{531, 441};
constexpr int32_t kShellWidth = 23;
constexpr int32_t kShellHeight = 26;
constexpr int32_t kShellCellPitch = 27;
constexpr int32_t kShellSpacing = 25;
constexpr SheetPoint kRangeIconCell{361, 566};
constexpr int32_t kRangeIconWidth = 26;
constexpr int32_t kRangeIconHeight = 23;
constexpr int32_t kRangeIconX = 141;
constexpr int32_t kRangeTextX = 153;
constexpr int32_t kRangeTextY = 3;
constexpr int32_t kRangeTextFont = 5;

// Taken from the stack panel's origin, so the strip moves along with the panel.
ScreenPlace stripOrigin() {
  const ScreenPlace panel = hexStackPanelOrigin();
  return {panel.x, panel.y - kBarStripHeight};
}

// The buttons' ids run on from the first one without gaps; the state arrays are indexed by the
// same offset.
int16_t buttonId(size_t index) { return static_cast<int16_t>(kFirstCommandButton + static_cast<int16_t>(index)); }

// Returns true when a start was pending, which tells updateCommandBar to stop. The pending mark is
// cleared whether or not the load screen was available, so the start is handled once.
bool startPendingTutorial() {
  FrontEndServices& frontEndScreens = frontEnd();
  if (!frontEndScreens.isTutorialStartPending()) return false;
  setDisplayOption(SWITCH_HEX_GRID, 1);
  // The lesson to play is chosen on the load screen the save button opens;
  // without that screen the first lesson, already loaded, is played.
  if (screenServices().isScreenAvailable(screenOpenedByButton(kSaveLoadButton))) {
    mainScreenButtonEvent(kSaveLoadButton, 0);
  }
  frontEndScreens.clearTutorialStartPending();
  return true;
}

// Hidden choices are stored as well, which overwrites what the button held before, but they get no
// picture. The index ties a choice, its stored state and its button id together, so the order of
// the choices decides which button shows them.
void offerChoices(const CommandBarChoices& choices) {
  CommandBarState& bar = commandBarState();
  for (size_t index = 0; index < choices.size(); ++index) {
    const CommandButtonChoice& choice = choices[index];
    bar.commandButtonState[index] = choice.state;
    bar.commandButtonCode[index] = choice.code;
    bar.commandButtonUndo[index] = choice.undo ? 1 : 0;
    if (choice.state == kControlStateHidden) continue;
    const UnitCommand& command = unitCommand(choice.code);
    // The other face lies in the same column of the sheet, a fixed drop further down, so a command
    // needs just one cell of its own.
    const int16_t faceY = static_cast<int16_t>(command.cellY + (choice.altFace ? kAltFaceDrop : 0));
    setControlPictureCell(buttonId(index), command.cellX, faceY, 0);
    if (choice.undo) setControlMarked(buttonId(index), 0);
  }
}

// Other panels may have moved the buttons away.
void moveButtonsHome() {
  // Every layout other than 1280x1024 takes the small places.
  const ButtonPlaces& places = displayLayout == kDisplayLayout1280x1024 ? kLargeLayoutPlaces : kSmallLayoutPlaces;
  for (size_t index = 0; index < places.x.size(); ++index) moveControl(buttonId(index), places.x[index], places.y, 0);
}

// Draws nothing unless the unit is at sea, is off the naval lanes and has attack odds to meet. The
// caller holds the display lock and has cleared the strip, so nothing is left over from the last
// unit.
void drawLandingFire(GraphicsSystem& graphics, int16_t unit, ScreenPlace strip) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr || record->atSea == 0 || record->onNavalLane != 0) return;
  int16_t dice = 0;
  int16_t range = 0;
  int16_t toHit = 0;
  int16_t canActAfter = 0;
  if (unitFeatureAttackOdds(unit, dice, range, toHit, canActAfter) == 0) return;
  // The shells are stacked in the sheet by the number to hit, counted from 1: a 1 is at y 441 and
  // a 4 at 441 + 27 * 3 = 522. A number below 1 would point above the first shell.
  const SheetPoint shell{kFirstShellCell.x, kFirstShellCell.y + kShellCellPitch * (toHit - 1)};
  // Four shells start at 0, 25, 50 and 75 and end at 98, which keeps them clear of the range icon
  // at 141.
  for (int die = 0; die < dice && die < kMostShellsShown; ++die) {
    copyCell(graphics, kPanelPartsPicture, shell, kShellWidth, kShellHeight, kScreenWorkPicture,
             strip.x + kShellSpacing * die, strip.y, false);
  }
  copyCell(graphics, kPanelPartsPicture, kRangeIconCell, kRangeIconWidth, kRangeIconHeight, kScreenWorkPicture,
           strip.x + kRangeIconX, strip.y + 1, false);
  // Drawn after the icon, as the number stands on top of it.
  drawBlackFacedText(graphics, kScreenWorkPicture, std::to_string(range), strip.x + kRangeTextX,
                     strip.y + kRangeTextY, kRangeTextFont, displayColour(graphics, 255, 255, 0), true,
                     kTextAlignCentre);
}

void invalidateStrip(GraphicsSystem* graphics, ScreenPlace strip) {
  if (graphics != nullptr) graphics->qvgsInvalidateRect(strip.x, strip.y, kBarStripWidth, kBarStripHeight);
}

}  // namespace

CommandBarState& commandBarState() {
  static CommandBarState state;
  return state;
}

// Replaces the whole state, so no code or undo mark from the last unit is left behind.
void resetCommandButtons() { commandBarState() = CommandBarState{}; }

// The reset comes before the tutorial check and the stack check, so leaving early or showing no
// unit still drops the old commands. A null or empty stack leaves just the cleared strip.
void updateCommandBar(const StackMoveRecord* shown) {
  setControlMarked(0, 1);
  resetCommandButtons();
  // Leaves before the strip is cleared or any choice is made.
  if (startPendingTutorial()) return;
  GraphicsSystem* graphics = readyGraphicsSystem();
  const ScreenPlace strip = stripOrigin();
  {
    const DisplayLock lock(graphics);
    clearScreenRect(strip.x, strip.y, kBarStripWidth, kBarStripHeight, true);
    // The lookup can find a unit and still leave the slot at -1. The choices are then stored, but
    // the buttons are not moved here and redrawCommandButtons will not draw them.
    int16_t slot = -1;
    const int16_t unit = shownPanelUnit(slot);
    if (shown != nullptr && countStackUnits(*shown) != 0 && unit != -1) {
      offerChoices(chooseUnitCommands(unit));
      if (slot != -1) moveButtonsHome();
      if (graphics != nullptr) drawLandingFire(*graphics, unit, strip);
    }
  }
  // Stands outside the block, so the display lock has been released by the time the strip is
  // marked for redrawing.
  invalidateStrip(graphics, strip);
}

// Draws the stored states again without asking the rules. It does nothing away from the main
// screen or when no slot is shown, since the buttons may not be in place then.
void redrawCommandButtons() {
  int16_t slot = -1;
  shownPanelUnit(slot);
  if (!isMainScreenCurrent() || slot == -1) return;
  const CommandBarState& bar = commandBarState();
  for (size_t index = 0; index < bar.commandButtonState.size(); ++index) {
    if (bar.commandButtonState[index] == kControlStateHidden) continue;
    ControlRecord* control = findScreenControl(buttonId(index));
    // A button can be missing from the current screen's controls; the others are still drawn.
    if (control == nullptr) continue;
    control->requestedState = bar.commandButtonState[index];
    drawControl(*control, false);
  }
}

std::string mainButtonTooltip(int16_t id) {
  // Ids outside the bar are wrapped into it, and as the remainder can be negative in C++ the count
  // is added back. With six buttons, the id two before the first gives -2 and so index 4, and the
  // id six after the first gives index 0.
  const int offset = (id - kFirstCommandButton) % kCommandButtonCount;
  const auto index = static_cast<size_t>(offset < 0 ? offset + kCommandButtonCount : offset);
  const CommandBarState& bar = commandBarState();
  // The state is tested before the code, because a hidden button has a stored code too and would
  // otherwise show that command's tooltip.
  if (bar.commandButtonState[index] == kControlStateHidden) return unitCommand(kCommandNone).tooltip;
  return unitCommand(bar.commandButtonCode[index]).tooltip;
}

}  // namespace vostrel
