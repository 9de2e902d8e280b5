#include "game/panels/drop_zones/drop_zone_controls.h"

#include "game/panels/phase_panels/phase_panel_controls.h"

namespace vostrel {

namespace {

constexpr PhasePanelButtons kButtons{kDropZonesDoneButton, kNextDropZoneButton, kPreviousDropZoneButton};

PhasePanelTable controls = phasePanelTable(kButtons);
constexpr PhasePanelLayout largeLayout = phasePanelLayout2(kButtons);

}  // namespace

ControlRecord* dropZonePanelControls() { return controls.data(); }

const ControlLayoutOverride* dropZonePanelLayout2() { return largeLayout.data(); }

}  // namespace vostrel
