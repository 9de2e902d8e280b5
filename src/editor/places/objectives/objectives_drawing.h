#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

struct ObjectiveRecord;

// What the objectives page draws besides its controls.

// What the list shows for an objective: "Off Map" for a hex outside the
// scenario's window, else its name, or "No Name" without one.
std::string objectiveListText(const ObjectiveRecord& objective);

// The list column: each listed objective's number and name ("Off Map"
// outside the scenario's window, "No Name" without one) in the colours of
// the side that holds its hex, and its button showing its hex with the town
// marker of a held hex; the list's records first laid out again.
void layOutObjectiveList(int16_t offsetWanted);

// The marker beside the top bar's text: in the details view the selected
// objective's town marker, or whether its hex is held at all; redrawn only
// when it changes.
void updateObjectiveSideMarker();

// The objective's name in its own font, drawn where the pointer picture
// shows it while the designer places the name on the map.
void drawObjectiveLabelPreview();

}  // namespace vostrel
