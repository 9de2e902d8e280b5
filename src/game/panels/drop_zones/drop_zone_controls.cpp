/*
 * Builds the drop-zone panel's control table and its large layout from the shared phase-panel
 * helpers, giving both the same three button ids.
 */
#include "game/panels/drop_zones/drop_zone_controls.h"

#include "game/panels/phase_panels/phase_panel_controls.h"

namespace vostrel {

namespace {

constexpr PhasePanelButtons kDropZoneButtons{kDropZonesDoneButton, kNextDropZoneButton, kPreviousDropZoneButton};

// Writable, because opening the panel changes control states in it.
PhasePanelTable dropZoneControls = phasePanelTable(kDropZoneButtons);
constexpr PhasePanelLayout dropZoneLargeLayout = phasePanelLayout2(kDropZoneButtons);

}  // namespace

ControlRecord* dropZonePanelControls() { return dropZoneControls.data(); }

const ControlLayoutOverride* dropZonePanelLayout2() { return dropZoneLargeLayout.data(); }

}  // namespace vostrel
