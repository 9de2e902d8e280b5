#include "shell/map_key_commands.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/game_database.h"
#include "rules/battles/battle_setup.h"
#include "rules/computer_opponent_services.h"
#include "rules/map/display_switches.h"
#include "rules/map/hex_state/history_stacks.h"
#include "rules/map/marks/map_mark_flags.h"
#include "rules/map/map_view_services.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/pictures/developer_marker.h"
#include "rules/map/pictures/whole_map_render.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/map/selection/unit_finder.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/orders/undo/undo.h"
#include "rules/placements/placement_mode.h"
#include "shell/prompts/saved_game_prompts.h"
#include "shell/screens/save_game_as.h"
#include "shell/shell_seams.h"
#include "ui/input/key_codes.h"
#include "ui/services/map_screen_services.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

// What a row needs before its action runs; a row lists the ones it needs.
enum Need : uint16_t {
  kFree = 1 << 0,                // the eliminated-units view is off
  kIdle = 1 << 1,                // no move is being animated
  kMain = 1 << 2,                // the main game screen is current
  kSelection = 1 << 3,           // a stack is selected
  kBattleClosed = 1 << 4,        // the battle panel was closed when the key came
  kDeveloper = 1 << 5,           // the developer marker file exists
  kNormalPlayOnly = 1 << 6,      // no computer turn or replay
  kShiftUp = 1 << 7,             // Shift is not held
  kAdvisorViews = 1 << 8,        // the side to move allows the computer's map views
  kUnitHistory = 1 << 9,         // the history holds unit positions
  kQuickSaveAllowed = 1 << 10,   // not an e-mail game, and a game was saved before
};

constexpr int32_t kMapPanel = 13;
constexpr int32_t kRedrawMap = 2;
constexpr int16_t kNextUnitThatCanAct = 1;
constexpr int16_t kAttackMatrixStart = 1;
constexpr int32_t kUndoKey = 26;
constexpr int32_t kFirstDigit = '1';

// The key being handled and what was noted before the table ran.
struct KeyPress {
  int32_t code = 0;
  int32_t flags = 0;
  bool battlePanelOpen = false;
};

using KeyAction = void (*)(const KeyPress& key, int32_t argument);

struct KeyRow {
  int32_t first;
  int32_t last;
  uint16_t needs;
  KeyAction action;
  int32_t argument = 0;
};

// Word 6 of the side to move's block; a side number out of range allows no
// view, and neither does a computer opponent that cannot work them out.
bool sideAllowsAdvisorViews() {
  if (!computerOpponent().offersTargetViews()) return false;
  const GameState& state = gameState();
  if (state.sideToMove < 0 || state.sideToMove >= kSideSlots) return false;
  return state.sideOptions[static_cast<size_t>(state.sideToMove)][kOptionCombatAdvisorOff] == 0;
}

bool holds(Need need, const KeyPress& key) {
  switch (need) {
    case kFree: return !mapView().isEliminatedUnitsViewOn();
    case kIdle: return isMoveAnimationRunning() == 0;
    case kMain: return mapScreen().isMainScreenCurrent();
    case kSelection: return selectedUnitCount() != 0;
    case kBattleClosed: return !key.battlePanelOpen;
    case kDeveloper: return developerMarkerPresent();
    case kNormalPlayOnly: return playbackState() == kNormalPlay;
    // Shift alone arrives as virtual key 16, the code of Ctrl+P.
    case kShiftUp: return (key.flags & kEventFlagShift) == 0;
    case kAdvisorViews: return sideAllowsAdvisorViews();
    case kUnitHistory: return historyHasUnitPositions();
    case kQuickSaveAllowed: {
      const GameSettings& settings = gameSettings();
      return settings.playModeWords[kPlayModeEmailGame] == 0 && !settings.lastSavedGame.empty();
    }
  }
  return false;
}

bool holdsAll(uint16_t needs, const KeyPress& key) {
  for (uint16_t bit = 1; bit != 0 && bit <= needs; bit = static_cast<uint16_t>(bit << 1)) {
    if ((needs & bit) != 0 && !holds(static_cast<Need>(bit), key)) return false;
  }
  return true;
}

void requestMapRedraw() { mapView().requestPanelRedraw(kMapPanel, kRedrawMap); }

void toggleSwitch(const KeyPress&, int32_t number) { toggleDisplayOption(number, 0); }

void flipScriptMarks(const KeyPress&, int32_t) {
  int16_t& shown = mapMarkFlags().aiScriptMarksShown;
  shown = shown != 0 ? 0 : 1;
  requestMapRedraw();
}

void flipHexMarkers(const KeyPress&, int32_t) {
  int16_t& hidden = mapMarkFlags().hexMarkersHidden;
  hidden = hidden != 0 ? 0 : 1;
  requestMapRedraw();
}

void nextMusicTrack(const KeyPress&, int32_t) { shellSound().playNextMusicTrack(); }

void continueAttackMatrix(const KeyPress&, int32_t) { computerOpponent().executeAttackMatrixEntry(kAttackMatrixStart); }

void dumpWholeMap(const KeyPress&, int32_t) { renderWholeMap(false, false, false); }

void quickSave(const KeyPress&, int32_t) {
  // A copy: the save itself rewrites the last saved name.
  const std::string name = gameSettings().lastSavedGame;
  if (saveGameAs(name, 0, 0) != 1) showSaveFailurePrompt(name, 0);
}

void overlayKey(const KeyPress& key, int32_t) { mapScreen().handleOverlayKey(key.code); }

// With the battle panel open Space works on the battle from any screen; on
// the map it walks through the selected stack.
void spaceBar(const KeyPress& key, int32_t) {
  MapScreenServices& screen = mapScreen();
  if (key.battlePanelOpen) {
    screen.toggleSelectedStackInBattle();
  } else if (screen.isMainScreenCurrent() && mapView().isMapViewActive()) {
    screen.selectNextUnitInStack();
  }
}

void valueOverlayKind(const KeyPress& key, int32_t) {
  toggleDisplayOption(SWITCH_VALUE_OVERLAY_KIND, static_cast<int16_t>(key.code - kFirstDigit));
}

void aiFireOverlay(const KeyPress&, int32_t) { mapScreen().toggleAiFireOverlay(); }
void aiAttackOverlay(const KeyPress&, int32_t) { mapScreen().toggleAiAttackOverlay(); }
void eliminatedUnitsView(const KeyPress&, int32_t) { mapView().toggleEliminatedUnitsView(); }

void deselect(const KeyPress&, int32_t) {
  clearSelection(false, false);
  requestMapRedraw();
}

void nextUnit(const KeyPress&, int32_t) { selectNextUnit(kNextUnitThatCanAct, false); }

void markDoneAndMoveOn(const KeyPress&, int32_t) {
  markSelectedUnitsDone();
  selectNextUnit(kNextUnitThatCanAct, false);
}

void placementUnits(const KeyPress&, int32_t) { setPlacementMode(kPlacementModeUnits); }

// Supply shading is a plain on/off word, switched on from 0 and off from
// anything else.
void supplyShading(const KeyPress&, int32_t) {
  toggleDisplayOption(SWITCH_SUPPLY_SHADING, getDisplayOption(SWITCH_SUPPLY_SHADING) == 0 ? 1 : 0);
}

void undo(const KeyPress&, int32_t) { undoLastOrder(); }

constexpr uint16_t kOnTheMap = kFree | kIdle | kMain;
constexpr uint16_t kAdvisorView = kFree | kBattleClosed | kIdle | kMain | kAdvisorViews;

// Codes below 27 are Ctrl with the letter of that number (1 Ctrl+A, 26
// Ctrl+Z), or the key of that virtual-key number (Shift is 16, Pause 19).
constexpr KeyRow kKeyTable[] = {
    {1, 1, 0, flipScriptMarks},
    {4, 4, kMain | kSelection, toggleSwitch, SWITCH_MOVE_SHADING},
    {kKeyBackspace, kKeyBackspace, 0, toggleSwitch, SWITCH_HEIGHT_DISPLAY},
    {kKeyTab, kKeyTab, 0, toggleSwitch, SWITCH_HIDE_PLACEMENT_MARKERS},
    {kKeyEnter, kKeyEnter, 0, nextMusicTrack},
    {15, 15, 0, continueAttackMatrix},
    {16, 16, kShiftUp, dumpWholeMap},
    {19, 19, kQuickSaveAllowed, quickSave},
    {21, 21, 0, toggleSwitch, SWITCH_HIDE_MARKERS},
    {kUndoKey, kUndoKey, 0, overlayKey},
    {kKeySpace, kKeySpace, kFree | kIdle, spaceBar},
    {'1', '9', kDeveloper, valueOverlayKind},
    {'a', 'a', 0, toggleSwitch, SWITCH_ARTILLERY_RADIUS},
    {'b', 'b', kAdvisorView, aiFireOverlay},
    {'c', 'c', 0, toggleSwitch, SWITCH_TOWN_NAMES},
    {'d', 'd', 0, toggleSwitch, SWITCH_INTEGRITY_RADIUS},
    {'e', 'e', 0, toggleSwitch, SWITCH_HIDE_STRONG_POINTS},
    {'f', 'f', 0, toggleSwitch, SWITCH_FRONT_LINE},
    {'h', 'h', 0, toggleSwitch, SWITCH_HEX_GRID},
    {'i', 'i', 0, toggleSwitch, SWITCH_TOWN_MARKERS},
    {'j', 'j', 0, toggleSwitch, SWITCH_INTEGRITY_UNITS},
    {'k', 'k', kUnitHistory | kIdle | kMain | kBattleClosed, eliminatedUnitsView},
    {'l', 'l', kSelection, deselect},
    {'m', 'm', 0, toggleSwitch, SWITCH_HIDE_MINES},
    {'n', 'n', kOnTheMap, nextUnit},
    {'o', 'o', kAdvisorView, aiAttackOverlay},
    {'p', 'p', 0, toggleSwitch, SWITCH_PENALTIES},
    {'q', 'q', kOnTheMap | kSelection, markDoneAndMoveOn},
    {'r', 'r', 0, placementUnits},
    {'s', 's', kNormalPlayOnly, supplyShading},
    {'u', 'u', 0, toggleSwitch, SWITCH_HIDE_UNITS},
    {'w', 'w', kIdle | kMain, flipHexMarkers},
    {'x', 'x', 0, toggleSwitch, SWITCH_DARKEN_MOVED},
    {'y', 'y', kDeveloper, toggleSwitch, SWITCH_VALUE_OVERLAY},
    {'z', 'z', kOnTheMap, undo},
    {kKeyF1, kKeyF1 + 11, 0, overlayKey},
};

// Letters only: the codes of Ctrl+letters, digits and the function keys
// mean other keys.
int32_t lowerCaseLetter(int32_t code) { return code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code; }

const KeyRow* findRow(int32_t code) {
  for (const KeyRow& row : kKeyTable) {
    if (code >= row.first && code <= row.last) return &row;
  }
  return nullptr;
}

}  // namespace

void mapKeyCommands(InputEvent& event) {
  const KeyPress key{lowerCaseLetter(event.elementId), event.flags, isBattlePanelOpen() != 0};
  // The keys would change the game under the computer's or the replay's feet;
  // a developer may still use them to look at the map.
  if (playbackState() != kNormalPlay && !developerMarkerPresent()) return;
  if (isTextEntryActive()) {
    handleTextEntryKey(event.elementId);
    return;
  }
  const KeyRow* row = findRow(key.code);
  if (row != nullptr && holdsAll(row->needs, key)) row->action(key, row->argument);
}

}  // namespace vostrel
