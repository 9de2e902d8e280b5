#pragma once

#include <cstdint>

#include "gfx/presentation/overlays/overlay_slot.h"
#include "ui/interface/interface_records.h"

namespace vostrel {

class GraphicsSystem;

// Controls that take no input: text labels (kind 4), counters (kind 5), a
// percentage shown as a partly filled gauge with its figure, and frames
// (kind 6). Custom-drawn elements (kind 7) are in custom_element_drawer.h.

inline constexpr int32_t kCounterVertical = 30;
inline constexpr int32_t kCounterHorizontal = 31;

bool uiChooseTextLabelDrawer(QviPanel& panel, PanelControl& control, OverlayAttributes& content, bool& transparent);
void uiDrawTextLabel(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                     int32_t partH, PanelControl& control, GraphicsSystem& graphics);

// Value 0, state 0, not enabled.
bool uiInitCounter(PanelControl& control);
bool uiChooseCounterDrawer(QviPanel& panel, PanelControl& control, OverlayAttributes& content, bool& transparent);
void uiDrawVerticalCounter(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                           int32_t partH, PanelControl& control, GraphicsSystem& graphics);
void uiDrawHorizontalCounter(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                             int32_t partH, PanelControl& control, GraphicsSystem& graphics);

bool uiChooseFrameDrawer(QviPanel& panel, PanelControl& control, OverlayAttributes& content, bool& transparent);
void uiDrawFrameOutline(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                        int32_t partH, PanelControl& control, GraphicsSystem& graphics);
void uiDrawFrameBevel(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                      int32_t partH, PanelControl& control, GraphicsSystem& graphics);

}  // namespace vostrel
