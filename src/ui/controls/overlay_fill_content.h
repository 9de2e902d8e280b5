#pragma once

#include <array>

#include "gfx/presentation/overlays/overlay_slot.h"
#include "ui/interface/interface_records.h"

namespace vostrel {

// Overlay content that fills the whole overlay with one colour.
OverlayAttributes plainFill(const QviColour& colour);

// Overlay content shading from colour 1 to colour 2 over the upper half and
// from colour 2 to colour 3 over the lower half.
OverlayAttributes threeColourFill(const std::array<QviColour, 3>& colours);

}  // namespace vostrel
