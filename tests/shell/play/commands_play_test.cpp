// The unit commands and panels of the game screen used through the
// program's window on the demo battle's first turn: a unit dug in from its
// command button and the dig-in undone from the same button, a minefield
// laid from the placement panel and taken back with Ctrl, a pontoon laid
// from a hexside button, the overlays of F5 to F12 switched on and off, and
// the top bar following the turn, ground and weather. Each step is checked
// in the game's state and in the window's pixels. Runs on SDL's dummy driver
// and, registered a second time, in a real X window under Xvfb.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/demo_play_support.h"
#include "game/hexes/overlays/hex_overlays.h"
#include "game/panels/command_bar/command_bar.h"
#include "game/panels/stack/hex_stack_panel.h"
#include "game/panels/command_bar/hexside_buttons.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_content.h"
#include "game/panels/placement/placement_panel_view.h"
#include "gfx/system/display_layout.h"
#include "platform/messages/event_injection.h"
#include "platform/messages/key_state.h"
#include "platform/messages/virtual_key.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/placements/placement_panel.h"
#include "shell/start_up/start_up.h"
#include "ui/screen/screen_state.h"

namespace vostrel::commands_play_test {
namespace {

using test::cellOf;
using test::clickAt;
using test::fault;
using test::Hex;
using test::hexCentre;
using test::hexOnScreen;
using test::kFrontBuffer;
using test::lookAtPicture;
using test::pointTo;
using test::reach;
using test::ScreenPoint;
using test::settled;
using test::stillWaiting;
using test::waitForTheMainScreen;
using test::wellInsideTheWindow;

// Where the pointer rests while the window is looked at: on the side
// panel's empty foot, over nothing that the steps look at.
constexpr ScreenPoint kRestingPlace{1000, 700};

struct Area {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

ScreenPoint centreOf(Area area) { return {area.x + area.width / 2, area.y + area.height / 2}; }

// The 1024 x 768 layout's command button 251, the fourth of the bar.
constexpr Area kEntrenchButton{963, 251, 27, 27};
// The hexside button of the north-east side, 255.
constexpr Area kNorthEastSideButton{659, 650, 38, 32};
// The pointer that takes a placed asset back.
constexpr int32_t kTakeBackCursor = 40;
// The placement panel's origin and its minefield buttons, bottom slot first.
constexpr ScreenPoint kPlacementPanel{148, 626};
constexpr int32_t kMinefieldColumn = 97;
constexpr std::array<int32_t, 4> kSlotTops{89, 61, 33, 5};
// The top bar's rows: the turn label and the weather banner, then the
// country's condition and the ground banner.
constexpr ScreenPoint kTopBar{823, 3};
constexpr Area kTurnLabel{kTopBar.x, kTopBar.y + 20, 78, 18};
constexpr Area kWeatherBanner{kTopBar.x + 78, kTopBar.y + 20, 77, 18};
constexpr Area kConditionLabel{kTopBar.x, kTopBar.y + 40, 78, 18};
constexpr Area kGroundBanner{kTopBar.x + 78, kTopBar.y + 40, 77, 18};

// The demo's first turn, the Axis to move: grenadiers that may dig in, and
// pioneers on the river bank who may lay a pontoon across their north-east side.
constexpr int16_t kGrenadiers = 4;
constexpr Hex kGrenadiersHex{18, 13};
constexpr int16_t kPioneers = 8;
constexpr Hex kPioneersHex{19, 15};
constexpr int16_t kNorthEast = 1;

// A play is a list of stages run in turn, one call a tick; a stage answers
// whether it is still waiting for its effect, has done, or failed.
enum class Turn { wait, next, stop };

struct Stage {
  const char* milestone;
  Turn (*run)();
};

struct Stages {
  const Stage* first = nullptr;
  size_t count = 0;
  size_t at = 0;
};

Stages& stages() {
  static Stages theStages;
  return theStages;
}

bool runStages() {
  Stages& play = stages();
  if (play.at >= play.count) return false;
  switch (play.first[play.at].run()) {
    case Turn::wait: return true;
    case Turn::stop: return false;
    case Turn::next: break;
  }
  reach(play.first[play.at].milestone);
  return ++play.at < play.count;
}

template <size_t kCount>
void playStages(const std::array<Stage, kCount>& list) {
  stages() = Stages{list.data(), list.size(), 0};
  test::startDemoPlay(runStages);
}

Turn waitOr(const std::string& failure) {
  if (stillWaiting()) return Turn::wait;
  fault(failure);
  return Turn::stop;
}

Turn failWith(const std::string& failure) {
  fault(failure);
  return Turn::stop;
}

// Waits for the main screen in the layout the places above belong to.
Turn mainScreenUp() {
  if (const std::optional<bool> waiting = waitForTheMainScreen()) {
    return *waiting ? Turn::wait : failWith("the main screen never came up");
  }
  if (displayLayout != kDisplayLayout1024x768) return failWith("the demo is not in the 1024 x 768 layout");
  pointTo(kRestingPlace);
  return Turn::next;
}

// One look at the front buffer, kept for after the program has closed.
struct WindowLook {
  int32_t width = 0;
  std::vector<uint16_t> pixels;

  // The pixel at (x, y); none outside the look.
  std::optional<uint16_t> at(int32_t x, int32_t y) const {
    const size_t index = static_cast<size_t>(y) * width + x;
    if (x < 0 || y < 0 || x >= width || index >= pixels.size()) return std::nullopt;
    return pixels[index];
  }
};

WindowLook lookAtTheWindow() {
  return lookAtPicture(kFrontBuffer, [](const PictureSurface& window) {
    return WindowLook{window.width, std::vector<uint16_t>(window.pixels.begin(), window.pixels.end())};
  });
}

// Pixels of the area that differ between two looks at the window.
int changedIn(const WindowLook& before, const WindowLook& after, Area area) {
  int changed = 0;
  for (int32_t y = area.y; y < area.y + area.height; ++y) {
    for (int32_t x = area.x; x < area.x + area.width; ++x) {
      changed += before.at(x, y) != after.at(x, y) ? 1 : 0;
    }
  }
  return changed;
}

// The middle of the hex's picture box, clear of its neighbours' corners.
Area hexMiddle(Hex hex) {
  const ScreenPoint corner = hexOnScreen(hex);
  return {corner.x + 8, corner.y + 4, 22, 24};
}

bool isSelectedAt(Hex hex) {
  const StackMoveRecord& stack = selectedStack();
  return selectedUnitCount() != 0 && stack.startCol == hex.column && stack.startRow == hex.row;
}

UnitRecord& unitAt(int16_t index) { return gameDatabase().units[static_cast<size_t>(index)]; }

void pressKey(const char* key) {
  EXPECT_TRUE(platform::injectKey(key, true));
  EXPECT_TRUE(platform::injectKey(key, false));
}

// ---- Digging in and undoing it from the command bar ---------------------

struct DigInLooks {
  WindowLook offered;  // the window with "Entrench Unit" offered
  WindowLook dugIn;    // after the button was pressed: its undo face
  WindowLook undone;   // after the undo face was pressed
  int16_t shownUnit = -1;
};

DigInLooks& digIn() {
  static DigInLooks looks;
  return looks;
}

Turn selectTheGrenadiers() {
  digIn() = DigInLooks{};
  if (!wellInsideTheWindow(kGrenadiersHex, 1)) return failWith("the grenadiers' hex is not in the window");
  clickAt(hexCentre(kGrenadiersHex));
  return Turn::next;
}

Turn entrenchOffered() {
  const CommandBarState& bar = commandBarState();
  if (!isSelectedAt(kGrenadiersHex) || bar.commandButtonState[3] != 0 || bar.commandButtonCode[3] != 6) {
    return waitOr("selecting the grenadiers did not offer \"Entrench Unit\" on button 251");
  }
  pointTo(kRestingPlace);
  if (!settled()) return Turn::wait;
  int16_t slot = -1;
  digIn().shownUnit = shownPanelUnit(slot);
  digIn().offered = lookAtTheWindow();
  clickAt(centreOf(kEntrenchButton));
  return Turn::next;
}

Turn dugIn() {
  const CommandBarState& bar = commandBarState();
  if (unitAt(kGrenadiers).entrenchClass != 1 || bar.commandButtonUndo[3] != 1) {
    return waitOr("button 251 did not dig the grenadiers in and turn into its undo");
  }
  pointTo(kRestingPlace);
  if (!settled()) return Turn::wait;
  digIn().dugIn = lookAtTheWindow();
  clickAt(centreOf(kEntrenchButton));
  return Turn::next;
}

Turn digInUndone() {
  const CommandBarState& bar = commandBarState();
  if (unitAt(kGrenadiers).entrenchClass != 0 || bar.commandButtonUndo[3] != 0) {
    return waitOr("the undo face of button 251 did not take the dig-in back");
  }
  pointTo(kRestingPlace);
  if (!settled()) return Turn::wait;
  digIn().undone = lookAtTheWindow();
  return Turn::next;
}

constexpr std::array<Stage, 5> kDigInPlay{{
    {"main screen", mainScreenUp},
    {"grenadiers selected", selectTheGrenadiers},
    {"entrench pressed", entrenchOffered},
    {"undo pressed", dugIn},
    {"dig-in undone", digInUndone},
}};

// ---- A minefield laid from the placement panel and taken back ----------

struct MinefieldPlay {
  int16_t country = -1;
  int16_t slot = -1;
  Hex target;
  Hex originBefore;
  WindowLook before;
  WindowLook laid;
  WindowLook takenBack;
};

MinefieldPlay& minefield() {
  static MinefieldPlay play;
  return play;
}

Area minefieldButton(int16_t slot) {
  return {kPlacementPanel.x + kMinefieldColumn, kPlacementPanel.y + kSlotTops[static_cast<size_t>(slot)], 27, 22};
}

int16_t& minefieldSlotState() {
  const MinefieldPlay& play = minefield();
  return countryRecord(play.country)->assetSlots[static_cast<size_t>(kAssetMinefield)][static_cast<size_t>(play.slot)];
}

// The keyboard as the desktop reports it while Ctrl is held down alone.
bool onlyCtrlHeld(uint32_t virtualKey) { return virtualKey == platform::kVkControl; }

void holdCtrl(bool held) {
  platform::setKeyStateSource(held ? onlyCtrlHeld : nullptr);
}

Turn chooseTheMinefield() {
  MinefieldPlay& play = minefield();
  play = MinefieldPlay{};
  if (!settled()) return Turn::wait;
  play.country = gameState().currentCountry;
  const CountryRecord* country = countryRecord(play.country);
  if (country == nullptr) return failWith("no current country");
  const auto& slots = country->assetSlots[static_cast<size_t>(kAssetMinefield)];
  for (size_t slot = 0; slot < slots.size() && play.slot < 0; ++slot) {
    if (slots[slot] == 1) play.slot = static_cast<int16_t>(slot);
  }
  if (play.slot < 0) return failWith("the country to move has no minefield ready");
  play.originBefore = test::viewOrigin();
  play.before = lookAtTheWindow();
  clickAt(centreOf(minefieldButton(play.slot)));
  return Turn::next;
}

// Open ground in the window that takes the minefield.
std::optional<Hex> minefieldTarget() {
  const Hex origin = test::viewOrigin();
  for (int16_t column = static_cast<int16_t>(origin.column + 2); column < origin.column + 24; ++column) {
    for (int16_t row = static_cast<int16_t>(origin.row + 2); row < origin.row + 16; ++row) {
      const Hex hex{column, row};
      const HexCell* cell = cellOf(hex);
      if (cell == nullptr || !wellInsideTheWindow(hex, 2) || test::unitsIn(*cell) != 0 ||
          hexField(*cell, kTerrain) == 0 || hexField(*cell, kControl) == 0 ||
          hexField(*cell, kTargetHighlight) != 0 || hexField(*cell, kPlacementMark) != 0) {
        continue;
      }
      return hex;
    }
  }
  return std::nullopt;
}

Turn minefieldInHand() {
  if (getPointerMode() == 0 || minefieldSlotState() != 3) {
    return waitOr("the minefield button did not take the minefield in hand");
  }
  const std::optional<Hex> target = minefieldTarget();
  if (!target) return failWith("no hex in the window takes the minefield");
  minefield().target = *target;
  clickAt(hexCentre(*target));
  return Turn::next;
}

Turn minefieldLaid() {
  const MinefieldPlay& play = minefield();
  const HexCell* cell = cellOf(play.target);
  if (minefieldSlotState() != 2 || cell == nullptr || hexField(*cell, kPlacementMark) == 0) {
    return waitOr("the press on a marked hex did not lay the minefield");
  }
  pointTo(kRestingPlace);
  if (!settled()) return Turn::wait;
  minefield().laid = lookAtTheWindow();
  // Ctrl held over the placed minefield's button offers to take it back.
  holdCtrl(true);
  pointTo(centreOf(minefieldButton(play.slot)));
  return Turn::next;
}

// The pointer takes its new shape on the cursor's own time, as a player sees
// it before pressing.
Turn takeBackOffered() {
  const GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || graphics->qvgsGetCursor() != kTakeBackCursor) {
    return waitOr("Ctrl over the placed minefield's button did not offer to take it back");
  }
  clickAt(centreOf(minefieldButton(minefield().slot)));
  return Turn::next;
}

Turn minefieldTakenBack() {
  const HexCell* cell = cellOf(minefield().target);
  if (minefieldSlotState() != 1 || cell == nullptr || hexField(*cell, kPlacementMark) != 0) {
    return waitOr("a click with Ctrl on the placed minefield did not take it back");
  }
  holdCtrl(false);
  pointTo(kRestingPlace);
  if (!settled()) return Turn::wait;
  minefield().takenBack = lookAtTheWindow();
  return Turn::next;
}

constexpr std::array<Stage, 6> kMinefieldPlay{{
    {"main screen", mainScreenUp},
    {"minefield button pressed", chooseTheMinefield},
    {"target pressed", minefieldInHand},
    {"Ctrl held over the minefield button", minefieldLaid},
    {"minefield button pressed with Ctrl", takeBackOffered},
    {"minefield taken back", minefieldTakenBack},
}};

// ---- A pontoon laid from a hexside button -------------------------------

struct BridgePlay {
  Hex across;  // the hex across the north-east side
  uint16_t markOffered = 0;
  bool sidePontooned = false;  // the side carries the pontoon
  WindowLook offered;
  WindowLook laid;
};

BridgePlay& bridge() {
  static BridgePlay play;
  return play;
}

Turn selectThePioneers() {
  bridge() = BridgePlay{};
  if (!wellInsideTheWindow(kPioneersHex, 1)) return failWith("the pioneers' hex is not in the window");
  Hex across = kPioneersHex;
  if (stepHex(across.column, across.row, kNorthEast, 0) == 0) return failWith("the pioneers' hex has no north-east");
  bridge().across = across;
  clickAt(hexCentre(kPioneersHex));
  return Turn::next;
}

Turn pontoonOffered() {
  const HexCell* across = cellOf(bridge().across);
  if (!isSelectedAt(kPioneersHex) || hexsideButtonsState().hexsideButtonState[kNorthEast] != 0 ||
      across == nullptr || hexField(*across, kBridgeActionMark) == 0) {
    return waitOr("selecting the pioneers did not offer a pontoon on hexside button 255");
  }
  pointTo(kRestingPlace);
  if (!settled()) return Turn::wait;
  bridge().markOffered = hexField(*across, kBridgeActionMark);
  bridge().offered = lookAtTheWindow();
  clickAt(centreOf(kNorthEastSideButton));
  return Turn::next;
}

Turn pontoonLaid() {
  const UnitRecord& pioneers = unitAt(kPioneers);
  if (pioneers.pontoonLaid == 0 || pioneers.pontoonHexside != kNorthEast) {
    return waitOr("hexside button 255 did not lay the pontoon");
  }
  pointTo(kRestingPlace);
  if (!settled()) return Turn::wait;
  bridge().laid = lookAtTheWindow();
  const HexCell* own = cellOf(kPioneersHex);
  bridge().sidePontooned = own != nullptr && (hexsideBits(*own, kNorthEast) & kPontoon) != 0;
  return Turn::next;
}

constexpr std::array<Stage, 4> kBridgePlay{{
    {"main screen", mainScreenUp},
    {"pioneers selected", selectThePioneers},
    {"hexside button pressed", pontoonOffered},
    {"pontoon laid", pontoonLaid},
}};

// ---- The overlays of F5 to F12 -------------------------------------------

struct OverlaySwitch {
  const char* key;
  int16_t mode;
};

// Each key's overlay: support range, attack strength, stack defence,
// combat stacks, objective points, railways, roads, bridges.
constexpr std::array<OverlaySwitch, 8> kOverlayKeys{{
    {"F5", 1}, {"F6", 3}, {"F7", 2}, {"F8", 4}, {"F9", 5}, {"F10", 9}, {"F11", 10}, {"F12", 11}}};

struct OverlayLook {
  bool switchedOn = false;
  bool switchedOff = false;
  std::optional<Hex> marked;  // a marked hex in the window
  int tinted = -1;            // its pixels changed with the overlay on
  int leftOver = -1;          // its pixels still changed once off
};

struct OverlayPlay {
  size_t key = 0;
  WindowLook plain;
  std::array<OverlayLook, kOverlayKeys.size()> looks;
};

OverlayPlay& overlays() {
  static OverlayPlay play;
  return play;
}

std::optional<Hex> markedHexInTheWindow() {
  const Hex origin = test::viewOrigin();
  for (int16_t column = origin.column; column < origin.column + 28; ++column) {
    for (int16_t row = origin.row; row < origin.row + 20; ++row) {
      const HexCell* cell = cellOf({column, row});
      if (cell != nullptr && wellInsideTheWindow({column, row}, 1) && hexField(*cell, kInfoOverlayPainted) != 0) {
        return Hex{column, row};
      }
    }
  }
  return std::nullopt;
}

Turn lookAtThePlainMap() {
  overlays() = OverlayPlay{};
  if (!settled()) return Turn::wait;
  overlays().plain = lookAtTheWindow();
  pressKey(kOverlayKeys[0].key);
  return Turn::next;
}

Turn overlayOn() {
  OverlayPlay& play = overlays();
  const OverlaySwitch& key = kOverlayKeys[play.key];
  if (!isHexOverlayOn() || hexOverlayState().mode != key.mode) {
    return waitOr(std::string(key.key) + " did not switch its overlay on");
  }
  if (!settled()) return Turn::wait;
  OverlayLook& look = play.looks[play.key];
  look.switchedOn = true;
  look.marked = markedHexInTheWindow();
  if (look.marked) look.tinted = changedIn(play.plain, lookAtTheWindow(), hexMiddle(*look.marked));
  pressKey(key.key);
  return Turn::next;
}

Turn overlayOff() {
  OverlayPlay& play = overlays();
  const OverlaySwitch& key = kOverlayKeys[play.key];
  if (isHexOverlayOn()) return waitOr(std::string(key.key) + " pressed again did not switch its overlay off");
  if (!settled()) return Turn::wait;
  OverlayLook& look = play.looks[play.key];
  look.switchedOff = true;
  if (look.marked) look.leftOver = changedIn(play.plain, lookAtTheWindow(), hexMiddle(*look.marked));
  if (++play.key == kOverlayKeys.size()) return Turn::next;
  pressKey(kOverlayKeys[play.key].key);
  // The next key's pair of stages again.
  stages().at -= 1;
  reach(key.key);
  return Turn::wait;
}

constexpr std::array<Stage, 4> kOverlayPlay{{
    {"main screen", mainScreenUp},
    {"F5 pressed", lookAtThePlainMap},
    {"overlay on", overlayOn},
    {"every overlay switched off", overlayOff},
}};

// ---- The top bar ----------------------------------------------------------

struct TopBarPlay {
  TopBarContent shown;
  TopBarContent changed;
  WindowLook first;
  WindowLook later;
  GameState kept;
};

TopBarPlay& topBar() {
  static TopBarPlay play;
  return play;
}

// The bar drawn again as the tick does it for a new turn.
void redrawTopBar() { requestPanelRedraw(6, 1); }

Turn lookAtTheTopBar() {
  TopBarPlay& play = topBar();
  play = TopBarPlay{};
  if (!settled()) return Turn::wait;
  play.shown = topBarContent();
  play.first = lookAtTheWindow();
  // The next turn, with the other ground and other weather.
  GameState& state = gameState();
  play.kept = state;
  state.turn = static_cast<int16_t>(state.turn + 1);
  const int ground = groundCondition(state) == 1 ? 2 : 1;
  const int weather = airCondition(state) == 1 ? 2 : 1;
  state.conditions = static_cast<int16_t>((state.conditions & ~0x0707) | ground | (weather << 8));
  redrawTopBar();
  return Turn::next;
}

Turn topBarRedrawn() {
  if (!settled()) return Turn::wait;
  TopBarPlay& play = topBar();
  play.changed = topBarContent();
  play.later = lookAtTheWindow();
  GameState& state = gameState();
  state.turn = play.kept.turn;
  state.conditions = play.kept.conditions;
  redrawTopBar();
  return Turn::next;
}

constexpr std::array<Stage, 3> kTopBarPlay{{
    {"main screen", mainScreenUp},
    {"turn changed", lookAtTheTopBar},
    {"top bar redrawn", topBarRedrawn},
}};

// Colours of the area in one look at the window.
size_t coloursIn(const WindowLook& look, Area area) {
  std::set<uint16_t> colours;
  for (int32_t y = area.y; y < area.y + area.height; ++y) {
    for (int32_t x = area.x; x < area.x + area.width; ++x) {
      if (const std::optional<uint16_t> colour = look.at(x, y)) colours.insert(*colour);
    }
  }
  return colours.size();
}

class CommandsPlayTest : public test::DemoPlayTest {
protected:
  // A play that stopped with Ctrl held lets it go.
  ~CommandsPlayTest() override { platform::setKeyStateSource(nullptr); }

  template <size_t kCount>
  void play(const std::array<Stage, kCount>& list) {
    static const std::array<Stage, kCount>* current = nullptr;
    current = &list;
    root_.writeFile("build/game/TEV_window", "");
    EXPECT_EQ(winMain("", "", [] { playStages(*current); }), 0);
    test::expectPlayReached(list.back().milestone);
  }
};

TEST_F(CommandsPlayTest, AUnitIsDugInFromItsCommandButtonAndTheSameButtonUndoesIt) {
  play(kDigInPlay);
  if (HasFailure()) return;
  const DigInLooks& looks = digIn();
  EXPECT_EQ(looks.shownUnit, kGrenadiers);
  // The button turns to the entrench face's alt look with its marker, and
  // back once the dig-in is undone.
  EXPECT_GT(changedIn(looks.offered, looks.dugIn, kEntrenchButton), 0);
  EXPECT_EQ(changedIn(looks.offered, looks.undone, kEntrenchButton), 0);
}

TEST_F(CommandsPlayTest, AMinefieldIsLaidFromThePlacementPanelAndTakenBackWithCtrl) {
  play(kMinefieldPlay);
  if (HasFailure()) return;
  const MinefieldPlay& played = minefield();
  ASSERT_EQ(test::viewOrigin(), played.originBefore) << "the view moved under the minefield";
  const Area hex = hexMiddle(played.target);
  EXPECT_GT(changedIn(played.before, played.laid, hex), 0) << "no minefield drawn at " << played.target;
  EXPECT_EQ(changedIn(played.before, played.takenBack, hex), 0) << "the minefield stays drawn at " << played.target;
  const Area button = minefieldButton(played.slot);
  EXPECT_GT(changedIn(played.before, played.laid, button), 0) << "the button does not show the minefield placed";
  EXPECT_EQ(changedIn(played.before, played.takenBack, button), 0);
}

TEST_F(CommandsPlayTest, AHexsideButtonLaysAPontoonAcrossItsSide) {
  play(kBridgePlay);
  if (HasFailure()) return;
  const BridgePlay& played = bridge();
  EXPECT_EQ(played.markOffered, 3) << "the hex across is not marked for a pontoon";
  EXPECT_TRUE(played.sidePontooned) << "the side does not carry the pontoon";
  // The pontoon's marker leaves the hex across, and the button its face.
  EXPECT_GT(changedIn(played.offered, played.laid, hexMiddle(played.across)), 0);
  EXPECT_GT(changedIn(played.offered, played.laid, kNorthEastSideButton), 0);
}

TEST_F(CommandsPlayTest, EachOverlayKeyShowsItsOverlayAndTakesItAwayWhenPressedAgain) {
  play(kOverlayPlay);
  if (HasFailure()) return;
  int drawn = 0;
  for (size_t key = 0; key < kOverlayKeys.size(); ++key) {
    const OverlayLook& look = overlays().looks[key];
    SCOPED_TRACE(kOverlayKeys[key].key);
    EXPECT_TRUE(look.switchedOn);
    EXPECT_TRUE(look.switchedOff);
    if (!look.marked) continue;
    ++drawn;
    EXPECT_GT(look.tinted, 0) << "nothing painted on " << *look.marked;
    EXPECT_EQ(look.leftOver, 0) << "the overlay stays on " << *look.marked;
  }
  // Support range, objective points and the three networks mark hexes in the demo's first view.
  EXPECT_GE(drawn, 5);
}

TEST_F(CommandsPlayTest, TheTopBarShowsTheTurnGroundWeatherAndCondition) {
  play(kTopBarPlay);
  if (HasFailure()) return;
  const TopBarPlay& played = topBar();
  EXPECT_EQ(played.shown.label, "1 of " + std::to_string(played.kept.lastTurn));
  EXPECT_EQ(played.changed.label, "2 of " + std::to_string(played.kept.lastTurn));
  EXPECT_NE(played.shown.groundText, played.changed.groundText);
  for (const Area area : {kTurnLabel, kWeatherBanner, kConditionLabel, kGroundBanner}) {
    EXPECT_GT(coloursIn(played.first, area), 2u) << "blank at " << area.x << ", " << area.y;
  }
  EXPECT_GT(changedIn(played.first, played.later, kTurnLabel), 0);
  EXPECT_GT(changedIn(played.first, played.later, kGroundBanner), 0);
  EXPECT_GT(changedIn(played.first, played.later, kWeatherBanner), 0);
}

}  // namespace
}  // namespace vostrel::commands_play_test
