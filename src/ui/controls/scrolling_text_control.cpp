#include "ui/controls/scrolling_text_control.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "gfx/rect_clipping.h"
#include "gfx/system/graphics_system.h"
#include "ui/control_table/control_draw_contexts.h"
#include "ui/interface/draw_request.h"
#include "ui/controls/inner_area_clip.h"
#include "ui/interface/interface_manager.h"

namespace vostrel {

namespace {

void fillWith(GraphicsSystem& graphics, int32_t destination, int32_t x, int32_t y, int32_t w, int32_t h,
              const QviColour& colour) {
  if (!isNoColour(colour)) graphics.qvgsFillRectRgb(destination, x, y, w, h, colour.red, colour.green, colour.blue);
}

// The rows the control holds, never more than its buffer has room for.
int32_t rowsHeld(const PanelControl& control) {
  const auto capacity = static_cast<int32_t>(control.listBuffer.size() / kScrollingTextRowBytes);
  return std::clamp(control.rowCount, 0, capacity);
}

// A row's text, cut at its last byte should the application have filled it.
std::string rowText(const PanelControl& control, int32_t row) {
  const char* start = control.listBuffer.data() + static_cast<size_t>(row) * kScrollingTextRowBytes;
  return std::string(start, strnlen(start, kScrollingTextRowBytes - 1));
}

// Where the content of row 0 starts: one pixel below the frame, lifted by the
// part of the first visible row that is scrolled away.
int32_t firstRowTop(const PanelControl& control, int32_t y, int32_t rowHeight) {
  const int32_t firstRow = control.scrollOffset / rowHeight;
  return y + 1 - (control.scrollOffset - firstRow * rowHeight);
}

void drawBackground(const PanelControl& control, GraphicsSystem& graphics, int32_t destination, int32_t x,
                    int32_t y) {
  const QviElement& element = *control.element;
  const QviScrollingTextFields& fields = element.scrollingText;
  if (fields.backgroundMode == kBackgroundPicture) {
    // The picture covers the screen: the control shows the piece under it.
    graphics.qvgsTrans(fields.backgroundPicture, x, y, element.width, element.height, destination, x, y);
  } else if (fields.backgroundMode == kBackgroundFill) {
    fillWith(graphics, destination, x, y, element.width, element.height, fields.fill);
  }
  if (!isNoColour(fields.frame)) {
    graphics.qvgsFrameRectRgb(destination, x, y, element.width, element.height, fields.frame.red, fields.frame.green,
                              fields.frame.blue);
  }
}

// Look 10: the rows in the element's fonts from the first one scrolled into
// view, inside the frame.
void drawTextRows(const PanelControl& control, GraphicsSystem& graphics, int32_t destination, int32_t x, int32_t y,
                  int32_t partX, int32_t partY, int32_t partW, int32_t partH) {
  const QviElement& element = *control.element;
  const QviScrollingTextFields& fields = element.scrollingText;
  const int32_t rowHeight = fields.rowHeight;
  if (!clipToInnerArea(graphics, x, y, element.width, element.height, partX, partY, partW, partH)) return;
  const int32_t rows = rowsHeld(control);
  const int32_t lastTop = y + element.height - 1;
  // A negative offset (a partner bar may set any value) moves row 0 down.
  const int32_t firstRow = std::max(control.scrollOffset / rowHeight, 0);
  int64_t top = int64_t{y} + 1 - control.scrollOffset + int64_t{firstRow} * rowHeight;
  for (int32_t row = firstRow; row < rows; ++row) {
    const int32_t rowTop = saturate32(top);
    int32_t font = fields.rowFont;
    if (row == control.value) {
      fillWith(graphics, destination, x + 2, rowTop, element.width - 4, rowHeight, fields.selection);
      font = fields.selectedFont;
    }
    graphics.qvgsDrawTextLeftAt(font, destination, x + 2, rowTop, rowText(control, row).c_str());
    top += rowHeight;
    if (top > lastTop) break;
  }
}

// Look 11: every row goes to the application's draw callback. The offset
// pair of each request is the row's corner relative to the control's
// overlay, so that the callback can tell which part of the row is repainted.
void requestRowDrawing(const PanelControl& control, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                       int32_t partH) {
  if (control.manager == nullptr || control.manager->drawCallback == nullptr) return;
  const QviElement& element = *control.element;
  const int32_t rowHeight = element.scrollingText.rowHeight;
  const int32_t rows = rowsHeld(control);
  int32_t top = firstRowTop(control, y, rowHeight);
  for (int32_t row = 0; row < rows; ++row) {
    DrawRequest request{element.id, row, x + 2, top, 2, top - y, element.width - 4, rowHeight,
                        partX, partY, partW, partH};
    control.manager->drawCallback(request);
    top += rowHeight + 1;
  }
}

}  // namespace

bool uiInitScrollingText(PanelControl& control) {
  control.state = kControlNormal;
  control.enabled = true;
  control.value = -1;
  control.scrollOffset = 0;
  control.rowCount = 0;
  QviScrollingTextFields& fields = control.element->scrollingText;
  fields.visibleRows = fields.rowHeight > 0 ? control.element->height / fields.rowHeight : 0;
  try {
    control.listBuffer.assign(kScrollingTextBytes, '\0');
  } catch (const std::bad_alloc&) {
    control.listBuffer = {};
    return false;
  }
  return true;
}

bool uiChooseScrollingTextDrawer(QviPanel& /*panel*/, PanelControl& control, OverlayAttributes& content,
                                 bool& transparent) {
  const int32_t look = control.element->look;
  if (look != kLookTextRows && look != kLookCallbackRows) return false;
  content = controlDrawing<uiDrawScrollingText>(control);
  transparent = true;
  return true;
}

void uiDrawScrollingText(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                         int32_t partH, PanelControl& control, GraphicsSystem& graphics) {
  if (control.state != kControlNormal && control.state != kControlDisabled) return;
  graphics.qvgsSetClipRect(x + partX, y + partY, partW, partH);
  drawBackground(control, graphics, destination, x, y);
  // A row height below 1 is refused when the definition is read; the rows
  // divide by it, so an element made otherwise shows no rows.
  if (control.element->scrollingText.rowHeight > 0) {
    if (control.element->look == kLookTextRows) {
      drawTextRows(control, graphics, destination, x, y, partX, partY, partW, partH);
    } else {
      requestRowDrawing(control, x, y, partX, partY, partW, partH);
    }
  }
  graphics.qvgsSetClipRect(0, 0, 0, 0);
}

int32_t scrollingTextRowAt(const PanelControl& control, const QviPanel& panel, int32_t y) {
  const int32_t rowHeight = control.element->scrollingText.rowHeight;
  if (rowHeight <= 0) return -1;
  const int64_t intoList = int64_t{y} + control.scrollOffset - control.y - panel.y;
  return static_cast<int32_t>(intoList / rowHeight);
}

}  // namespace vostrel
