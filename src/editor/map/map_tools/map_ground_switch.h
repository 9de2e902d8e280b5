#pragma once

namespace vostrel {

// Switches the editor's map between the ground drawn from the terrain and the
// scenario's own map picture, and rebuilds and redraws the map. Nothing
// happens when neither the scenario's picture archive nor its map archive
// holds that picture, nor without a started graphics system.
void switchMapGround();

}  // namespace vostrel
