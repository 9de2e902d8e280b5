/*
 * Copies rectangles of pixels between pictures, plain, colour-keyed or scaled. The clipped copies
 * and the stretch first ensure that both pictures are there and cut the destination to the drawing
 * area, while the fast copies skip both steps. Clipped and fast copies meet in copyBlock, which
 * checks the bounds, reports refused copies and picks the keyed or plain pixel loop. Empty areas
 * succeed without copying anything.
 */
#include "gfx/drawing/pixels/surface_copies.h"
#include "gfx/rect_clipping.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

namespace {

// How the copies name themselves to the draw-error trace.
constexpr int32_t kBlitCallSite = 3;
constexpr int32_t kTransCallSite = 4;
constexpr int32_t kBlitFastCallSite = 5;
constexpr int32_t kTransFastCallSite = 6;

}  // namespace

bool GraphicsSystem::qvgsBlit(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination,
                              int32_t dx, int32_t dy) {
  return clippedCopy(source, sx, sy, w, h, destination, dx, dy, false);
}

bool GraphicsSystem::qvgsTrans(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination,
                               int32_t dx, int32_t dy) {
  return clippedCopy(source, sx, sy, w, h, destination, dx, dy, true);
}

// The caller must keep the area inside both pictures. One that hangs over an edge is refused as a
// whole by copyBlock, not cropped, and the clip rectangle has no effect.
bool GraphicsSystem::qvgsBlitFast(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination,
                                  int32_t dx, int32_t dy) {
  return fastCopy(source, sx, sy, w, h, destination, dx, dy, false);
}

bool GraphicsSystem::qvgsTransFast(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination,
                                   int32_t dx, int32_t dy) {
  return fastCopy(source, sx, sy, w, h, destination, dx, dy, true);
}

// A width of 0 or less turns the clip rectangle off. The values are stored unchecked and apply to
// later clipped and stretched copies.
bool GraphicsSystem::qvgsSetClipRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  drawing.clipRect = {x, y, w, h};
  return true;
}

// The coordinates are cut in place. The screen bounds apply only to the back buffer, the clip
// rectangle to whichever picture is the destination, so a back buffer copy can be cut by both.
void GraphicsSystem::clipToDrawingArea(int32_t picture, int32_t& x, int32_t& y, int32_t& w, int32_t& h, int32_t& sx,
                                       int32_t& sy) const {
  if (picture == kBackBufferPicture) qvgsClipBlitToRect(0, 0, screenWidth, screenHeight, x, y, w, h, sx, sy);
  const PixelRect& clip = drawing.clipRect;
  if (clip.w > 0) qvgsClipBlitToRect(clip.x, clip.y, clip.w, clip.h, x, y, w, h, sx, sy);
}

bool GraphicsSystem::clippedCopy(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination,
                                 int32_t dx, int32_t dy, bool keyed) {
  if (!qvgsEnsurePicture(source) || !qvgsEnsurePicture(destination)) return false;
  touchPicture(source);
  touchPicture(destination);
  // An 8-bit source leaves here before any clipping, with its coordinates as given. The keyed flag
  // is not passed on, so qvgsBlit and qvgsTrans make the same call for it.
  if (isEightBitPicture(source)) return qvgsDraw8BitPicture(source, sx, sy, w, h, destination, dx, dy, 4, -1, 0, 1);
  clipToDrawingArea(destination, dx, dy, w, h, sx, sy);
  // This test has to follow the clipping, which can leave nothing of an area that was not empty
  // before. Such a copy counts as done.
  if (w <= 0 || h <= 0) return true;
  return copyBlock(source, sx, sy, w, h, destination, dx, dy, keyed, keyed ? kTransCallSite : kBlitCallSite);
}

bool GraphicsSystem::fastCopy(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination,
                              int32_t dx, int32_t dy, bool keyed) {
  touchPicture(source);
  touchPicture(destination);
  if (w <= 0 || h <= 0) return true;
  return copyBlock(source, sx, sy, w, h, destination, dx, dy, keyed, keyed ? kTransFastCallSite : kBlitFastCallSite);
}

// The copy engine under the blits. A keyed copy uses the source surface's own
// key; a surface without one copies every pixel. A refused copy is reported
// to the draw-error trace.
bool GraphicsSystem::copyBlock(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination,
                               int32_t dx, int32_t dy, bool keyed, int32_t callSite) {
  const PixelView from = pictureView(source);
  const PixelView to = pictureView(destination);
  // Both areas are tested before the first pixel is written, so a refused copy leaves the
  // destination as it was. The slot lookup below has no check of its own and depends on this test
  // coming first.
  if (!viewHolds(from, sx, sy, w, h) || !viewHolds(to, dx, dy, w, h)) {
    qvgsTraceDrawError(callSite, kGraphicsErrorBlitFailed, {source, sx, sy, w, h, destination, dx, dy});
    return fail(kGraphicsErrorBlitFailed, destination);
  }
  const PictureSurface& surface = *pictureSlots[static_cast<size_t>(source)].surface;
  if (keyed && surface.colourKeyed) {
    copyKeyedPixelBlock(from, sx, sy, to, dx, dy, w, h, surface.colourKey);
  } else {
    copyPixelBlock(from, sx, sy, to, dx, dy, w, h);
  }
  return true;
}

// Scales the source area to the full destination rectangle but writes only the part that clipping
// leaves. Unlike clippedCopy it has no branch for 8-bit sources and uses no colour key.
bool GraphicsSystem::qvgsStretchBlit(int32_t source, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                                     int32_t destination, int32_t dx, int32_t dy, int32_t dw, int32_t dh) {
  if (!qvgsEnsurePicture(source) || !qvgsEnsurePicture(destination)) return false;
  touchPicture(source);
  touchPicture(destination);
  // The whole scaled copy is cropped to what the clipping leaves of it, so
  // that the visible part sits where it would without clipping.
  PixelRect visible{dx, dy, dw, dh};
  // Clipping shifts a source corner one pixel per pixel cut, which is wrong for a scaled copy, so
  // that shift goes into these two and is dropped.
  int32_t unusedX = 0;
  int32_t unusedY = 0;
  clipToDrawingArea(destination, visible.x, visible.y, visible.w, visible.h, unusedX, unusedY);
  if (sw <= 0 || sh <= 0 || visible.w <= 0 || visible.h <= 0) return true;
  const PixelView from = pictureView(source);
  const PixelView to = pictureView(destination);
  // For the destination only the visible part has to fit, since the full rectangle may reach past
  // the edges.
  if (!viewHolds(from, sx, sy, sw, sh) || !viewHolds(to, visible.x, visible.y, visible.w, visible.h)) {
    return fail(kGraphicsErrorBlitFailed, destination);
  }
  // Both rectangles are passed on. If 10 columns are stretched to 20 and 5 are cut off at the
  // left, 15 are written, still at twice the size.
  stretchPixelBlock(from, {sx, sy, sw, sh}, to, {dx, dy, dw, dh}, visible);
  return true;
}

}  // namespace vostrel
