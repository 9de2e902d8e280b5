#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"

namespace vostrel {

// The page's controls, ids as its buttons and the framework know them.
enum BattleScenarioControlId : int16_t {
  kNextSubPageButton = 36,
  kPreviousSubPageButton = 37,
  kTakeSnapshotButton = 39,
  kRestoreSnapshotButton = 40,
  kSubPageListUpButton = 76,
  kSubPageListDownButton = 78,
  kBattleScenarioGoBack = 75,
  kCreateScenarioButton = 99,
};

// The turn count field takes up to 80 as typed; turn tables end with turn
// 79, so the page stores at most that.
inline constexpr int16_t kLargestTypedTurnCount = 80;
inline constexpr uint8_t kLargestScenarioTurnCount = 79;

// Builds the page's table over the page state, the active scenario, the
// battle and the picture lists; the table lives until the next build.
ControlRecord* buildBattleScenarioControls();

// The location fields take the map's columns and rows.
void setLocationFieldMaxima(ControlRecord* table, int16_t columns, int16_t rows);

}  // namespace vostrel
