#pragma once

#include <cstdint>

#include "gfx/presentation/overlay_slot.h"
#include "ui/interface_records.h"

namespace vostrel {

class GraphicsSystem;

inline constexpr int32_t kLookCustomPicture = 22;
inline constexpr int32_t kLookCustomAnimation = 23;
inline constexpr int32_t kLookCustomCallback = 25;

// The overlay content of a custom-drawn control (element kind 7): look 22 a
// picture cut from values 1 to 5, look 23 the animation of value 1, look 25
// the manager's draw callback (reaching the control through `drawHandle`);
// all transparent. Another look leaves the content unset: false.
bool uiChooseCustomDrawer(const PanelControl& control, int32_t drawHandle, OverlayAttributes& content,
                          bool& transparent);

// Look 25: hands the manager's draw callback one request naming the element,
// the control's number, the overlay's place and the part being repainted.
void uiDrawCustomElement(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                         int32_t partH, int32_t drawHandle, GraphicsSystem& graphics);

}  // namespace vostrel
