/*
 * Keeps a current pen colour and draws pixels and lines with it; reading a pixel also goes through
 * the pen, which takes on the colour found. The pen is stored as a packed pixel, so it is valid
 * only for the layout in force when it was set. Horizontal and vertical lines become spans that
 * drawPenSpan clips and fills, while qvgsDrawLine orders the endpoints, passes straight cases on
 * and leaves slanted ones to drawLinePixels. Drawing that falls outside the permitted area counts
 * as success, but reading a pixel outside the picture fails.
 */
#include <algorithm>
#include <utility>

#include "gfx/drawing/pixels/line_pixels.h"
#include "gfx/drawing/pixels/pixel_mixing.h"
#include "gfx/rect_clipping.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

namespace {

// Clips the span from..to of row (or column) `line` to an area given by its
// extent along the line (spanStart, spanSize) and across it (lineStart,
// lineSize). False when the span misses the area; a span with from > to that
// lies in it stays empty.
bool clipSpan(int64_t lineStart, int64_t lineSize, int64_t spanStart, int64_t spanSize, int64_t line, int64_t& from,
              int64_t& to) {
  // Both span ends are inclusive: an area starting at 10 with size 5 cuts 8..20 to 10..14. On a
  // miss, from and to are left unchanged.
  if (line < lineStart || line >= lineStart + lineSize || to < spanStart || from >= spanStart + spanSize) {
    return false;
  }
  from = std::max(from, spanStart);
  to = std::min(to, spanStart + spanSize - 1);
  return true;
}

}  // namespace

uint16_t GraphicsSystem::packColourRgb(uint8_t red, uint8_t green, uint8_t blue) const {
  return packColour(rgb555 != 0, red, green, blue);
}

// Red is the low byte, so 0x0000FF is pure red and 0xFF0000 pure blue; the top byte is ignored.
uint16_t GraphicsSystem::packColourBgr(uint32_t colour) const {
  return packColourRgb(static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
                       static_cast<uint8_t>(colour >> 16));
}

void GraphicsSystem::qvgsSetPenColor(uint32_t colour) { drawing.penColour = packColourBgr(colour); }

void GraphicsSystem::qvgsSetPenRgb(uint8_t red, uint8_t green, uint8_t blue) {
  drawing.penColour = packColourRgb(red, green, blue);
}

// Unpacks with the present layout. Packing into 16 bits drops low bits, so a colour set through
// qvgsSetPenRgb may read back slightly different.
void GraphicsSystem::qvgsGetPenRgb(ColourTriple& triple) const {
  const uint32_t components = rgb555 ? pixel555ToTriple(0, drawing.penColour) : pixel565ToTriple(0, drawing.penColour);
  triple = {static_cast<uint8_t>(components), static_cast<uint8_t>(components >> 8),
            static_cast<uint8_t>(components >> 16)};
}

bool GraphicsSystem::qvgsSetPixel(int32_t picture, int32_t x, int32_t y) {
  // The screen bounds every picture here; the clip rectangle does not count.
  if (x < 0 || x >= screenWidth || y < 0 || y >= screenHeight) return true;
  if (!qvgsEnsurePicture(picture)) return fail(kGraphicsErrorNotLoaded, picture);
  touchPicture(picture);
  const PixelView view = lockPixels(picture);
  if (view.pixels == nullptr) return false;
  // A picture can be smaller than the screen, so this test is what keeps the write inside it; a
  // point beyond it is skipped without an error.
  if (viewHolds(view, x, y, 1, 1)) *pixelAddress(view, x, y) = drawing.penColour;
  qvgsUnlockPicture(picture);
  return true;
}

bool GraphicsSystem::qvgsGetPixel(int32_t picture, int32_t x, int32_t y) {
  if (!qvgsEnsurePicture(picture)) return fail(kGraphicsErrorNotLoaded, picture);
  touchPicture(picture);
  const PixelView view = lockPixels(picture);
  if (view.pixels == nullptr) return false;
  const bool inside = viewHolds(view, x, y, 1, 1);
  if (inside) drawing.penColour = *pixelAddress(view, x, y);
  qvgsUnlockPicture(picture);
  // The short circuit reports a failure only for a point outside, after the unlock and with the
  // pen unchanged.
  return inside || fail(kGraphicsErrorBlitFailed, picture);
}

// The pen keeps the colour read here, so a caller that still needs its old pen has to set it
// again.
bool GraphicsSystem::qvgsGetPixelColor(int32_t picture, int32_t x, int32_t y, ColourTriple& triple) {
  if (!qvgsGetPixel(picture, x, y)) return false;
  qvgsGetPenRgb(triple);
  return true;
}

// The second y is ignored. A span with x1 greater than x2 draws nothing, as only qvgsDrawLine puts
// the ends in order.
bool GraphicsSystem::qvgsDrawHLine(int32_t picture, int32_t x1, int32_t y1, int32_t x2, int32_t) {
  return drawPenSpan(picture, y1, x1, x2, true, false);
}

bool GraphicsSystem::qvgsDrawVLine(int32_t picture, int32_t x1, int32_t y1, int32_t, int32_t y2) {
  return drawPenSpan(picture, x1, y1, y2, false, false);
}

bool GraphicsSystem::qvgsDrawTranslucentHLine(int32_t picture, int32_t x1, int32_t y1, int32_t x2, int32_t) {
  return drawPenSpan(picture, y1, x1, x2, true, true);
}

bool GraphicsSystem::qvgsDrawTranslucentVLine(int32_t picture, int32_t x1, int32_t y1, int32_t, int32_t y2) {
  return drawPenSpan(picture, x1, y1, y2, false, true);
}

// Fills the inclusive span on row or column `line`. Each clip narrows first and last further, so
// what is drawn lies within the picture and within whichever of the screen and clip rectangle
// apply.
bool GraphicsSystem::drawPenSpan(int32_t picture, int32_t line, int32_t from, int32_t to, bool horizontal,
                                 bool translucent) {
  touchPicture(picture);
  int64_t first = from;
  int64_t last = to;
  const auto clip = [&](const PixelRect& area) {
    return horizontal ? clipSpan(area.y, area.h, area.x, area.w, line, first, last)
                      : clipSpan(area.x, area.w, area.y, area.h, line, first, last);
  };
  // These two clips need no pixels, so a span that misses returns before anything is locked.
  if (picture == kBackBufferPicture && !clip({0, 0, screenWidth, screenHeight})) return true;
  if (drawing.clipRect.w > 0 && !clip(drawing.clipRect)) return true;
  const PixelView view = lockPixels(picture);
  if (view.pixels == nullptr) return false;
  // A miss here must not return early as above, because the picture is locked by now and has to
  // reach the unlock.
  if (clip({0, 0, view.width, view.height})) {
    const uint16_t pen = drawing.penColour;
    const auto start = static_cast<int32_t>(first);
    uint16_t* pixel = horizontal ? pixelAddress(view, start, line) : pixelAddress(view, line, start);
    const ptrdiff_t step = horizontal ? 1 : view.pitch;
    withDisplayLayout([&](auto layout) {
      using Layout = decltype(layout);
      // Weight 1 with a shift of 1 makes a translucent pixel half pen and half what was there. The
      // step of one pixel or one pitch lets the same loop fill rows and columns.
      for (int64_t k = first; k <= last; ++k, pixel += step) {
        *pixel = translucent ? mixPixels<Layout>(pen, uint16_t{1}, *pixel, 1) : pen;
      }
    });
  }
  qvgsUnlockPicture(picture);
  return true;
}

bool GraphicsSystem::qvgsDrawLine(int32_t picture, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!qvgsEnsurePicture(picture)) return fail(kGraphicsErrorNotLoaded, picture);
  // Spans need ascending ends, and the rejection below relies on x1 being the smaller. Both
  // coordinates swap together: 9,2 to 3,5 becomes 3,5 to 9,2, so a slanted line may still run
  // upwards.
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  } else if (x1 == x2 && y1 > y2) {
    std::swap(y1, y2);
  }
  // A line of one point follows the rules of qvgsSetPixel, so the screen bounds it and the clip
  // rectangle does not.
  if (x1 == x2 && y1 == y2) return qvgsSetPixel(picture, x1, y1);
  if (y1 == y2) return qvgsDrawHLine(picture, x1, y1, x2, y2);
  if (x1 == x2) return qvgsDrawVLine(picture, x1, y1, x2, y2);
  touchPicture(picture);
  const PixelRect screen{0, 0, screenWidth, screenHeight};
  const bool clipped = drawing.clipRect.w > 0 || picture == kBackBufferPicture;
  const PixelRect area = drawing.clipRect.w > 0 ? drawing.clipRect : screen;
  if (clipped) {
    const int64_t right = int64_t{area.x} + area.w;
    const int64_t bottom = int64_t{area.y} + area.h;
    // The y ends are unordered, so both must lie beyond the same edge to reject the line. One that
    // merely passes a corner goes on.
    if (x2 < area.x || x1 >= right || (y1 < area.y && y2 < area.y) || (y1 >= bottom && y2 >= bottom)) return true;
  }
  const PixelView view = lockPixels(picture);
  if (view.pixels == nullptr) return false;
  PixelRect bounds = clipped ? area : PixelRect{0, 0, view.width, view.height};
  // The area may reach past the picture, so it is cut to the view. The endpoints are passed on
  // unclipped, which preserves the line's slope.
  qvgsClipToRect(0, 0, view.width, view.height, bounds.x, bounds.y, bounds.w, bounds.h);
  drawLinePixels(view, bounds, x1, y1, x2, y2, drawing.penColour);
  qvgsUnlockPicture(picture);
  return true;
}

}  // namespace vostrel
