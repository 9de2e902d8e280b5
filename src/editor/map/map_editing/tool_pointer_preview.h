#pragma once

#include <cstdint>

namespace vostrel {

// The editor's pointer shapes over the map (17 the hexside pointer, 18-20 and
// 22-24 a hexside named, 21 the painting pointer) each have a 52 x 44 frame
// in the pointer picture (1): the shape in the frame's top-left 24 x 24, the
// space below and beside it free for the armed tool's preview. The frames
// lie side by side from (0, 690), in that order; a blank copy of each lies
// 44 pixels below it.
inline constexpr int32_t kToolPointerFramesY = 690;
inline constexpr int32_t kToolPointerBlanksY = 734;
inline constexpr int32_t kToolPointerFrameWidth = 52;
inline constexpr int32_t kToolPointerFrameHeight = 44;
inline constexpr int32_t kToolPointerFrames = 8;

// Draws every frame afresh from its blank copy with what the armed tool puts
// on the map: the entry's picture (a clear tool's with a red cross over it),
// the side's flag for the control and no-go tools (Allied for Allied control
// and no-go, Axis for Axis control and no-go, Allied crossed for clearing
// them), the terrain's name for the terrain tool (cut to 36 pixels), "** n **"
// for placing sea lane n and "(( n ))" for clearing it. The caller holds the
// display lock; the palette's entry faces are built.
void drawToolPointerPreview(int16_t tool, int16_t entry);

// Every frame blank again, as the pages that paint areas want them: their
// tools put no preview under the pointer, and the last one of the map
// editing page must not show there. Takes the display lock.
void clearToolPointerPreview();

}  // namespace vostrel
