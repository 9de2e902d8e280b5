#pragma once

#include <cstdint>

#include "screens/reduced_map/reduced_map.h"
#include "screens/reinforcements/reinforcement_state.h"

namespace vostrel {

// The reinforcements screen's middle: the side panel picture, the map frame
// and the reduced whole map in its 406 x 406 square, the selected OMA's
// lines from its entry markers to their hexes and the tinted overlay of its
// sea lanes and of the highlighted formation. The callers hold no lock.

inline constexpr int32_t kReinforcementOverlayPicture = 26;

// The background of the first drawing; remembers where the map stands.
void drawReinforcementBackground(const ReinforcementScreenState& state);
// Where the reduced map stood when it was last drawn.
const ReducedMapPlacement& reinforcementMapPlacement();

// The overlay in the whole-map sized overlay picture: true when it holds
// anything (the caller then scales it over the map and frees it).
bool paintReinforcementOverlay(const ReinforcementScreenState& state);
// The overlay and the lines over the reduced map, afresh.
void drawReinforcementMapLayer(const ReinforcementScreenState& state);

// The point on the screen (layout offset included) that the line of entry
// `entry` of the selected OMA leads to.
ReducedMapPoint reinforcementEntryPoint(const ReinforcementScreenState& state, int16_t entry);

}  // namespace vostrel
