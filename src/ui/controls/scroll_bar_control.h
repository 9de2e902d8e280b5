#pragma once

#include <cstdint>

#include "gfx/presentation/overlays/overlay_slot.h"
#include "ui/interface/interface_records.h"

namespace vostrel {

class GraphicsSystem;
class InterfaceManager;

// Scroll bars (element kind 2): a thumb between two arrows, vertical (look
// 8) or horizontal (look 9), drawn from cells of the element's picture. A
// bar may drive a partner: a scrolling text's offset or a numeric entry's
// number.

// Scroll-bar states beyond the common ones.
inline constexpr int32_t kScrollTrackAfterHeld = 4;
inline constexpr int32_t kScrollTrackBeforeHeld = 5;
inline constexpr int32_t kScrollThumbHeld = 6;
inline constexpr int32_t kScrollIncreaseHeld = 7;
inline constexpr int32_t kScrollDecreaseHeld = 8;
inline constexpr int32_t kScrollAtMinimum = 10;
inline constexpr int32_t kScrollAtMaximum = 11;

// State 0, not enabled, value the element's minimum.
bool uiInitScrollBar(PanelControl& control);
bool uiChooseScrollBarDrawer(QviPanel& panel, PanelControl& control, OverlayAttributes& content, bool& transparent);
void uiDrawVerticalScrollBar(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                             int32_t partH, PanelControl& control, GraphicsSystem& graphics);
void uiDrawHorizontalScrollBar(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY,
                               int32_t partW, int32_t partH, PanelControl& control, GraphicsSystem& graphics);

// The thumb's offset in pixels from the end of the decrease arrow.
int32_t scrollThumbOffset(const PanelControl& bar);
// The part (kScrollPart*) under a point relative to the control; -1 outside it.
int32_t uiScrollBarPartAt(const PanelControl& bar, int32_t x, int32_t y);

// False when the panel has no such control.
bool uiSetScrollBarState(InterfaceManager& manager, int32_t panel, int32_t elementId, int32_t number, int32_t state);
// The state by its value: 0 asked at an end of the range becomes 10 or 11,
// 10 or 11 asked away from that end becomes 0; repaints when it changed.
void setScrollBarState(PanelControl& bar, int32_t state);
// Stores the value as given (not clamped), repaints and updates the partner.
bool uiSetScrollBarValue(InterfaceManager& manager, int32_t panel, int32_t elementId, int32_t number, int32_t value);
void setScrollBarValue(PanelControl& bar, int32_t value);
// Brings the partner in step with the bar's value; false without a partner.
bool uiUpdateScrollPartner(PanelControl& bar);

}  // namespace vostrel
