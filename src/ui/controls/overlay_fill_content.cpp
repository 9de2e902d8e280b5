/*
 * Packs colours into the numbered parameters of an overlay's content; uiSelectStyle uses the
 * results as the backdrop of plain, black and three-colour styles.
 */
#include "ui/controls/overlay_fill_content.h"

namespace vostrel {

OverlayAttributes plainFill(const QviColour& colour) {
  OverlayAttributes content;
  content.kind = kOverlayFill;
  content.p1 = colour.red;
  content.p2 = colour.green;
  content.p3 = colour.blue;
  return content;
}

OverlayAttributes threeColourFill(const std::array<QviColour, 3>& colours) {
  OverlayAttributes content;
  content.kind = kOverlayGradient;
  content.p1 = 0;  // clear: three colours rather than two
  // The colours follow p1 in threes, so the last one starts at p8.
  content.p2 = colours[0].red;
  content.p3 = colours[0].green;
  content.p4 = colours[0].blue;
  content.p5 = colours[1].red;
  content.p6 = colours[1].green;
  content.p7 = colours[1].blue;
  content.p8 = colours[2].red;
  content.p9 = colours[2].green;
  content.p10 = colours[2].blue;
  return content;
}

}  // namespace vostrel
