/*
 * Turns the frame's dirty areas into drawing. One pass walks the overlays from the top down and
 * notes on each slot which parts it must draw, stopping where an overlay hides all beneath it. A
 * second pass goes from the bottom up and draws those parts, so higher overlays land on lower
 * ones. A fading overlay is first drawn into its own surface and put onto the back buffer from
 * there.
 */
#include <vector>

#include "gfx/animation/animation_frames.h"
#include "gfx/drawing/pixels/surface_copies.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

namespace {

// A part of a transparent picture overlay that is never drawn, and the
// layout's full width and height, which stand for the screen's there.
constexpr PixelRect kSkippedTransparentPart{1, 1, 818, 624};
constexpr int32_t kLayoutWidth = 1024;
constexpr int32_t kLayoutHeight = 768;

bool sameRect(const PixelRect& a, const PixelRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// How far a shrinking or growing overlay is inset on each side, in sixteenths of half its size.
int32_t fadeInsetSteps(const OverlaySlot& slot) {
  // fadeStep counts upward in both modes, so growing runs the inset backwards: at step 4 a
  // shrinking overlay gives 4 and a growing one 12.
  return slot.fadeMode == kFadeShrink ? slot.fadeStep : kFadeSteps - slot.fadeStep;
}

}  // namespace

void GraphicsSystem::qvgsComposeOverlays() {
  DirtyList& dirty = presentation.dirty;
  const PixelRect screen{0, 0, screenWidth, screenHeight};
  const DirtyRect& first = dirty.dirtyRects[0];
  if (dirty.dirtyCount > 0 && first.x <= 0 && first.y <= 0 && first.w >= screenWidth && first.h >= screenHeight) {
    dirty.fullRepaint = 1;
  }
  if (dirty.fullRepaint) {
    dirty.dirtyRects[0] = screen;
    dirty.dirtyCount = 1;
  }
  OverlayTable& table = presentation.overlays;
  for (int32_t k = 0; k < dirty.dirtyCount; ++k) {
    const PixelRect& area = dirty.dirtyRects[static_cast<size_t>(k)];
    // The break ends the walk for this area only. The next area starts at the top again, because
    // an overlay may hide one area and not another.
    for (OverlaySlot* slot = table.zListTail; slot != nullptr; slot = slot->zPrev) {
      if (slot->shown && qvgsMarkOverlayPart(table, *slot, area)) break;
    }
  }
  for (OverlaySlot* slot = table.zListHead; slot != nullptr; slot = slot->zNext) {
    // Drawing waits until all areas are marked, because a late area can still turn parts into a
    // whole redraw.
    if (slot->shown && slot->needsRedraw) drawOverlay(*slot);
  }
}

void GraphicsSystem::drawOverlay(OverlaySlot& slot) {
  if (slot.redrawWhole) {
    slot.partCount = 1;
    setOverlayPart(slot, 0, {0, 0, slot.w, slot.h});
  }
  const bool fading = slot.fadeMode != kFadeNone && slot.fadeSurface != nullptr;
  const int32_t scratch = getPictureCount() - 1;
  if (fading) {
    qvgsBindScratchPicture(slot.w, slot.h, slot.savedTransparent != 0, slot.fadeSurface);
    // The surface may still hold the last step's picture, so pixels that a keyed overlay leaves
    // undrawn are reset to one plain colour.
    if (slot.savedTransparent) qvgsFillRectRgb(scratch, 0, 0, slot.w, slot.h, 255, 0, 255);
  }
  const int32_t destination = fading ? scratch : kBackBufferPicture;
  for (int32_t part = 0; part < slot.partCount; ++part) {
    drawOverlayPart(slot, part, destination, fading ? 0 : slot.x, fading ? 0 : slot.y);
    if (fading) drawFadeSurface(slot);
  }
  slot.partCount = 0;
  slot.redrawWhole = 0;
  slot.needsRedraw = 0;
}

void GraphicsSystem::drawOverlayPart(OverlaySlot& slot, int32_t part, int32_t destination, int32_t originX,
                                     int32_t originY) {
  const OverlayAttributes& drawn = slot.attributes;
  PixelRect area = overlayPart(slot, part);
  // Captures area by reference, so text drawn after the picture case is clipped to the size as
  // changed there.
  const auto clipToPart = [&] { qvgsSetClipRect(originX + area.x, originY + area.y, area.w, area.h); };
  switch (drawn.kind) {
    case kOverlayFill:
      qvgsFillRectRgb(destination, originX + area.x, originY + area.y, area.w, area.h, static_cast<uint8_t>(drawn.p1),
                      static_cast<uint8_t>(drawn.p2), static_cast<uint8_t>(drawn.p3));
      break;
    case kOverlayPicture:
      if (!slot.transparent) {
        qvgsBlit(drawn.p1, drawn.p2 + area.x, drawn.p3 + area.y, area.w, area.h, destination, originX + area.x,
                 originY + area.y);
        break;
      }
      // This break leaves the switch only, so the overlay's text is still drawn for the part.
      if (sameRect(area, kSkippedTransparentPart)) break;
      // Width and height are judged separately: on a screen 1280 wide, a part 1024 wide becomes
      // 1280 wide whatever its height.
      if (area.w == kLayoutWidth) area.w = screenWidth;
      if (area.h == kLayoutHeight) area.h = screenHeight;
      setOverlayPart(slot, part, area);
      qvgsTrans(drawn.p1, drawn.p2 + area.x, drawn.p3 + area.y, area.w, area.h, destination, originX + area.x,
                originY + area.y);
      break;
    case kOverlayAnimation:
      clipToPart();
      // The frame is placed by the overlay's corner whatever part is dirty, so the clip alone
      // confines it to the part.
      qvgsDrawAnimationFrame(drawn.p1, destination, originX, originY, 0, slot.animFrame, kCurrentAnimationTime);
      qvgsSetClipRect(0, 0, 0, 0);
      break;
    case kOverlayDrawing:
      if (drawn.drawFunction != nullptr) {
        drawn.drawFunction(destination, originX, originY, area.x, area.y, area.w, area.h, drawn.p2, *this);
      }
      break;
    case kOverlayGradient: {
      const auto channel = [](int32_t value) { return static_cast<uint8_t>(value); };
      clipToPart();
      // Just the low byte counts: 1 selects two colours, while 256 has a low byte of 0 and selects
      // three. Both calls get the overlay's full size, so the shades do not shift with the part
      // being redrawn.
      if (drawn.p1 & 0xFF) {
        qvgsGradientRect(destination, originX, originY, slot.w, slot.h, channel(drawn.p2), channel(drawn.p3),
                         channel(drawn.p4), channel(drawn.p5), channel(drawn.p6), channel(drawn.p7));
      } else {
        qvgsGradientRectSplit(destination, originX, originY, slot.w, slot.h, channel(drawn.p2), channel(drawn.p3),
                              channel(drawn.p4), channel(drawn.p5), channel(drawn.p6), channel(drawn.p7),
                              channel(drawn.p8), channel(drawn.p9), channel(drawn.p10));
      }
      qvgsSetClipRect(0, 0, 0, 0);
      break;
    }
    default:
      break;
  }
  if (!drawn.text.empty()) {
    clipToPart();
    qvgsDrawText(drawn.font, destination, originX + drawn.textDx, originY + drawn.textDy, drawn.text.c_str(),
                 drawn.textAlignment, drawn.textStyle);
    qvgsSetClipRect(0, 0, 0, 0);
  }
}

// The overlay drawn into its fade surface goes over picture 0: dissolving at
// the fade's level, or scaled about its centre.
void GraphicsSystem::drawFadeSurface(const OverlaySlot& slot) {
  const int32_t scratch = getPictureCount() - 1;
  const bool keyed = slot.savedTransparent != 0;
  if (slot.fadeMode == kFadeDissolveOut || slot.fadeMode == kFadeDissolveIn) {
    // Fading in runs the same scale backwards: step 4 gives level 4 on the way out and 12 on the
    // way in.
    const int32_t level = slot.fadeMode == kFadeDissolveOut ? slot.fadeStep : kFadeSteps - slot.fadeStep;
    qvgsBlendBlit(scratch, 0, 0, slot.w, slot.h, kBackBufferPicture, slot.x, slot.y, keyed ? 1 : 0, level);
    return;
  }
  const int32_t steps = fadeInsetSteps(slot);
  // Width 200 at 4 steps gives 100 * 4 / 16 = 25 on each side and leaves 150. At 16 steps an even
  // width leaves 0 and an odd one 1.
  const int32_t insetX = slot.w / 2 * steps / kFadeSteps;
  const int32_t insetY = slot.h / 2 * steps / kFadeSteps;
  const PixelRect scaled{insetX, insetY, slot.w - 2 * insetX, slot.h - 2 * insetY};
  const PixelRect target{saturate32(int64_t{slot.x} + scaled.x), saturate32(int64_t{slot.y} + scaled.y), scaled.w,
                         scaled.h};
  const PixelRect onScreen = rectIntersection(target, {0, 0, screenWidth, screenHeight});
  PictureSurface* back = backBufferSurface.get();
  // An overlay shrunk to nothing or wholly off the screen ends here, before a buffer is sized from
  // it.
  if (rectIsEmpty(onScreen) || back == nullptr) return;
  // Scaled into a buffer of its own first, so that the key can be honoured.
  std::vector<uint16_t> pixels(static_cast<size_t>(scaled.w) * static_cast<size_t>(scaled.h));
  const PixelView shrunk{pixels.data(), scaled.w, scaled.w, scaled.h};
  const PixelRect whole{0, 0, scaled.w, scaled.h};
  stretchPixelBlock(surfacePixels(*slot.fadeSurface), {0, 0, slot.w, slot.h}, shrunk, whole, whole);
  // Skips what the screen edge cuts off: a target at x -20 is clipped to 0, so reading starts at
  // column 20.
  const int32_t fromX = onScreen.x - target.x;
  const int32_t fromY = onScreen.y - target.y;
  const PixelView to = surfacePixels(*back);
  if (keyed) {
    copyKeyedPixelBlock(shrunk, fromX, fromY, to, onScreen.x, onScreen.y, onScreen.w, onScreen.h, colourKeyPixel);
  } else {
    copyPixelBlock(shrunk, fromX, fromY, to, onScreen.x, onScreen.y, onScreen.w, onScreen.h);
  }
}

}  // namespace vostrel
