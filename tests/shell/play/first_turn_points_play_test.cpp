// The Axis's first turn of a game started at the title, by the pointer
// through the program's window on a fresh copy of the kit's game folder:
// "Start New Game", "Brenndorf", "Play Battle" and "Start Game" against the
// computer. The units without operation points are looked at; the game is
// saved, left for the title and brought back with "Load Last Game", and the
// same units stand without points, for the same reasons. One of them is
// clicked and the hex beside it pressed and released: the prompt says what
// holds the unit back, whole. Its Ok closes it, and the very next click, on
// the save and load button, is heard: the game is saved again.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "game/pointer/map_pointer.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/selection/selected_stack.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/demo_play_support.h"
#include "shell/play_support/stage_play.h"
#include "shell/prompts/prompt.h"
#include "shell/prompts/prompt_layout.h"
#include "shell/prompts/prompt_lines.h"
#include "shell/start_up/start_up.h"
#include "support/games/demo_first_turn.h"

namespace vostrel::first_turn_points_play_test {
namespace {

using test::failWith;
using test::Hex;
using test::hexCentre;
using test::isMapShown;
using test::Stage;
using test::Turn;
using test::waitFor;

constexpr const char* kHeldUnit = "6th Armoured Regt";

struct FirstTurnPlay {
  std::vector<std::vector<test::HeldUnit>> tables;
  int16_t unit = -1;
  Hex start;
  std::string title;
  std::string message;
  std::vector<std::string> promptTexts;
  bool moved = true;
};

FirstTurnPlay& play() {
  static FirstTurnPlay record;
  return record;
}

std::optional<int16_t> unitNamed(const std::string& name) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    if (units[index].name == name) return static_cast<int16_t>(index);
  }
  return std::nullopt;
}

// An empty hex beside the unit that the pointer offers as a target the unit
// cannot reach.
std::optional<Hex> unreachableNeighbour(Hex start) {
  for (int direction = 0; direction < 6; ++direction) {
    Hex next = start;
    stepHex(next.column, next.row, direction, 1);
    const HexCell* cell = test::cellOf(next);
    if (cell == nullptr || test::unitsIn(*cell) != 0 || !test::wellInsideTheWindow(next, 1)) continue;
    const test::ScreenPoint centre = hexCentre(next);
    if (pointerKindAt(InputEvent{.type = kEventMove, .x = centre.x, .y = centre.y}, kEventMove) ==
        kPointerMoveUnreasoned) {
      return next;
    }
  }
  return std::nullopt;
}

Turn lookAtTheUnits() {
  if (!isMapShown()) return waitFor("the map");
  if (!test::settled()) return Turn::wait;
  play().tables.push_back(test::unitsWithoutPoints());
  return Turn::next;
}

Turn clickTheHeldUnit() {
  FirstTurnPlay& record = play();
  const std::optional<int16_t> unit = unitNamed(kHeldUnit);
  if (!unit) return failWith("the demo has no unit named " + std::string(kHeldUnit));
  const UnitRecord& held = gameDatabase().units[static_cast<size_t>(*unit)];
  record.unit = *unit;
  record.start = {held.column, held.row};
  if (!test::wellInsideTheWindow(record.start, 2)) return failWith("the held unit is not well inside the window");
  test::stageGestures().click(hexCentre(record.start));
  return Turn::next;
}

Turn pressAndReleaseBesideIt() {
  FirstTurnPlay& record = play();
  const StackMoveRecord& stack = selectedStack();
  if (selectedUnitCount() == 0 || stack.startCol != record.start.column || stack.startRow != record.start.row) {
    return test::stillWaiting() ? Turn::wait : failWith("the click did not select the unit");
  }
  if (!test::settled()) return Turn::wait;
  const std::optional<Hex> target = unreachableNeighbour(record.start);
  if (!target) return failWith("no empty hex beside the unit is offered as a target");
  const test::ScreenPoint centre = hexCentre(*target);
  test::stageGestures().push({test::Gesture::Kind::move, centre});
  test::stageGestures().push({test::Gesture::Kind::press, centre});
  test::stageGestures().push({test::Gesture::Kind::release, centre});
  return Turn::next;
}

Turn readThePrompt() {
  FirstTurnPlay& record = play();
  if (!isPromptOpen()) return waitFor("the prompt");
  if (!test::settled()) return Turn::wait;
  const PromptState& prompt = promptState();
  record.title = prompt.title;
  record.message = prompt.message;
  for (const PromptLine& line : promptLines(prompt, prompt.message, UndoneWork{})) record.promptTexts.push_back(line.text);
  const UnitRecord& held = gameDatabase().units[static_cast<size_t>(record.unit)];
  record.moved = held.column != record.start.column || held.row != record.start.row;
  const PromptPoint ok = promptButtonOffset(1);
  test::stageGestures().click({prompt.x + ok.x + kPromptButtonWidth / 2, prompt.y + ok.y + kPromptButtonHeight / 2});
  return Turn::next;
}

Turn promptClosed() { return isPromptOpen() ? waitFor("the prompt closed") : Turn::next; }

std::vector<Stage> thePlay() {
  std::vector<Stage> stages = test::newGameFromTheTitle({"Brenndorf"});
  const auto add = [&stages](std::vector<Stage> more) { stages.insert(stages.end(), more.begin(), more.end()); };
  add({{"units looked at", lookAtTheUnits}});
  add(test::saveUnder("firstturn"));
  add(test::toTheTitle());
  add({test::clickControlWhen("Load Last Game clicked", "the title", test::isTitleShown, test::kLoadLastGame),
       {"units of the loaded game looked at", lookAtTheUnits},
       {"held unit clicked", clickTheHeldUnit},
       {"hex beside it pressed and released", pressAndReleaseBesideIt},
       {"prompt read", readThePrompt},
       {"prompt closed", promptClosed}});
  add(test::saveUnder("afterprompt"));
  return stages;
}

void playFromTheTitle() { test::startStagePlay(thePlay()); }

class FirstTurnPointsPlayTest : public test::TitlePlayTest {
protected:
  void SetUp() override {
    TitlePlayTest::SetUp();
    play() = FirstTurnPlay{};
  }
};

TEST_F(FirstTurnPointsPlayTest, TheUnitsHeldBackOnTheFirstTurnSayWhyAndStayHeldAfterALoad) {
  EXPECT_EQ(winMain("", "", playFromTheTitle), 0);
  test::expectPlayReached("saved");
  const FirstTurnPlay& played = play();
  ASSERT_EQ(played.tables.size(), 2u);
  EXPECT_EQ(played.tables[0], test::demoFirstTurnHeldUnits());
  EXPECT_EQ(played.tables[1], test::demoFirstTurnHeldUnits());
  EXPECT_EQ(played.title, "Cannot Move");
  const std::string reason = "surprised, active once an enemy controlled hex is within 2 hexes or on turn 3";
  EXPECT_EQ(played.message, std::string(kHeldUnit) + ": " + reason);
  // The prompt's last line, the reason, is not cut for want of room.
  ASSERT_FALSE(played.promptTexts.empty());
  EXPECT_EQ(played.promptTexts.back(), reason);
  EXPECT_FALSE(played.moved);
}

}  // namespace
}  // namespace vostrel::first_turn_points_play_test
