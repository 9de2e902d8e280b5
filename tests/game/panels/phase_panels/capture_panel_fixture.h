#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/screen/main_screen_fixture.h"
#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "game/panels/phase_panels/capture_panel.h"
#include "game/panels/phase_panels/capture_panel_rules.h"
#include "game/panels/phase_panels/phase_panel_state.h"
#include "support/stand_ins/recording_game_services.h"

namespace vostrel::test {

// The demo battle, layout 0, with its objectives replaced by the ones a test
// adds. The Allies (side 2) move and are played by a person; the Axis
// countries Varnia (0) and Ostrelia (1) are the enemies, and every hex the
// tests use is held by the Axis until a test hands it over.
class CapturePanelTest : public MainScreenTest {
protected:
  static constexpr int16_t kAllies = 2;
  static constexpr int16_t kAxis = 1;
  static constexpr int kVarnia = 0;
  static constexpr int kOstrelia = 1;

  void SetUp() override {
    MainScreenTest::SetUp();
    if (HasFatalFailure()) return;
    forget();
    gameDatabase().objectives.clear();
    GameState& state = gameState();
    state.sideToMove = kAllies;
    state.turn = 6;
    state.lastTurn = 14;
    state.sideOptions[kAllies][kOptionComputerLevel] = 0;
    for (CountryRecord& country : gameDatabase().countries) {
      country.countrySurrendered = 0;
      country.surrenderObjectiveHeld = 0;
    }
  }

  void TearDown() override {
    forget();
    MainScreenTest::TearDown();
  }

  static void forget() {
    capturePanelState() = CapturePanelState{};
    phasePanelState() = PhasePanelState{};
  }

  // An Axis objective on (column, row) of the big map, whose capture makes
  // `country` surrender by `rule`; its index.
  static int16_t addObjective(const std::string& name, uint8_t column, uint8_t row, int country, uint8_t rule) {
    ObjectiveRecord objective;
    objective.name = name;
    objective.column = column;
    objective.row = row;
    objective.owner = kAxis;
    objective.capturedCountry = static_cast<uint8_t>(country + 1);
    objective.capturedAction = rule;
    gameDatabase().objectives.push_back(objective);
    hold(column, row, kAxis);
    return static_cast<int16_t>(gameDatabase().objectives.size() - 1);
  }

  static void hold(uint8_t column, uint8_t row, uint16_t side) {
    HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
    ASSERT_NE(cell, nullptr);
    setHexField(*cell, kControl, side);
  }
  static void capture(int16_t objective) {
    const ObjectiveRecord& record = gameDatabase().objectives[static_cast<size_t>(objective)];
    hold(record.column, record.row, kAllies);
  }

  static ObjectiveRecord& objective(int16_t index) { return gameDatabase().objectives[static_cast<size_t>(index)]; }
  static bool listed(int16_t index) { return surrenderListed(objective(index)) != 0; }
  static CountryRecord& country(int index) { return gameDatabase().countries[static_cast<size_t>(index)]; }

  // The caption of the objective when it is the current one.
  static std::string captionOf(int16_t index) {
    capturePanelState().current = index;
    return captureCaptionText();
  }

  RecordingScreen screen_;
};

}  // namespace vostrel::test
