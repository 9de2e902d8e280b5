#include "ui/screen/command_areas.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/game_database.h"
#include "dispatch_fixture.h"
#include "rules/battles/battle_setup.h"
#include "rules/game_panel_services.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/records/battle_record.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {
namespace {

struct HeardArea {
  int16_t id = 0;
  int32_t eventType = 0;
  int32_t x = 0;
  bool operator==(const HeardArea&) const = default;
};

// The list lives outside the fixture because recordArea is a free function with no test object to
// write to. It outlasts a test, so SetUp empties it.
std::vector<HeardArea>& heardAreas() {
  static std::vector<HeardArea> heard;
  return heard;
}

void recordArea(int16_t id, InputEvent& event) { heardAreas().push_back({id, event.type, event.x}); }

// Where the stack panel's hit tests were asked to look.
class RecordingStackPanels : public HeadlessGamePanels {
public:
  int16_t stackPanelUnitAt(int32_t x, int32_t y, int16_t& moving) const override {
    moving = -1;
    points.push_back({"stack panel", x, y});
    return -1;
  }
  int16_t battleStackPanelUnitAt(int32_t x, int32_t y, int16_t& moving, int16_t& slot) const override {
    moving = -1;
    slot = -1;
    points.push_back({"battle column", x, y});
    return -1;
  }

  struct Point {
    std::string panel;
    int32_t x;
    int32_t y;
    bool operator==(const Point&) const = default;
  };
  mutable std::vector<Point> points;
};

class CommandAreaTest : public ::testing::Test {
protected:
  void SetUp() override { heardAreas().clear(); }
  // The range 7 to 35 covers each id that a test here registers. Ids 266, 271 and 280 to 285 lie
  // outside it: the tests use their handlers without installing them, so clearing must not reach
  // them.
  void TearDown() override {
    setCommandAreaHandler(7, 35, nullptr);
    resetBattleState();
    resetSelectedStack();
    resetGameGlobals();
  }

  static void dispatchTo(int16_t id, int32_t x = 0, int32_t y = 0) {
    InputEvent event = pointerEvent(11, x, y);
    dispatchCommandAreaEvent(id, event);
  }

  ScreenHarness screen_;
};

// Both ends of a registered range count: 10 and 18 are heard, 19 is not. Each id is also sent as
// x, which shows that the event arrives with its own id. Negative and very large ids must be
// ignored too.
TEST_F(CommandAreaTest, AnIdReachesTheHandlerItsLibraryFilledInAndAnEmptyRowDoesNothing) {
  setCommandAreaHandler(7, 7, recordArea);
  setCommandAreaHandler(10, 18, recordArea);
  for (const int16_t id : {7, 8, 10, 18, 19, 441, -1, 600, 32767}) dispatchTo(id, id);
  const std::vector<HeardArea> expected{{7, 11, 7}, {10, 11, 10}, {18, 11, 18}};
  EXPECT_EQ(heardAreas(), expected);
  heardAreas().clear();
  setCommandAreaHandler(10, 18, nullptr);
  dispatchTo(10);
  EXPECT_TRUE(heardAreas().empty());
}

TEST_F(CommandAreaTest, APressOnACommandAreaOfTheScreenGoesToItsHandler) {
  setCommandAreaHandler(33, 33, recordArea);
  // The control spans x 100 to 299 and y 100 to 199, so all four events fall inside it and differ
  // by type; the one of type 11 is heard.
  screen_.open({screenControl(kControlCommandArea, 33, 100, 100, 200, 100)});
  screen_.send(10, 150, 150);
  screen_.send(11, 150, 150);
  screen_.send(10, 160, 150);
  screen_.send(13, 150, 150);
  EXPECT_EQ(heardAreas(), (std::vector<HeardArea>{{33, 11, 150}}));
}

TEST_F(CommandAreaTest, TheStackPanelAreasClickTheStackPanelWhereThePointerIs) {
  RecordingStackPanels panels;
  installGamePanels(&panels);
  dispatchTo(266, 900, 350);
  dispatchTo(271, 910, 360);
  battleState().battlePanelOpen = 1;
  dispatchTo(271, 920, 370);
  // The recorder is local to this test, so it is uninstalled before it goes out of scope and
  // leaves a dangling pointer.
  installGamePanels(nullptr);
  const std::vector<RecordingStackPanels::Point> expected{
      {"stack panel", 900, 350}, {"stack panel", 910, 360}, {"battle column", 920, 370}};
  EXPECT_EQ(panels.points, expected);
}

// A battle on (3, 3) of a map whose play area starts at row 1. Units 0, 2
// and 4 are its attackers: 0 south of the target at (3, 4), 2 off the play
// area at (3, 0), 4 under unit 3 south-west at (2, 3); unit 1 north at
// (3, 2) is not in the battle.
class BattleDirectionTest : public CommandAreaTest {
protected:
  void SetUp() override {
    CommandAreaTest::SetUp();
    SmallMapLayout layout;
    layout.playArea = {0, 8, 1, 8};
    layout.units = {{.column = 3, .row = 4}, {.column = 3, .row = 2}, {.column = 3, .row = 0},
                    {.column = 2, .row = 3}, {.column = 2, .row = 3}};
    buildSmallMap(layout);
    resetBattleState();
    resetSelectedStack();
    BattleRecord& battle = battleState().currentBattle;
    // Each attacker's slot number equals its unit number, which leaves slots 1 and 3 without one
    // of these units.
    for (const int16_t unit : {0, 2, 4}) battle.attackers[static_cast<size_t>(unit)].unit = unit;
  }

  static void aimAt(int16_t column, int16_t row) {
    battleState().currentBattle.targetCol = column;
    battleState().currentBattle.targetRow = row;
    battleState().selectedBattleCol = column;
    battleState().selectedBattleRow = row;
  }

  static void showStackAt(int16_t column, int16_t row) {
    selectedStack().selected = 1;
    selectedStack().startCol = column;
    selectedStack().startRow = row;
  }
};

// In the last case the target is (3, 1), so north is (3, 0), where attacker 2 stands; the result
// is still 0 because row 0 is outside the play area.
TEST_F(BattleDirectionTest, ADirectionShowsTheAttackersOfThatNeighbourUnlessItsStackIsShownAlready) {
  const struct {
    std::string name;
    int16_t panelOpen;
    int16_t targetRow;
    int16_t direction;
    std::pair<int16_t, int16_t> shownStack;  // (-1, -1): none selected
    int16_t result;
    std::vector<std::pair<int32_t, int32_t>> shown;
  } cases[] = {
      {"battle panel closed", 0, 3, 3, {-1, -1}, 0, {}},
      {"south, nothing shown", 1, 3, 3, {-1, -1}, 1, {{3, 4}}},
      {"south, its stack shown", 1, 3, 3, {3, 4}, 0, {}},
      {"south, another stack shown", 1, 3, 3, {3, 2}, 1, {{3, 4}}},
      {"north, no attacker there", 1, 3, 0, {-1, -1}, 0, {}},
      {"south-west, the attacker in the second slot", 1, 3, 4, {-1, -1}, 1, {{2, 3}}},
      {"north-west, an empty hex", 1, 3, 5, {-1, -1}, 0, {}},
      {"north, off the play area", 1, 1, 0, {-1, -1}, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Shown hexes pile up across calls, so each case starts from an empty list and no selection.
    screen_.mapScreen.attackerHexesShown.clear();
    resetSelectedStack();
    battleState().battlePanelOpen = c.panelOpen;
    aimAt(3, c.targetRow);
    if (c.shownStack.first != -1) showStackAt(c.shownStack.first, c.shownStack.second);
    EXPECT_EQ(showBattleAttackersInDirection(c.direction), c.result);
    EXPECT_EQ(screen_.mapScreen.attackerHexesShown, c.shown);
  }
}

TEST_F(BattleDirectionTest, TheSixDirectionButtonsAreTheSixDirectionsFromNorth) {
  battleState().battlePanelOpen = 1;
  aimAt(3, 3);
  // Directions follow as id minus 280: 283 is south and shows (3, 4), then 284 is south-west and
  // shows (2, 3). The other four find no attacker and add nothing.
  for (int16_t id = 280; id <= 285; ++id) dispatchTo(id);
  const std::vector<std::pair<int32_t, int32_t>> expected{{3, 4}, {2, 3}};
  EXPECT_EQ(screen_.mapScreen.attackerHexesShown, expected);
}

}  // namespace
}  // namespace vostrel::test
