/*
 * Draws frames, bevels, solid fills and vertical gradients into a picture. Outlines are built from
 * horizontal and vertical line calls, while pen fills and gradients trim their rectangle and pass
 * it to fillPenRows, which locks the picture and writes the rows. These share the pen colour as
 * state: the variants that take colours set it first and do not restore it. qvgsFillRect stands
 * apart, taking its colour as an argument and refusing a rectangle that does not fit instead of
 * trimming it.
 */
#include <algorithm>

#include "gfx/drawing/pixels/pixel_mixing.h"
#include "gfx/rect_clipping.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

bool GraphicsSystem::qvgsFrameRect(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (!qvgsEnsurePicture(picture)) return fail(kGraphicsErrorNotLoaded, picture);
  // The last column and row belong to the frame: x = 10 with w = 5 gives right = 14. The sum is
  // made in 64 bits and saturated so that extreme arguments do not wrap round.
  const int32_t right = saturate32(int64_t{x} + w - 1);
  const int32_t bottom = saturate32(int64_t{y} + h - 1);
  // Every edge is drawn, and clips itself.
  const bool top = qvgsDrawHLine(picture, x, y, right, y);
  const bool rightEdge = qvgsDrawVLine(picture, right, y, right, bottom);
  const bool bottomEdge = qvgsDrawHLine(picture, x, bottom, right, bottom);
  const bool left = qvgsDrawVLine(picture, x, y, x, bottom);
  // The results are combined only after all four calls, so a failing edge does not stop the later
  // ones from being drawn.
  return top && rightEdge && bottomEdge && left;
}

bool GraphicsSystem::qvgsFrameRectColor(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
  // The pen keeps this colour after the call, so later pen drawing uses it too.
  qvgsSetPenColor(colour);
  return qvgsFrameRect(picture, x, y, w, h);
}

bool GraphicsSystem::qvgsFrameRectRgb(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t red,
                                      uint8_t green, uint8_t blue) {
  qvgsSetPenRgb(red, green, blue);
  return qvgsFrameRect(picture, x, y, w, h);
}

bool GraphicsSystem::qvgsBevelRect(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t r1, uint8_t g1,
                                   uint8_t b1, uint8_t r2, uint8_t g2, uint8_t b2) {
  if (!qvgsEnsurePicture(picture)) return fail(kGraphicsErrorNotLoaded, picture);
  const int32_t right = saturate32(int64_t{x} + w - 1);
  const int32_t bottom = saturate32(int64_t{y} + h - 1);
  qvgsSetPenRgb(r1, g1, b1);
  const bool top = qvgsDrawHLine(picture, x, y, right, y);
  const bool left = qvgsDrawVLine(picture, x, y, x, bottom);
  // The right and bottom edges come second, so a pixel that both pairs of edges cover ends up in
  // the second colour.
  qvgsSetPenRgb(r2, g2, b2);
  const bool rightEdge = qvgsDrawVLine(picture, right, y, right, bottom);
  const bool bottomEdge = qvgsDrawHLine(picture, x, bottom, right, bottom);
  return top && left && rightEdge && bottomEdge;
}

bool GraphicsSystem::qvgsFillRectPen(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h) {
  const PixelRect& clip = drawing.clipRect;
  // A clip width of zero or less means that no clip rectangle is set. Clipping changes x, y, w and
  // h in place.
  if (clip.w > 0) qvgsClipToRect(clip.x, clip.y, clip.w, clip.h, x, y, w, h);
  // With a clip rectangle every picture is held to the screen too.
  if (clip.w > 0 || picture == kBackBufferPicture) qvgsClipToRect(0, 0, screenWidth, screenHeight, x, y, w, h);
  // Nothing left to draw counts as success, and is settled before the picture is loaded, so a
  // picture that cannot be loaded goes unreported here.
  if (w < 1 || h < 1) return true;
  if (!qvgsEnsurePicture(picture)) return fail(kGraphicsErrorNotLoaded, picture);
  return fillPenRows(picture, {x, y, w, h}, nullptr);
}

bool GraphicsSystem::qvgsFillRectRgb(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t red,
                                     uint8_t green, uint8_t blue) {
  qvgsSetPenRgb(red, green, blue);
  return qvgsFillRectPen(picture, x, y, w, h);
}

bool GraphicsSystem::qvgsGradientRect(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t r1,
                                      uint8_t g1, uint8_t b1, uint8_t r2, uint8_t g2, uint8_t b2) {
  // Taken before clipping, so that the colours stay tied to the full height and a partly hidden
  // gradient shows the same rows it would show unclipped.
  const RowGradient gradient{y, h, {r1, g1, b1}, {r2, g2, b2}};
  const PixelRect& clip = drawing.clipRect;
  if (clip.w > 0) {
    qvgsClipToRect(clip.x, clip.y, clip.w, clip.h, x, y, w, h);
  } else if (picture == kBackBufferPicture) {
    qvgsClipToRect(0, 0, screenWidth, screenHeight, x, y, w, h);
  }
  if (w < 1 || h < 1) return true;
  if (!qvgsEnsurePicture(picture)) return fail(kGraphicsErrorNotLoaded, picture);
  return fillPenRows(picture, {x, y, w, h}, &gradient);
}

bool GraphicsSystem::qvgsGradientRectSplit(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t r1,
                                           uint8_t g1, uint8_t b1, uint8_t r2, uint8_t g2, uint8_t b2, uint8_t r3,
                                           uint8_t g3, uint8_t b3) {
  // The lower part takes the odd row: h = 5 gives 2 rows above and 3 below. The upper part stops
  // one step short of the second colour, and the lower part's first row has it exactly. With h = 1
  // the upper part is empty and succeeds without drawing.
  const bool upper = qvgsGradientRect(picture, x, y, w, h / 2, r1, g1, b1, r2, g2, b2);
  const bool lower = qvgsGradientRect(picture, x, saturate32(int64_t{y} + h / 2), w, h - h / 2, r2, g2, b2, r3, g3, b3);
  return upper && lower;
}

// Writes the rows of an area in the pen colour, or with a gradient sets the pen anew for each row,
// which leaves it at the last row's colour. The area is trimmed to the locked view first, so
// callers need not have fitted it to the picture.
bool GraphicsSystem::fillPenRows(int32_t picture, PixelRect area, const RowGradient* gradient) {
  touchPicture(picture);
  const PixelView view = lockPixels(picture);
  if (view.pixels == nullptr) return false;
  qvgsClipToRect(0, 0, view.width, view.height, area.x, area.y, area.w, area.h);
  // A width of zero or less must skip the rows altogether, since std::fill needs an end that is
  // not before its start.
  const int32_t rows = area.w > 0 ? area.h : 0;
  for (int32_t row = area.y; row < area.y + rows; ++row) {
    if (gradient != nullptr) {
      // Row k of the whole gradient takes colour 1 + k x (colour 2 - colour 1) / height.
      const int64_t along = int64_t{row} - gradient->top;
      // The arithmetic is signed, so a channel may also fall: from 200 to 100 over 4 rows, row 1
      // gets 200 + 1 * -100 / 4 = 175.
      const auto channel = [&](int32_t from, int32_t to) {
        return static_cast<uint8_t>(from + along * (to - from) / gradient->height);
      };
      qvgsSetPenRgb(channel(gradient->from.red, gradient->to.red), channel(gradient->from.green, gradient->to.green),
                    channel(gradient->from.blue, gradient->to.blue));
    }
    uint16_t* first = pixelAddress(view, area.x, row);
    std::fill(first, first + area.w, drawing.penColour);
  }
  // Reached only after a successful lock; a lock that gave no pixels has already returned.
  qvgsUnlockPicture(picture);
  return true;
}

bool GraphicsSystem::qvgsFillRect(int32_t picture, uint16_t colour, int32_t x, int32_t y, int32_t w, int32_t h,
                                  uint16_t blend) {
  touchPicture(picture);
  const PixelView view = lockPixels(picture);
  if (view.pixels == nullptr) return false;
  // A -1 in any one of the four arguments selects the whole picture, so -1 cannot serve as an
  // ordinary coordinate here.
  const bool wholePicture = x == -1 || y == -1 || w == -1 || h == -1;
  PixelRect area{x, y, w, h};
  // The whole-picture form fills only without blending; with blending the area is empty, and the
  // call succeeds without drawing.
  if (wholePicture) area = blend ? PixelRect{} : PixelRect{0, 0, view.width, view.height};
  const bool empty = area.w <= 0 || area.h <= 0;
  const bool fits = viewHolds(view, area.x, area.y, area.w, area.h);
  // Testing fits first also keeps the sum area.y + area.h from being formed for a rectangle
  // outside the view.
  for (int32_t row = area.y; fits && row < area.y + area.h; ++row) {
    uint16_t* first = pixelAddress(view, area.x, row);
    if (blend) {
      withDisplayLayout([&](auto layout) {
        using Layout = decltype(layout);
        for (int32_t i = 0; i < area.w; ++i) first[i] = mixPixels<Layout>(colour, uint16_t{3}, first[i], 3);
      });
    } else {
      std::fill(first, first + area.w, colour);
    }
  }
  qvgsUnlockPicture(picture);
  // An empty area is a success even where it does not fit; any other area that does not fit is
  // reported, after unlocking, with no pixel changed.
  return fits || empty || fail(kGraphicsErrorBlitFailed, picture);
}

}  // namespace vostrel
