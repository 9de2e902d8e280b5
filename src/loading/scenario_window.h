#pragma once

#include <cstdint>

#include "data/records/battle_info.h"
#include "data/records/scenario_info.h"

namespace vostrel {

// The scenario's bounds on the whole battle map as they stood before the
// scenario was windowed. The outside-scenario shading of the big map, which
// is drawn before the window is cut from it, works from these.
struct SavedWindowBounds {
  uint8_t areaLeft = 0;
  uint8_t areaTop = 0;
  uint8_t areaRight = 0;
  uint8_t areaBottom = 0;
  uint8_t playEndColumn = 0;
  uint8_t playEndRow = 0;
  uint8_t playFirstColumn = 0;
  uint8_t playFirstRow = 0;
  uint8_t mapColumns = 0;
  uint8_t mapRows = 0;

  bool operator==(const SavedWindowBounds&) const = default;
};

// The scenario's bounds as they stand.
SavedWindowBounds scenarioBounds(const ScenarioInfo& scenario, const BattleInfo& battle);

SavedWindowBounds& savedWindowBounds();

// Whether the scenario is played in a window of its battle's map: asked for
// (window mode not 0) and the scenario is not its own battle.
bool scenarioIsWindowed(const ScenarioInfo& scenario, int windowMode);

// Sets the window offsets and `windowed`; when windowed, keeps the saved
// bounds, moves the area into the window (one hex of margin on every side,
// within the battle map) and makes the battle's map the window's size.
void placeScenarioWindow(ScenarioInfo& scenario, BattleInfo& battle, int windowMode, SavedWindowBounds& saved);

// The play area for a map of the battle's size: the whole map less its outer
// ring for an own battle or a windowed game (also in the battle's copy);
// otherwise the scenario's area on the whole map, in the scenario only.
void setScenarioPlayArea(ScenarioInfo& scenario, BattleInfo& battle, int windowMode);

}  // namespace vostrel
