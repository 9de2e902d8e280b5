#pragma once

#include <cstdint>

namespace vostrel {

// The reinforcements screen's action pointer (shape 37): four frames side by
// side in the pointer picture (1), below the editor's frames. Each holds the
// pointer's arrow at its top left; the screen draws the selected unit's
// counter beside the arrow and the mark of what a press would do over it.
inline constexpr int32_t kReinforcementPointerShape = 37;
inline constexpr int32_t kReinforcementPointerPicture = 1;
inline constexpr int32_t kReinforcementPointerFrames = 4;
inline constexpr int32_t kReinforcementPointerFrameWidth = 44;
inline constexpr int32_t kReinforcementPointerFrameHeight = 36;
inline constexpr int32_t kReinforcementPointerFramePitch = 45;
inline constexpr int32_t kReinforcementPointerFramesY = 778;
// Where the counter and the mark stand in a frame; the arrow keeps the
// strip left of the counter.
inline constexpr int32_t kReinforcementPointerCounterX = 12;
inline constexpr int32_t kReinforcementPointerCounterY = 6;
inline constexpr int32_t kReinforcementPointerMarkX = 28;
inline constexpr int32_t kReinforcementPointerMarkY = 20;

}  // namespace vostrel
