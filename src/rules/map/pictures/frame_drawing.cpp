/*
 * Draws a bevelled frame as four one-pixel lines. drawFrame works out the far edges, has
 * restoreEdge copy the background back for a raised frame, and then hands each side to
 * drawEdgeLine. The copying must come first, since translucent lines mix with whatever is already
 * in the picture.
 */
#include "rules/map/pictures/frame_drawing.h"

#include "gfx/rect_clipping.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel {

namespace {

struct Edge {
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t height;
};

// Copies the part of the edge that lies inside both pictures.
void restoreEdge(GraphicsSystem& graphics, int32_t background, int32_t picture, Edge edge) {
  // Clipping to one picture after the other leaves the part common to both. Source and destination
  // use the same coordinates, so the background must line up with the picture.
  for (const int32_t inside : {background, picture}) {
    int32_t width = 0;
    int32_t height = 0;
    graphics.qvgsGetPictureDims(inside, width, height);
    qvgsClipToRect(0, 0, width, height, edge.x, edge.y, edge.width, edge.height);
  }
  if (edge.width < 1 || edge.height < 1) return;
  graphics.qvgsBlitFast(background, edge.x, edge.y, edge.width, edge.height, picture, edge.x, edge.y);
}

void drawEdgeLine(GraphicsSystem& graphics, int32_t picture, bool raised, bool horizontal, int32_t line, int64_t first,
                  int64_t last) {
  // An empty span is normal: the left edge of a frame two pixels high has no pixel between its
  // corners. The ends are 64-bit so that adding or taking 1 cannot overflow before this test.
  if (first > last) return;
  const int32_t from = saturate32(first);
  const int32_t to = saturate32(last);
  if (horizontal) {
    raised ? graphics.qvgsDrawTranslucentHLine(picture, from, line, to, line)
           : graphics.qvgsDrawHLine(picture, from, line, to, line);
  } else {
    raised ? graphics.qvgsDrawTranslucentVLine(picture, line, from, line, to)
           : graphics.qvgsDrawVLine(picture, line, from, line, to);
  }
}

}  // namespace

void drawFrame(int32_t picture, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t lightColour,
               uint32_t darkColour, bool raised, int32_t backgroundPicture) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || width < 1 || height < 1) return;
  if (!graphics->qvgsEnsurePicture(picture)) return;
  const int32_t right = saturate32(int64_t{x} + width - 1);
  const int32_t bottom = saturate32(int64_t{y} + height - 1);
  const DisplayLock lock(graphics);
  if (raised && backgroundPicture != 0) {
    for (const Edge edge :
         {Edge{x, y, width, 1}, Edge{x, bottom, width, 1}, Edge{x, y, 1, height}, Edge{right, y, 1, height}}) {
      restoreEdge(*graphics, backgroundPicture, picture, edge);
    }
  }
  // The edges share no pixel, so the translucent lines of a raised frame mix each pixel once. The
  // dark edges keep the corners and the whole of a frame one pixel high or wide.
  graphics->qvgsSetPenColor(lightColour);
  // With x 10, y 20, width 5 and height 4, the top covers columns 10 to 13, the left rows 21 to
  // 22, the right rows 20 to 23 and the bottom columns 10 to 13, which is 14 pixels with none
  // drawn twice.
  if (bottom > y) drawEdgeLine(*graphics, picture, raised, true, y, x, int64_t{right} - 1);
  if (right > x) drawEdgeLine(*graphics, picture, raised, false, x, int64_t{y} + 1, int64_t{bottom} - 1);
  graphics->qvgsSetPenColor(darkColour);
  drawEdgeLine(*graphics, picture, raised, false, right, y, bottom);
  drawEdgeLine(*graphics, picture, raised, true, bottom, x, int64_t{right} - 1);
}

}  // namespace vostrel
