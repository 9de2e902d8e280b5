#pragma once

#include <cstdint>

namespace vostrel {

// Where the reinforcements screen takes its pictures from in its buttons
// picture "ButtonsAreas.bmp" of "GamePicts.qvr" (picture 13). Buttons have
// their normal, hovered, pressed and disabled looks one below the other, the
// face's height plus 1 apart.
struct ReinforcementCell {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

inline constexpr int32_t kReinforcementButtonsWidth = 840;
inline constexpr int32_t kReinforcementButtonsHeight = 780;

inline constexpr ReinforcementCell kReinforcementExitCell{1, 1, 16, 14};
inline constexpr ReinforcementCell kReinforcementMinimiseCell{1, 61, 16, 14};
inline constexpr ReinforcementCell kReinforcementCaptionCell{20, 1, 226, 44};
inline constexpr ReinforcementCell kReinforcementShiftBackCell{250, 1, 43, 43};
inline constexpr ReinforcementCell kReinforcementShiftForwardCell{294, 1, 43, 43};
// The formation display's button: its "off" face, the "on" face beside it.
inline constexpr ReinforcementCell kReinforcementFormationOffCell{340, 1, 27, 27};
inline constexpr ReinforcementCell kReinforcementFormationOnCell{370, 1, 27, 27};

// The box pictures side by side, by state: not in use, selected, linked
// directly to the selected OMA, reached through links, any other.
inline constexpr int32_t kReinforcementBoxStates = 5;
inline constexpr int32_t kReinforcementBoxCellsY = 190;
inline constexpr int32_t kReinforcementBoxCellPitch = 137;
inline constexpr int32_t kReinforcementBoxUnused = 0;
inline constexpr int32_t kReinforcementBoxSelected = 1;
inline constexpr int32_t kReinforcementBoxLinked = 2;
inline constexpr int32_t kReinforcementBoxReached = 3;
inline constexpr int32_t kReinforcementBoxOther = 4;

inline constexpr ReinforcementCell kReinforcementMapFrameCell{1, 330, 413, 413};

// The 40 x 34 entry markers: a column per entry (1-3), a row per state
// (usable, unusable, another OMA's).
inline constexpr int32_t kReinforcementMarkersX = 420;
inline constexpr int32_t kReinforcementMarkersY = 330;
inline constexpr int32_t kReinforcementMarkerPitchX = 41;
inline constexpr int32_t kReinforcementMarkerPitchY = 35;
inline constexpr int32_t kReinforcementMarkerUsable = 0;
inline constexpr int32_t kReinforcementMarkerUnusable = 1;
inline constexpr int32_t kReinforcementMarkerOtherOma = 2;
// The 15 x 14 small markers of entries 1-3 side by side.
inline constexpr ReinforcementCell kReinforcementSmallMarkerCell{420, 440, 15, 14};
inline constexpr int32_t kReinforcementSmallMarkerPitch = 16;
// The 26 x 16 icons of the entry classes 1-3 side by side.
inline constexpr ReinforcementCell kReinforcementEntryIconCell{420, 460, 26, 16};
inline constexpr int32_t kReinforcementEntryIconPitch = 27;

inline constexpr ReinforcementCell kReinforcementSelectionFrameCell{420, 480, 26, 26};
// The pointer's markers: an action not possible, an action blocked.
inline constexpr ReinforcementCell kReinforcementNotPossibleCell{450, 480, 16, 16};
inline constexpr ReinforcementCell kReinforcementBlockedCell{470, 480, 16, 16};

// The entry close-up's background and the frame laid over its hexes.
inline constexpr ReinforcementCell kReinforcementCloseUpCell{560, 330, 127, 115};
inline constexpr ReinforcementCell kReinforcementCloseUpFrameCell{690, 330, 127, 115};

// The formation panel's background.
inline constexpr ReinforcementCell kReinforcementFormationPanelCell{560, 450, 203, 73};
// The area slot icons side by side: the current slot, a slot in its turns,
// one whose turns are past, one whose turns have not begun.
inline constexpr ReinforcementCell kReinforcementSlotIconCell{420, 530, 25, 24};
inline constexpr int32_t kReinforcementSlotIconPitch = 26;
// The step dots 3 x 3 side by side by the step's value (1; 2 or 3; more),
// the two bars 15 x 3 (the selected unit, a unit in its hex) one below the
// other, and the cross laid over a withdrawn unit's mini counter.
inline constexpr ReinforcementCell kReinforcementDotCell{530, 530, 3, 3};
inline constexpr int32_t kReinforcementDotPitch = 4;
inline constexpr ReinforcementCell kReinforcementBarCell{550, 530, 15, 3};
inline constexpr int32_t kReinforcementBarPitch = 4;
inline constexpr ReinforcementCell kReinforcementCrossCell{570, 530, 15, 11};

}  // namespace vostrel
