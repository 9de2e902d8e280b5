#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/game_database.h"
#include "editor/scenario_variants.h"
#include "kit/scenario_builder.h"
#include "rules/map/game_in_play.h"
#include "support/stand_ins/recording_map_view.h"

namespace vostrel::test {

// The small test scenario as the editor holds it after opening: historic
// data current and the historic copies filled, out of play.
class EditorScenarioTest : public ::testing::Test {
protected:
  void SetUp() override {
    kit::buildSmallScenario();
    fillHistoricCopies();
    resetScenarioVariant();
    setGameInPlay(false);
  }
  void TearDown() override {
    resetScenarioVariant();
    resetGameGlobals();
  }

  static void fillHistoricCopies() {
    gameGlobals().unitVariants.historicUnits = gameDatabase().units;
    gameGlobals().formationVariants.historicFormations = gameDatabase().formations;
  }

  static UnitRecord& unit(int index) { return gameDatabase().units.at(static_cast<size_t>(index)); }

  // A copy of unit `index` as a record of `variant` with `status`, renamed.
  static UnitRecord variantUnit(int index, uint8_t variant, uint8_t status, const std::string& name) {
    UnitRecord record = unit(index);
    record.variant = variant;
    record.variantStatus = status;
    record.name = name;
    return record;
  }

  static void addVariantUnit(const UnitRecord& record) { gameGlobals().unitVariants.variantUnits.push_back(record); }

  RecordingMapView view;  // installed while the test runs
};

}  // namespace vostrel::test
