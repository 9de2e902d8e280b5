/*
 * Animates the software cursor and keeps it on the screen by saving the pixels beneath it, drawing
 * it and putting those pixels back. For each frame qvgsServiceCursor draws into the back buffer,
 * and qvgsCursorRepairBuffer then removes the cursor there. Between frames qvgsForceServiceCursor
 * moves it on the primary surface, using screenSave to erase it. Both services detect what
 * changed, update shape and frame, copy pixels, and store the new state last, since detection
 * compares against that stored state.
 */
#include <algorithm>

#include "gfx/drawing/pixels/surface_copies.h"
#include "gfx/presentation/draw_error_trace.h"
#include "gfx/presentation/frames/frame_time.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

namespace {

int32_t rectWidth(const PictureRect& rect) { return rect.right - rect.left; }
int32_t rectHeight(const PictureRect& rect) { return rect.bottom - rect.top; }
// Placement can yield a negative width or height for a cursor off the left or top, so the test is
// for more than 0.
bool holdsPixels(const PictureRect& rect) { return rectWidth(rect) > 0 && rectHeight(rect) > 0; }
PixelRect toPixelRect(const PictureRect& rect) { return {rect.left, rect.top, rectWidth(rect), rectHeight(rect)}; }
bool sameCursorRect(const PictureRect& a, const PictureRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

// What changed since the cursor was last serviced.
struct GraphicsSystem::CursorChange {
  int32_t x = 0;  // the pointer in client coordinates
  int32_t y = 0;
  bool moved = false;
  bool shapeChanged = false;
  bool frameDue = false;
  bool becameHidden = false;
  bool becameVisible = false;
  bool staysHidden = false;
  int32_t shape = -1;  // the shape in use
};

// Compares the live pointer and the requests with the state stored by the last service, and
// changes nothing itself. That lets cursorHasChangeToShow ask the same question without using up
// the change.
GraphicsSystem::CursorChange GraphicsSystem::detectCursorChange(int32_t now) const {
  CursorChange change;
  change.x = cursor.posX;
  change.y = cursor.posY;
  platform::ScreenPoint pointer;
  // Without a window or a readable pointer the stored position stands, and the cursor counts as
  // not moved.
  if (window != nullptr && window->pointerPosition(pointer)) {
    change.x = saturate32(int64_t{pointer.x} - clientOriginX);
    change.y = saturate32(int64_t{pointer.y} - clientOriginY);
  }
  change.moved = change.x != cursor.posX || change.y != cursor.posY;
  change.shapeChanged = cursor.requestedShape != cursor.currentShape;
  // A new shape makes a frame due at once, whatever the timer says, so that its first frame gets
  // loaded.
  change.frameDue =
      change.shapeChanged || (cursor.nextFrameChange != kNoFrameChange && !timeBefore(now, cursor.nextFrameChange));
  change.becameHidden = cursor.wasVisible && !cursor.visible;
  change.becameVisible = cursor.visible && !cursor.wasVisible;
  change.staysHidden = !cursor.wasVisible && !cursor.visible;
  change.shape = change.shapeChanged ? cursor.requestedShape : cursor.currentShape;
  return change;
}

bool GraphicsSystem::cursorIsShown() const {
  // A cursor that was just hidden still counts through wasVisible, because one more service is
  // needed to take it off the screen.
  const bool seen = cursor.visible || cursor.wasVisible;
  return cursor.cursorOn && (cursor.requestedShape > 0 || cursor.currentShape > 0) && seen;
}

bool GraphicsSystem::cursorHasChangeToShow(int32_t now) const {
  if (!cursorIsShown()) return false;
  const CursorChange change = detectCursorChange(now);
  return change.moved || change.shapeChanged || change.frameDue || change.becameHidden || change.becameVisible;
}

// Brings picture, hot spot, size and frame up to date, then places the result. A shape outside the
// definitions leaves the previous picture and frame in place. The new pointer position goes only
// into the placement; finishCursorService stores it.
CursorPlacement GraphicsSystem::updateCursorShape(const CursorChange& change, int32_t now) {
  const bool known = change.shape >= 0 && change.shape < static_cast<int32_t>(definitions.cursorDefs.size());
  if (known) {
    const CursorDefinition& shape = definitions.cursorDefs[static_cast<size_t>(change.shape)];
    if (change.shapeChanged) {
      cursor.cursorPicture = shape.picture;
      cursor.hotX = shape.hotSpotX;
      cursor.hotY = shape.hotSpotY;
      cursor.shapeWidth = shape.frameWidth;
      cursor.shapeHeight = shape.frameHeight;
    }
    const int32_t frames = std::clamp(shape.frameCount, 0, kMaxDefinitionFrames);
    if (change.frameDue && frames > 0) {
      // With 3 frames the index runs 0, 1, 2, 0; a new shape starts at 0 rather than going on from
      // the old shape's index.
      cursor.frameIndex = change.shapeChanged ? 0 : (cursor.frameIndex + 1) % frames;
      const PictureFrame& frame = shape.frames[static_cast<size_t>(cursor.frameIndex)];
      // A duration below 1 holds the frame until the shape changes.
      cursor.nextFrameChange = frame.duration < 1 ? kNoFrameChange : timeAfter(now, frame.duration);
      cursor.frameX = frame.x;
      cursor.frameY = frame.y;
    }
  }
  return placeCursor(cursor, change.x, change.y, screenWidth, screenHeight);
}

// Must come after the copies. When a copy fails the services return before this call, so a move, a
// new shape or a change of visibility is still pending next time.
void GraphicsSystem::finishCursorService(const CursorChange& change) {
  cursor.wasVisible = cursor.visible;
  cursor.currentShape = cursor.requestedShape;
  cursor.posX = change.x;
  cursor.posY = change.y;
}

// An area of nothing copies nothing and succeeds. A copy that does not fit
// both surfaces is reported and fails with 5024.
bool GraphicsSystem::cursorCopy(PictureSurface* from, int32_t sx, int32_t sy, int32_t w, int32_t h, PictureSurface* to,
                                int32_t dx, int32_t dy, bool keyed, int32_t callSite) {
  if (w <= 0 || h <= 0) return true;
  if (from == nullptr || to == nullptr || !surfaceHolds(*from, sx, sy, w, h) || !surfaceHolds(*to, dx, dy, w, h)) {
    qvgsTraceDrawError(callSite, kGraphicsErrorBlitFailed, {sx, sy, w, h, dx, dy});
    return fail(kGraphicsErrorBlitFailed, -1);
  }
  const PixelView source = surfacePixels(*from);
  // A keyed request on a surface without a colour key falls back to a plain copy of every pixel.
  if (keyed && from->colourKeyed) {
    copyKeyedPixelBlock(source, sx, sy, surfacePixels(*to), dx, dy, w, h, from->colourKey);
  } else {
    copyPixelBlock(source, sx, sy, surfacePixels(*to), dx, dy, w, h);
  }
  return true;
}

bool GraphicsSystem::qvgsServiceCursor(int32_t now) {
  // Either shape being above 0 is enough, so a switch down to shape 0 still gets one service
  // before the cursor goes idle.
  if (!cursor.cursorOn || (cursor.requestedShape <= 0 && cursor.currentShape <= 0)) return false;
  const CursorChange change = detectCursorChange(now);
  const CursorPlacement placement = updateCursorShape(change, now);
  // The old rectangle is kept before it is overwritten, since the place the cursor left has to be
  // shown again too.
  cursor.previousBufferRect = cursor.bufferRect;
  cursor.bufferRect = placement.rect;
  cursor.screenRect = placement.rect;
  // A cursor that stays hidden saves nothing below, so the repair must not put back pixels left in
  // bufferSave from an earlier frame.
  cursor.backgroundSaved = change.staysHidden ? 0 : 1;
  const PictureRect& rect = placement.rect;
  if (holdsPixels(rect)) {
    const int32_t w = rectWidth(rect);
    const int32_t h = rectHeight(rect);
    PictureSurface* back = backBufferSurface.get();
    // The background has to be saved before the cursor is drawn over it; otherwise the repair
    // would put the cursor back instead of removing it.
    if (!change.staysHidden &&
        !cursorCopy(back, rect.left, rect.top, w, h, cursor.bufferSave.get(), 0, 0, false, kTraceFrameSave)) {
      return false;
    }
    if (cursor.visible && !cursorCopy(qvgsGetPictureSurface(cursor.cursorPicture), placement.sourceX, placement.sourceY,
                                      w, h, back, rect.left, rect.top, true, kTraceFrameDraw)) {
      return false;
    }
  }
  const PictureRect& previous = cursor.previousBufferRect;
  const bool redrawn = change.moved || change.shapeChanged || change.frameDue;
  // The old place is marked only when the cursor was redrawn. If it was just hidden or shown on
  // the spot, the current rectangle below covers the same area.
  if (redrawn && rectWidth(previous) != 0 && rectHeight(previous) != 0) {
    qvgsAddDirtyRect(previous.left, previous.top, rectWidth(previous), rectHeight(previous));
  }
  // A cursor that stands still as the screen shows it adds nothing, so that a
  // frame in which nothing changed is not shown again. One drawn on the front
  // buffer between frames is shown once more from the back buffer.
  if (redrawn || change.becameHidden || change.becameVisible || cursor.drawnOnScreen != 0 ||
      !sameCursorRect(rect, previous)) {
    qvgsAddDirtyRect(rect.left, rect.top, rectWidth(rect), rectHeight(rect));
  }
  cursor.drawnOnScreen = 0;
  finishCursorService(change);
  return true;
}

// Takes the cursor out of the back buffer after qvgsServiceCursor has drawn it. The same
// background also goes to screenSave, so that qvgsForceServiceCursor can erase this cursor from
// the primary surface later.
bool GraphicsSystem::qvgsCursorRepairBuffer() {
  const PictureRect& rect = cursor.bufferRect;
  if (!cursor.cursorOn || rect.right < 1 || rect.left < 0 || rect.bottom < 1 || rect.top < 0) return false;
  if (cursor.backgroundSaved) {
    const int32_t w = rectWidth(rect);
    const int32_t h = rectHeight(rect);
    PictureSurface* saved = cursor.bufferSave.get();
    if (!cursorCopy(saved, 0, 0, w, h, backBufferSurface.get(), rect.left, rect.top, false, kTraceRepairBack) ||
        !cursorCopy(saved, 0, 0, w, h, cursor.screenSave.get(), 0, 0, false, kTraceRepairScreenSave)) {
      return false;
    }
  }
  cursor.backgroundSaved = 1;
  return true;
}

// Returns true only when a change was serviced. If nothing changed, or no shape is in use, it
// returns before touching any surface or state.
bool GraphicsSystem::qvgsForceServiceCursor(int32_t now) {
  if (!cursor.cursorOn) return false;
  const CursorChange change = detectCursorChange(now);
  const bool changed =
      change.moved || change.shapeChanged || change.frameDue || change.becameHidden || change.becameVisible;
  if (!changed || change.shape < 0) return false;
  const CursorPlacement placement = updateCursorShape(change, now);
  cursor.previousScreenRect = cursor.screenRect;
  cursor.screenRect = placement.rect;
  const PictureRect& rect = placement.rect;
  if (holdsPixels(rect) && !change.staysHidden) {
    PictureSurface* front = primarySurface.get();
    PictureSurface* saved = cursor.screenSave.get();
    const PictureRect& previous = cursor.previousScreenRect;
    const int32_t w = rectWidth(rect);
    const int32_t h = rectHeight(rect);
    // A cursor that only now became visible has no image on the screen to erase, and restoring
    // screenSave would paint old pixels over the picture.
    if (!change.becameVisible) {
      if (!cursorCopy(saved, 0, 0, rectWidth(previous), rectHeight(previous), front, previous.left, previous.top, false,
                      kTraceBetweenFramesErase)) {
        return false;
      }
      markUpload(toPixelRect(previous));
    }
    // This save comes after the erase and before the draw. The old and new rectangles can overlap,
    // and saving earlier would keep part of the old cursor as background.
    if (!cursorCopy(front, rect.left, rect.top, w, h, saved, 0, 0, false, kTraceBetweenFramesSave)) return false;
    // A cursor that just became hidden is erased above but not drawn again.
    if (!change.becameHidden) {
      if (!cursorCopy(qvgsGetPictureSurface(cursor.cursorPicture), placement.sourceX, placement.sourceY, w, h, front,
                      rect.left, rect.top, true, kTraceBetweenFramesDraw)) {
        return false;
      }
      markUpload(toPixelRect(rect));
    }
  }
  finishCursorService(change);
  // The next qvgsServiceCursor takes bufferRect as the previous place, so it must name where the
  // cursor now stands on the screen.
  cursor.bufferRect = cursor.screenRect;
  // The state stored above makes the next frame see no change, so this flag is what gets the
  // cursor's area marked dirty there.
  cursor.drawnOnScreen = 1;
  return true;
}

}  // namespace vostrel
