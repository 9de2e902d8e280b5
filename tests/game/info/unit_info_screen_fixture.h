#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "../screen/main_screen_fixture.h"
#include "data/game_database.h"
#include "game/info/unit_info_screen.h"
#include "game/info/unit_info_screen_state.h"
#include "support/stand_ins/recording_game_services.h"

namespace vostrel::test {

// The demo battle, layout 0, with the Axis to move and Varnia (country 0)
// the current country; the screen's requests are recorded. Varnia's three
// formations come first in the list: XII Corps, whose subordinates are the
// two divisions after it.
class UnitInfoScreenTest : public MainScreenTest {
protected:
  static constexpr int16_t kVarnia = 0;
  static constexpr int16_t kOstrelia = 1;
  static constexpr int16_t kWestmark = 2;
  static constexpr int16_t kCorps = 0;
  static constexpr int16_t kFirstDivision = 1;

  void SetUp() override {
    MainScreenTest::SetUp();
    if (HasFatalFailure()) return;
    GameState& state = gameState();
    state.sideToMove = 1;
    state.currentCountry = kVarnia;
    state.turn = 3;
    state.lastTurn = 12;
    state.axisForceOption = 0;
    state.alliedForceOption = 0;
    editorActive() = 0;
    unitInfoScreenState() = UnitInfoScreenState{};
  }

  void TearDown() override {
    editorActive() = 0;
    unitInfoScreenState() = UnitInfoScreenState{};
    MainScreenTest::TearDown();
  }

  static InputEvent pointerAt(int32_t x, int32_t y) {
    InputEvent event;
    event.x = x;
    event.y = y;
    return event;
  }
  // A left press a few pixels inside the corner of what lies at (x, y).
  static void clickList(int32_t x, int32_t y) {
    InputEvent event = pointerAt(x + 5, y + 5);
    unitInfoListAreaEvent(439, event);
  }
  static void clickTab(int32_t x, int32_t y) {
    InputEvent event = pointerAt(x + 5, y + 5);
    unitInfoNationAreaEvent(441, event);
  }
  static void clickListMode(int32_t x) {
    InputEvent event = pointerAt(x, 270);
    unitInfoToggleAreaEvent(440, event);
  }

  // The units the formation lists in its sub-groups, the last sub-group
  // first as the screen finds them, and where the screen shows each.
  struct GroupUnit {
    int16_t unit = -1;
    int32_t x = 0;
    int32_t y = 0;
  };
  static std::vector<GroupUnit> groupUnits(int16_t formation) {
    const FormationRecord& record = gameDatabase().formations[static_cast<size_t>(formation)];
    std::vector<GroupUnit> units;
    for (size_t group = record.entrySlots.size(); group-- > 0;) {
      const auto& slots = record.entrySlots[group];
      for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot] < 0) continue;
        units.push_back({slots[slot], 232 + 34 * static_cast<int32_t>(slot), 284 + 60 * static_cast<int32_t>(group)});
      }
    }
    return units;
  }
  static UnitRecord& unit(int16_t index) { return gameDatabase().units[static_cast<size_t>(index)]; }

  // A unit on the map, arrived, active and seen: what the status line shows
  // as a plain hex.
  static void makePlain(UnitRecord& record) {
    record.column = 5;
    record.row = 6;
    record.arrivalTurn = 0;
    record.arrivalStatus = 0;
    record.alertStatus = 0;
    record.omaIndex = 0;
    record.withdrawn = 0;
    record.sighting = 0;
  }

  RecordingScreen screen_;
};

}  // namespace vostrel::test
