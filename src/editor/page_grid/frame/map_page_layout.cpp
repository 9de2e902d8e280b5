#include "editor/page_grid/frame/map_page_layout.h"

#include <cstddef>

#include "game/overview/overview_map.h"
#include "gfx/system/display_layout.h"
#include "ui/control_table/control_layout.h"

namespace vostrel {

namespace {

constexpr size_t kMapPageSmallLayout = 0;
constexpr size_t kMapPageLargeLayout = 1;
// The smaller layout's map window ends left of and above these.
constexpr int16_t kSmallMapWindowRight = 818;
constexpr int16_t kSmallMapWindowBottom = 624;
constexpr int16_t kMapPageRightShift = 250;
constexpr int16_t kMapPageDownShift = 256;
constexpr int16_t kMapViewGrowth = 256;
constexpr float kMapPageStripSpread = 1.25f;

void placeLargeMapPageControl(ControlRecord& control) {
  int16_t x = control.x;
  int16_t y = control.y;
  int16_t w = control.w;
  int16_t h = control.h;
  if (control.kind == kControlMapView) {
    w = static_cast<int16_t>(w + kMapViewGrowth);
    h = static_cast<int16_t>(h + kMapViewGrowth);
  } else if (x >= kSmallMapWindowRight) {
    x = static_cast<int16_t>(x + kMapPageRightShift);
  } else if (y >= kSmallMapWindowBottom) {
    // The strip below the map spreads over the wider screen, which gives the
    // captions left of the command grid's buttons room to stand whole.
    x = static_cast<int16_t>(static_cast<float>(x) * kMapPageStripSpread);
    y = static_cast<int16_t>(y + kMapPageDownShift);
  }
  control.layoutX[kMapPageLargeLayout] = x;
  control.layoutY[kMapPageLargeLayout] = y;
  control.layoutW[kMapPageLargeLayout] = w;
  control.layoutH[kMapPageLargeLayout] = h;
}

}  // namespace

void layoutEditorMapPage(ControlRecord* table) {
  forEachControl(table, [](ControlRecord& control) {
    if ((control.flags & kControlLayoutSaved) != 0) return;
    control.flags |= kControlLayoutSaved;
    control.layoutX[kMapPageSmallLayout] = control.x;
    control.layoutY[kMapPageSmallLayout] = control.y;
    control.layoutW[kMapPageSmallLayout] = control.w;
    control.layoutH[kMapPageSmallLayout] = control.h;
    placeLargeMapPageControl(control);
  });
  selectControlLayout(table);
  // The overview is drawn where the game screen draws it, and its area follows.
  forEachControl(table, [](ControlRecord& control) {
    if (control.kind != kControlOverviewMap) return;
    int32_t x = 0;
    int32_t y = 0;
    overviewMapOrigin(x, y);
    control.x = static_cast<int16_t>(x);
    control.y = static_cast<int16_t>(y);
  });
}

int32_t editorMapPageRightShift() { return displayLayout == kDisplayLayout1280x1024 ? kMapPageRightShift : 0; }

}  // namespace vostrel
