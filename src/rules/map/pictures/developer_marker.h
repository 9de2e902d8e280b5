#pragma once

namespace vostrel {

// Whether the developer marker file "Marker_One" is in the current folder; it
// opens the developer keys of the map screen (the map dump among them) and the
// developer options of the computer-turn panel.
bool developerMarkerPresent();

}  // namespace vostrel
