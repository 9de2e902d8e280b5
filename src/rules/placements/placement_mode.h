#pragma once

#include <array>
#include <cstdint>

namespace vostrel {

// The map highlight of the placement panel: off, on (the map shows the
// placement display), or dimming every hex but those of the units that can
// use the chosen replacement pool or transport.
inline constexpr int16_t kPlacementModeOff = 0;
inline constexpr int16_t kPlacementModeOn = 1;
inline constexpr int16_t kPlacementModeUnits = 2;

// Which of countPanelUnits.
inline constexpr int16_t kPanelTransportUnits = 2;
inline constexpr int16_t kPanelReplacementUnits = 3;

// Per transport kind k (1 trucks, 2 trains, 3 ships): [k] units that may use
// it, [k + 4] those ready to board it now; [0] and [4] stay 0.
using TransportUnitCounts = std::array<int16_t, 8>;

// Asking for the mode already set switches the highlight off. Mode 2 falls
// back to off when no unit qualifies. The map is redrawn in every case.
void setPlacementMode(int16_t mode);
int16_t getPlacementMode();
// After a replaced step or a transport load: the units highlight ends, since
// the unit that acted no longer needs it; the other modes stay.
void endHighlightAfterAction();

// Dims the hexes of the side to move's units and undims those of the current
// country's units that the chosen pool can replace; 0 (nothing dimmed) when
// no unit is eligible.
int16_t highlightReplacementUnits();
// The same for the units ready to board the chosen transport; 0 when no
// transport is chosen.
int16_t highlightTransportUnits();

// `which` 2: the units ready for the chosen transport; 3: the units eligible
// for the chosen replacement pool; 0 otherwise or without a current country.
int16_t countPanelUnits(int16_t which);

// Counts the current country's units on the map by transport kind. The panel
// passes `checkOnly`; the counts are the same either way.
void countTransportUnits(TransportUnitCounts& counts, int16_t checkOnly);

// Clears the dim mark on every hex of the play area.
void clearPlacementTargetMarks();

}  // namespace vostrel
