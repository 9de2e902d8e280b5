// Finding units through the program's window on the demo battle's first
// turn: the unit finder opens from its button and its combat button steps
// through the Axis combat units, selecting each on the map; the unit
// information screen opens from its button, moves to the next formation and
// to the other Axis nation, a click on one of that nation's units on the map
// offers "Find Unit", and "Find Unit" returns to the map with the unit's
// stack selected.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "game/info/unit_info_screen.h"
#include "game/info/unit_info_screen_state.h"
#include "game/panels/unit_finder/unit_finder_state.h"
#include "game/screen/main_screen.h"
#include "rules/map/selection/selected_stack.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/demo_play_support.h"
#include "shell/screens/screen_switching.h"
#include "shell/start_up/start_up.h"

namespace vostrel::unit_finder_play_test {
namespace {

using test::clickAt;
using test::fault;
using test::reach;
using test::ScreenPoint;
using test::settled;
using test::stillWaiting;

// The 1024 x 768 layout: the main screen's finder, combat-finder and unit
// information buttons; the information screen's "Next" and "Find Unit".
constexpr ScreenPoint kUnitFinderButton{84, 732};
constexpr ScreenPoint kCombatFinderButton{175, 641};
constexpr ScreenPoint kUnitInformationButton{70, 676};
constexpr ScreenPoint kNextFormationButton{911, 118};
constexpr ScreenPoint kFindUnitButton{911, 225};
constexpr ScreenPoint kRestingPlace{1000, 700};

constexpr uint8_t kCombatType = 5;
constexpr int16_t kOstrelia = 1;
constexpr int kCombatPresses = 3;

// Where the lists place a formation's units: sub-group g on the row at
// y 284 + 60g, slot k at x 232 + 34k; a press inside a counter picks it.
constexpr int kSubGroups = 8;
constexpr int kSlots = 12;
ScreenPoint listSlot(int group, int slot) { return {232 + 34 * slot + 13, 284 + 60 * group + 13}; }

enum class Step {
  awaitMainScreen,
  awaitFinder,
  awaitCombatUnit,
  awaitInfoScreen,
  awaitNextFormation,
  awaitNation,
  awaitUnitToFind,
  awaitMapAtUnit,
  settle,
};

struct FinderPlay {
  Step step = Step::awaitMainScreen;
  std::vector<int16_t> combatUnitsPicked;
  int16_t formationBefore = -1;
  int16_t formationAfterNext = -1;
  int16_t nationChosen = -1;
  int listSlotTried = 0;
  int16_t unitFound = -1;
  bool mapShowsUnit = false;
};

FinderPlay& play() {
  static FinderPlay record;
  return record;
}

bool moveOn(Step next, const char* milestone) {
  play().step = next;
  test::pointTo(kRestingPlace);
  return reach(milestone);
}

const UnitRecord& unitAt(int16_t index) { return gameDatabase().units[static_cast<size_t>(index)]; }

bool stackSelectedAt(const UnitRecord& unit) {
  const StackMoveRecord& stack = selectedStack();
  return selectedUnitCount() != 0 && stack.startCol == unit.column && stack.startRow == unit.row;
}

bool awaitMainScreen() {
  if (const std::optional<bool> waiting = test::waitForTheMainScreen()) {
    return *waiting || fault("the main screen never came up");
  }
  clickAt(kUnitFinderButton);
  return moveOn(Step::awaitFinder, "finder button pressed");
}

bool awaitFinder() {
  const UnitFinderState& finder = unitFinderState();
  if (isUnitFinderOpen() == 0 || finder.finderCategory != 12) {
    return stillWaiting() || fault("the finder did not open on every unit");
  }
  if (!settled()) return true;
  clickAt(kCombatFinderButton);
  return moveOn(Step::awaitCombatUnit, "combat button pressed");
}

bool awaitCombatUnit() {
  FinderPlay& record = play();
  const int16_t picked = unitFinderState().finderLastPicked[kCombatType];
  const bool isNew = picked != -1 && (record.combatUnitsPicked.empty() || picked != record.combatUnitsPicked.back());
  if (!isNew || !stackSelectedAt(unitAt(picked))) {
    return stillWaiting() || fault("the combat button did not select the next combat unit");
  }
  if (!settled()) return true;
  record.combatUnitsPicked.push_back(picked);
  if (record.combatUnitsPicked.size() < kCombatPresses) {
    clickAt(kCombatFinderButton);
    test::restartTheStep();
    return true;
  }
  clickAt(kUnitInformationButton);
  return moveOn(Step::awaitInfoScreen, "unit information pressed");
}

bool awaitInfoScreen() {
  if (!isUnitInfoScreenCurrent() || pendingScreen() != kNoScreen) {
    return stillWaiting() || fault("the unit information screen did not open");
  }
  if (!settled()) return true;
  play().formationBefore = unitInfoScreenState().currentFormation;
  clickAt(kNextFormationButton);
  return moveOn(Step::awaitNextFormation, "next formation pressed");
}

bool awaitNextFormation() {
  FinderPlay& record = play();
  const UnitInfoScreenState& screen = unitInfoScreenState();
  if (screen.currentFormation == record.formationBefore) return stillWaiting() || fault("Next kept the formation");
  if (!settled()) return true;
  record.formationAfterNext = screen.currentFormation;
  if (screen.hasFormations[kOstrelia] == 0) return fault("Ostrelia has no tab");
  clickAt({screen.tabX[kOstrelia] + 34, screen.tabY[kOstrelia] + 17});
  return moveOn(Step::awaitNation, "nation tab pressed");
}

bool pressNextListSlot() {
  FinderPlay& record = play();
  if (record.listSlotTried >= kSubGroups * kSlots) return fault("no unit of the nation's formation is on the map");
  const int tried = record.listSlotTried++;
  clickAt(listSlot(tried / kSlots, tried % kSlots));
  test::restartTheStep();
  return true;
}

bool awaitNation() {
  FinderPlay& record = play();
  if (unitInfoScreenState().nation != kOstrelia) return stillWaiting() || fault("the tab did not change the nation");
  if (!settled()) return true;
  record.nationChosen = kOstrelia;
  record.step = Step::awaitUnitToFind;
  reach("nation chosen");
  return pressNextListSlot();
}

// Each press on the list is given a few ticks; one that names no own unit
// on the map moves on to the next slot.
bool awaitUnitToFind() {
  FinderPlay& record = play();
  const int16_t unit = unitInfoScreenState().unitToFind;
  if (unit == -1 || unitAt(unit).country != kOstrelia) {
    if (!settled()) return true;
    return pressNextListSlot();
  }
  record.unitFound = unit;
  clickAt(kFindUnitButton);
  return moveOn(Step::awaitMapAtUnit, "find unit pressed");
}

bool awaitMapAtUnit() {
  FinderPlay& record = play();
  if (const std::optional<bool> waiting = test::waitForTheMainScreen()) {
    return *waiting || fault("Find Unit did not return to the map");
  }
  if (!stackSelectedAt(unitAt(record.unitFound))) return fault("the map did not open with the unit selected");
  record.mapShowsUnit = true;
  return moveOn(Step::settle, "map at the unit");
}

bool playTheFinder() {
  switch (play().step) {
    case Step::awaitMainScreen: return awaitMainScreen();
    case Step::awaitFinder: return awaitFinder();
    case Step::awaitCombatUnit: return awaitCombatUnit();
    case Step::awaitInfoScreen: return awaitInfoScreen();
    case Step::awaitNextFormation: return awaitNextFormation();
    case Step::awaitNation: return awaitNation();
    case Step::awaitUnitToFind: return awaitUnitToFind();
    case Step::awaitMapAtUnit: return awaitMapAtUnit();
    case Step::settle: return !settled();
  }
  return false;
}

void startTheDemo() {
  play() = FinderPlay{};
  test::startDemoPlay(playTheFinder);
}

using UnitFinderPlayTest = test::DemoPlayTest;

TEST_F(UnitFinderPlayTest, TheFinderStepsThroughCombatUnitsAndTheInformationScreenFindsAUnit) {
  EXPECT_EQ(winMain("", "", startTheDemo), 0);
  test::expectPlayReached("map at the unit");
  const FinderPlay& played = play();
  // The combat button walks the Axis combat units in list order.
  ASSERT_EQ(played.combatUnitsPicked.size(), static_cast<size_t>(kCombatPresses));
  for (size_t press = 0; press < played.combatUnitsPicked.size(); ++press) {
    const UnitRecord& unit = unitAt(played.combatUnitsPicked[press]);
    EXPECT_EQ(unit.unitType, kCombatType) << press;
    EXPECT_EQ(unit.side, kSideAxis) << press;
    if (press > 0) {
      EXPECT_GT(played.combatUnitsPicked[press], played.combatUnitsPicked[press - 1]);
    }
  }
  EXPECT_NE(played.formationAfterNext, played.formationBefore);
  EXPECT_EQ(played.nationChosen, kOstrelia);
  ASSERT_NE(played.unitFound, -1);
  EXPECT_EQ(unitAt(played.unitFound).country, kOstrelia);
  EXPECT_TRUE(played.mapShowsUnit);
}

}  // namespace
}  // namespace vostrel::unit_finder_play_test
