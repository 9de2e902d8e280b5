// A battle and a bombardment played through the program's window on the
// demo battle: an enemy stack placed next to one of the side to move, the
// attack set up by a press on it, one attacker committed and the combat
// conducted from the battle screen's buttons; then an artillery unit
// selected, its fire range shown and a target fired on. Runs on SDL's dummy
// driver and, registered a second time, in a real X window under Xvfb.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "audio/effects/sound_manager.h"
#include "data/game_database.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/demo_play_support.h"
#include "game/battle/battle_setup_panel.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_places.h"
#include "game/screen/main_screen_state.h"
#include "game/view/die_roll_popup_state.h"
#include "game/view/map_viewport.h"
#include "gfx/system/graphics_system.h"
#include "rules/battles/battle_setup.h"
#include "game/pointer/map_pointer.h"
#include "rules/map/display_switches.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/records/battle_record.h"
#include "shell/start_up/start_up.h"

namespace vostrel::battle_play_test {
namespace {

using test::fault;
using test::playProgress;
using test::reach;
using test::settled;
using test::stillWaiting;
using test::waitForTheMainScreen;
using test::cellOf;
using test::clickAt;
using test::counterLook;
using test::CounterPixel;
using test::Hex;
using test::hexCentre;
using test::hexOnScreen;
using test::kFrontBuffer;
using test::lookAtPicture;
using test::pointTo;
using test::ScreenPoint;
using test::shownPixels;
using test::standingCounter;
using test::unitsIn;
using test::wellInsideTheWindow;

constexpr int16_t kInnerMargin = 3;
constexpr int32_t kScreenWorkPicture = 12;
constexpr int32_t kBattlePartsPicture = 30;
// A unit's readiness when it may act and fire.
constexpr uint8_t kGunReadyToFire = 2;
// The battle screen's buttons in the 1024 x 768 layout: the first
// attacker slot's, conduct the combat, and back to the map after it.
constexpr ScreenPoint kFirstSlotButton{842 + 10, 513 + 10};
constexpr ScreenPoint kConductButton{540 + 13, 720 + 13};
constexpr ScreenPoint kReturnButton{540 + 13, 720 + 13};

enum class Step {
  awaitMainScreen,
  awaitSelection,
  awaitBattleScreen,
  awaitWithdrawn,
  awaitCommitted,
  awaitResolved,
  awaitPanel,
  awaitMainScreenAgain,
  settleOutcome,
  awaitArtillerySelection,
  awaitPopup
};

struct Play {
  Step step = Step::awaitMainScreen;

  int16_t attacker = -1;
  int16_t defender = -1;
  Hex attackerHex;
  Hex battleHex;
  BattleRecord resolved;
  bool battleEffectPlayed = false;
  // The battle panel once resolved: pixels of the first die's cell shown, of
  // how many; pixels of the losses strip and of the result text.
  int dieShown = -1;
  int dieSize = 0;
  int lossPixels = 0;
  int resultPixels = 0;
  // The battle hex on the map afterwards: its top unit and how much of its
  // counter the window shows.
  int16_t topUnitAfter = -1;
  int topUnitShown = -1;
  int topUnitSize = 0;
  // The artillery's fire.
  int16_t gunner = -1;
  Hex fireTarget;
  int fireRangePixels = -1;  // pixels of the target's hex changed by the range overlay
  std::vector<uint16_t> windowBefore;  // the front buffer before the artillery was selected
  int popupPixels = -1;
};

Play& play() {
  static Play thePlay;
  return thePlay;
}

bool moveOn(Step next, const char* milestone) {
  play().step = next;
  return reach(milestone);
}


UnitRecord& unitAt(int16_t index) { return gameDatabase().units[static_cast<size_t>(index)]; }

bool isOpenGround(Hex hex) {
  const HexCell* cell = cellOf(hex);
  return cell != nullptr && unitsIn(*cell) == 0 && strongPoint(*cell) == kNoIndex && hexField(*cell, kTerrain) != 0 &&
         hexField(*cell, kControl) != 0;
}

// Moves a combat unit of the other side, not `besides`, to the hex and
// lets the side to move see it; -1 when there is none.
int16_t moveEnemyTo(Hex hex, int16_t besides) {
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    UnitRecord& unit = units[index];
    if (unit.onMap == 0 || unit.side == gameState().sideToMove || unit.unitType != kUnitTypeCombat ||
        static_cast<int16_t>(index) == besides) {
      continue;
    }
    unit.column = static_cast<uint8_t>(hex.column);
    unit.row = static_cast<uint8_t>(hex.row);
    unit.sighting = 0;
    rebuildHexStacks(true, false, false);
    return static_cast<int16_t>(index);
  }
  return -1;
}

// A combat unit of the side to move standing alone well inside the window,
// with open ground next to it, where an enemy is placed.
bool placeEnemyNextToAStack(Play& p) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    const Hex hex{unit.column, unit.row};
    const HexCell* cell = cellOf(hex);
    if (unit.onMap == 0 || unit.side != gameState().sideToMove || unit.unitType != kUnitTypeCombat ||
        cell == nullptr || !wellInsideTheWindow(hex, kInnerMargin) || unitsIn(*cell) != 1) {
      continue;
    }
    for (int direction = 0; direction < 6; ++direction) {
      Hex next = hex;
      if (stepHex(next.column, next.row, direction, 1, playRect(activeScenario())) == 0 || !isOpenGround(next)) {
        continue;
      }
      p.defender = moveEnemyTo(next, -1);
      if (p.defender < 0) return false;
      p.attacker = static_cast<int16_t>(index);
      p.attackerHex = hex;
      p.battleHex = next;
      return true;
    }
  }
  return false;
}

bool awaitMainScreen(Play& p) {
  if (const std::optional<bool> waiting = waitForTheMainScreen()) return *waiting;
  if (!placeEnemyNextToAStack(p)) return fault("no stack of the side to move has open ground next to it");
  clickAt(hexCentre(p.attackerHex));
  return moveOn(Step::awaitSelection, "enemy placed");
}

bool awaitSelection(Play& p) {
  const StackMoveRecord& stack = selectedStack();
  if (selectedUnitCount() == 0 || stack.startCol != p.attackerHex.column || stack.startRow != p.attackerHex.row) {
    return stillWaiting() || fault("the click did not select the attacker");
  }
  // A press on the adjacent enemy sets the attack up.
  clickAt(hexCentre(p.battleHex));
  return moveOn(Step::awaitBattleScreen, "attacker selected");
}

bool anyAttackerCommitted(const BattleRecord& record) {
  for (const BattleAttackerEntry& entry : record.attackers) {
    if (entry.unit != -1 && bitsOf(entry.flags, kAttackerCommitted) != 0) return true;
  }
  return false;
}

bool awaitBattleScreen(Play&) {
  if (!isBattleScreenCurrent() || isBattlePanelOpen() == 0) {
    return stillWaiting() || fault("the press on the enemy did not open the battle screen");
  }
  if (!settled()) return true;
  // The set-up commits the selected attackers; the slot button withdraws
  // the first and commits it again.
  if (!anyAttackerCommitted(currentBattleRecord(0))) return fault("the set-up committed no attacker");
  clickAt(kFirstSlotButton);
  return moveOn(Step::awaitWithdrawn, "battle screen shown");
}

bool awaitWithdrawn(Play&) {
  if (anyAttackerCommitted(currentBattleRecord(0))) {
    return stillWaiting() || fault("the slot button did not withdraw the attacker");
  }
  if (!settled()) return true;
  clickAt(kFirstSlotButton);
  return moveOn(Step::awaitCommitted, "attacker withdrawn");
}

bool awaitCommitted(Play&) {
  if (!anyAttackerCommitted(currentBattleRecord(0))) {
    return stillWaiting() || fault("the slot button did not commit the attacker");
  }
  if (!settled()) return true;
  clickAt(kConductButton);
  return moveOn(Step::awaitResolved, "attacker committed");
}

// A battle effect was read into the sound manager's cache as it started:
// the entry stays, however soon the sound has ended.
bool battleEffectCached() {
  WaveCache* cache = getSoundManager().waveCache();
  for (int index = 0; cache != nullptr && index < kWaveCacheEntries; ++index) {
    const WaveSample* wave = cache->cachedWave(index);
    const bool battle = wave != nullptr && wave->fileName.find("\\Sound\\tbattle") != std::string::npos;
    if (battle && wave->size > 0) return true;
  }
  return false;
}

bool awaitResolved(Play& p) {
  if (bitsOf(currentBattleRecord(0).stateFlags, kResolved) == 0) {
    return stillWaiting() || fault("the conduct button did not resolve the battle");
  }
  p.resolved = currentBattleRecord(0);
  p.battleEffectPlayed = battleEffectCached();
  return moveOn(Step::awaitPanel, "battle resolved");
}

// The panel draws the background from its sheet at P + (0, 71); what the
// battle added differs from it.
int pixelsOverBackground(const PictureSurface& screen, const PictureSurface& sheet, ScreenPlace panel, int32_t dx,
                         int32_t dy, int32_t width, int32_t height) {
  int differing = 0;
  for (int32_t y = dy; y < dy + height; ++y) {
    for (int32_t x = dx; x < dx + width; ++x) {
      const int32_t sx = 1 + x;
      const int32_t sy = 477 + y - 71;
      if (sx >= sheet.width || sy >= sheet.height) continue;
      const uint16_t shown = screen.pixels[static_cast<size_t>(panel.y + y) * screen.width + panel.x + x];
      differing += shown != sheet.pixels[static_cast<size_t>(sy) * sheet.width + sx] ? 1 : 0;
    }
  }
  return differing;
}

// The first die's cell of the sheet, as the panel copies it keyed.
void lookAtDie(Play& p, const PictureSurface& screen, const PictureSurface& sheet, ScreenPlace panel) {
  const BattleRecord& record = p.resolved;
  const int32_t column = (record.stateFlags & 1) != 0              ? 36
                         : bitsOf(record.shiftWord, kOverrunResult) ? 407
                                                                    : 1;
  const int32_t value = bitsOf(record.oddsWord, kDie1);
  const int32_t at = bitsOf(record.oddsWord, kSecondDie) != 0 ? 202 : 220;
  p.dieShown = 0;
  p.dieSize = 0;
  for (int32_t y = 0; y < 35; ++y) {
    for (int32_t x = 0; x < 34; ++x) {
      const uint16_t colour = sheet.pixels[static_cast<size_t>(36 * value + 1 + y) * sheet.width + column + x];
      if (colour == sheet.colourKey) continue;
      ++p.dieSize;
      const size_t shown = static_cast<size_t>(panel.y + 115 + y) * screen.width + panel.x + at + x;
      p.dieShown += screen.pixels[shown] == colour ? 1 : 0;
    }
  }
}

// The result text stands centred at A + (65, 8) in the combat table box,
// which the panel fills with the colour key first.
int resultTextPixels(const PictureSurface& screen) {
  const ScreenPlace box = combatTableBoxOrigin();
  int text = 0;
  for (int32_t y = box.y + 6; y < box.y + 24; ++y) {
    for (int32_t x = box.x + 35; x < box.x + 95; ++x) {
      text += screen.pixels[static_cast<size_t>(y) * screen.width + x] != screen.colourKey ? 1 : 0;
    }
  }
  return text;
}

bool awaitPanel(Play& p) {
  if (!settled()) return true;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return fault("no graphics");
  graphics->qvgsEnsurePicture(kBattlePartsPicture);
  const PictureSurface* sheet = graphics->qvgsGetPictureSurface(kBattlePartsPicture);
  if (sheet == nullptr) return fault("no battle parts picture");
  const ScreenPlace panel = battlePanelOrigin();
  lookAtPicture(kScreenWorkPicture, [&](const PictureSurface& screen) {
    if (bitsOf(p.resolved.stateFlags, kSurrendered) == 0) lookAtDie(p, screen, *sheet, panel);
    p.lossPixels = pixelsOverBackground(screen, *sheet, panel, 200, 155, 300, 28);
    p.resultPixels = resultTextPixels(screen);
  });
  clickAt(kReturnButton);
  return moveOn(Step::awaitMainScreenAgain, "panel looked at");
}

bool awaitMainScreenAgain(Play&) {
  if (pendingScreen() != kNoScreen || !isMainScreenCurrent() || isBattlePanelOpen() != 0) {
    return stillWaiting() || fault("the return button did not bring the main screen back");
  }
  // A click on the selected stack's own hex deselects it, so that the
  // next click selects the artillery.
  if (selectedUnitCount() != 0) clickAt(hexCentre({selectedStack().startCol, selectedStack().startRow}));
  // Off the map, so that the cursor covers nothing looked at.
  pointTo({1000, 700});
  return moveOn(Step::settleOutcome, "back on the map");
}

std::vector<uint16_t> windowPixels() {
  return lookAtPicture(kFrontBuffer, [](const PictureSurface& window) {
    return std::vector<uint16_t>(window.pixels.begin(), window.pixels.end());
  });
}

// Pixels of the hex's middle that differ between two looks at the window.
int changedInHex(const std::vector<uint16_t>& before, const std::vector<uint16_t>& after, Hex hex) {
  const int32_t width = lookAtPicture(kFrontBuffer, [](const PictureSurface& window) { return window.width; });
  const ScreenPoint corner = hexOnScreen(hex);
  int changed = 0;
  for (int32_t y = corner.y + 4; y < corner.y + 28; ++y) {
    for (int32_t x = corner.x + 8; x < corner.x + 30; ++x) {
      const size_t at = static_cast<size_t>(y) * width + x;
      if (at < before.size() && at < after.size()) changed += before[at] != after[at] ? 1 : 0;
    }
  }
  return changed;
}

// Open ground in the window that the gun reaches and may fire on: not
// next to it, and farther from its own side's units than it keeps clear of.
std::optional<Hex> openGroundInReach(const UnitRecord& gun) {
  const int16_t reach = gun.artilleryRange;
  for (int16_t column = static_cast<int16_t>(gun.column - reach); column <= gun.column + reach; ++column) {
    for (int16_t row = static_cast<int16_t>(gun.row - reach); row <= gun.row + reach; ++row) {
      const Hex hex{column, row};
      const int16_t distance = hexDistance(gun.column, gun.row, column, row);
      if (distance < 2 || distance > reach || !isOpenGround(hex) || !wellInsideTheWindow(hex, 1) ||
          distanceToNearestUnitOfSide(column, row, gun.side, -1, false, true) <= gun.friendlySafeZone) {
        continue;
      }
      return hex;
    }
  }
  return std::nullopt;
}

// An artillery unit of the side to move in the window, with an enemy put
// in its reach, is selected.
bool selectArtillery(Play& p) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    const Hex hex{unit.column, unit.row};
    if (unit.onMap == 0 || unit.side != gameState().sideToMove || unit.unitType != kUnitTypeArtillery ||
        !wellInsideTheWindow(hex, 1) || unitsIn(*cellOf(hex)) != 1) {
      continue;
    }
    const std::optional<Hex> target = openGroundInReach(unit);
    if (!target || moveEnemyTo(*target, p.defender) < 0) continue;
    p.gunner = static_cast<int16_t>(index);
    // The demo's guns open the battle without their ammunition brought up.
    unitAt(p.gunner).canAct = kGunReadyToFire;
    clickAt(hexCentre(hex));
    return true;
  }
  return false;
}

bool settleOutcome(Play& p) {
  if (selectedUnitCount() != 0) return stillWaiting() || fault("a click on the selected stack did not deselect it");
  if (!settled()) return true;
  const HexCell* cell = cellOf(p.battleHex);
  p.topUnitAfter = cell != nullptr ? topUnit(*cell) : kNoIndex;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return fault("no graphics");
  const int16_t looked = p.topUnitAfter != kNoIndex ? p.topUnitAfter : p.defender;
  const std::vector<CounterPixel> look = counterLook(*graphics, unitAt(looked));
  p.topUnitSize = static_cast<int>(look.size());
  lookAtPicture(kFrontBuffer, [&](const PictureSurface& window) {
    p.topUnitShown = shownPixels(window, look, standingCounter(p.battleHex));
  });
  p.windowBefore = windowPixels();
  if (!selectArtillery(p)) return fault("no artillery of the side to move in the window");
  return moveOn(Step::awaitArtillerySelection, "outcome looked at");
}

// A hex the range overlay marks, holding a unit, that the pointer offers
// to fire on.
std::optional<Hex> markedFireTarget() {
  auto& hexMap = gameDatabase().hexMap;
  for (int16_t column = 0; column < activeScenario().mapColumns; ++column) {
    for (int16_t row = 0; row < activeScenario().mapRows; ++row) {
      const Hex hex{column, row};
      const HexCell* cell = hexAt(hexMap, column, row);
      // The battle's hex may not be fired on again this turn.
      if (cell != nullptr && hexField(*cell, kBombardTarget) != 0 && topUnit(*cell) != kNoIndex &&
          wellInsideTheWindow(hex, 1) && artilleryPointerKind(column, row) == kPointerBombard) {
        return hex;
      }
    }
  }
  return std::nullopt;
}

bool awaitArtillerySelection(Play& p) {
  if (selectedUnitCount() == 0 || getDisplayOption(SWITCH_VALUE_OVERLAY) == 0) {
    return stillWaiting() || fault("selecting the artillery did not show its fire range");
  }
  if (!settled()) return true;
  const std::optional<Hex> target = markedFireTarget();
  if (!target) return fault("the artillery has no target in the window");
  p.fireTarget = *target;
  p.fireRangePixels = changedInHex(p.windowBefore, windowPixels(), p.fireTarget);
  clickAt(hexCentre(p.fireTarget));
  return moveOn(Step::awaitPopup, "fire range shown");
}

bool awaitPopup(Play& p) {
  const DieRollPopupState& popup = dieRollPopupState();
  if (popup.shown == 0) return stillWaiting() || fault("the press on the target did not show the die-roll popup");
  p.popupPixels = lookAtPicture(kScreenWorkPicture, [&](const PictureSurface& screen) {
    int shown = 0;
    for (int32_t y = popup.y; y < popup.y + 40; ++y) {
      for (int32_t x = popup.x; x < popup.x + 105; ++x) {
        shown += screen.pixels[static_cast<size_t>(y) * screen.width + x] != screen.colourKey ? 1 : 0;
      }
    }
    return shown;
  });
  playProgress().reached.emplace_back("popup looked at");
  return false;
}

bool playTheBattle() {
  Play& p = play();
  switch (p.step) {
    case Step::awaitMainScreen: return awaitMainScreen(p);
    case Step::awaitSelection: return awaitSelection(p);
    case Step::awaitBattleScreen: return awaitBattleScreen(p);
    case Step::awaitWithdrawn: return awaitWithdrawn(p);
    case Step::awaitCommitted: return awaitCommitted(p);
    case Step::awaitResolved: return awaitResolved(p);
    case Step::awaitPanel: return awaitPanel(p);
    case Step::awaitMainScreenAgain: return awaitMainScreenAgain(p);
    case Step::settleOutcome: return settleOutcome(p);
    case Step::awaitArtillerySelection: return awaitArtillerySelection(p);
    case Step::awaitPopup: return awaitPopup(p);
  }
  return false;
}

void startTheDemo() { test::startDemoPlay(playTheBattle); }

int lostSteps(const BattleRecord& record) {
  int lost = record.strongPointLosses;
  for (const BattleDefenderEntry& entry : record.defenders) lost += entry.unit != -1 ? entry.stepLosses : 0;
  for (const BattleAttackerEntry& entry : record.attackers) {
    lost += entry.unit != -1 ? bitsOf(entry.flags, kAttackerStepLosses) : 0;
  }
  return lost;
}

class BattlePlayTest : public test::DemoPlayTest {};

TEST_F(BattlePlayTest, AnAttackSetUpCommittedAndConductedByThePointerShowsItsDiceAndOutcome) {
  root_.writeFile("build/game/TEV_window", "");

  EXPECT_EQ(winMain("", "", startTheDemo), 0);

  const Play& p = play();
  test::expectPlayReached("popup looked at");
  if (::testing::Test::HasFatalFailure()) return;
  if (bitsOf(p.resolved.stateFlags, kSurrendered) == 0) {
    EXPECT_GT(p.dieSize, 0);
    EXPECT_EQ(p.dieShown, p.dieSize);
  }
  EXPECT_GT(p.resultPixels, 0);
  EXPECT_TRUE(p.battleEffectPlayed);
  if (lostSteps(p.resolved) != 0) {
    EXPECT_GT(p.lossPixels, 0);
  }
  // The map shows the hex as the battle left it.
  if (p.topUnitAfter != kNoIndex) {
    EXPECT_EQ(p.topUnitShown, p.topUnitSize);
  } else {
    EXPECT_LT(p.topUnitShown, p.topUnitSize / 2);
  }
  EXPECT_GT(p.fireRangePixels, 0) << "target " << p.fireTarget;
  EXPECT_GT(p.popupPixels, 105 * 40 / 2);
}

}  // namespace
}  // namespace vostrel::battle_play_test
