#pragma once

#include <cstdint>
#include <vector>

#include "gfx/system/graphics_definitions.h"
#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The reinforcements screen's action pointer (shape 37) in the pointer
// picture: four frames, each with the arrow at its top left and the rest on
// the colour key, which the screen fills with the selected unit's counter.
void drawReinforcementPointerFrames(BmpImage& picture);
void defineReinforcementPointer(std::vector<CursorDefinition>& cursors, int32_t picture);

}  // namespace vostrel::kit::art
