/*
 * Names the control ids shared by the main screen's table, drawing, events and opening. The values
 * must match the ids in the control tables. Some code tests ranges instead of single ids, so the
 * numeric order matters as well as the values.
 */
#pragma once

#include <cstdint>

namespace vostrel {

// The ids of the main screen's controls that its code names.
inline constexpr int16_t kUndoButton = 5;
inline constexpr int16_t kActionIndicatorButton = 6;
inline constexpr int16_t kEndTurnButton = 209;
inline constexpr int16_t kOverviewMapArea = 210;
inline constexpr int16_t kMapViewArea = 212;
inline constexpr int16_t kBriefingButton = 214;
// Starts the range up to kDeselectButton, 215 to 225, that resetControlStates disables at the
// opening.
inline constexpr int16_t kEliminatedUnitsButton = 215;
inline constexpr int16_t kHexMarkersButton = 216;
inline constexpr int16_t kUnitFinderButton = 217;
inline constexpr int16_t kNextCountryButton = 218;
inline constexpr int16_t kSelectionDoneButton = 224;
inline constexpr int16_t kDeselectButton = 225;
inline constexpr int16_t kNextUnitButton = 226;
inline constexpr int16_t kFirstFinderButton = 227;
inline constexpr int16_t kLastFinderButton = 243;
inline constexpr int16_t kFirstCommandButton = 248;
// Last in the range but leftmost on the bar: 253 stands at x 847 in the smaller layout and 248 at
// 876.
inline constexpr int16_t kLastCommandButton = 253;
inline constexpr int16_t kFirstHexsideButton = 254;
inline constexpr int16_t kLastHexsideButton = 259;
inline constexpr int16_t kReplayButton = 260;
inline constexpr int16_t kDisplaySwitchButton = 261;
inline constexpr int16_t kPanelNextUnitButton = 263;
inline constexpr int16_t kPlacementPanelArea = 265;
inline constexpr int16_t kPlacementModeButton = 264;
inline constexpr int16_t kDataPagesButton = 287;
inline constexpr int16_t kUnitInformationButton = 288;
inline constexpr int16_t kAiFireTargetsButton = 289;
inline constexpr int16_t kRefitButton = 290;
inline constexpr int16_t kAiAttackTargetsButton = 291;
inline constexpr int16_t kSaveLoadButton = 294;
inline constexpr int16_t kVictoryButton = 295;
inline constexpr int16_t kResultsButton = 296;

// Both ends belong to the range: 248 and 253 are both command buttons, 254 is not.
inline bool isIdBetween(int16_t id, int16_t first, int16_t last) { return id >= first && id <= last; }

}  // namespace vostrel
