/*
 * Turns one flag per button into a list of lit control ids, counted up from firstId, and leaves
 * the drawing to drawLitCommandGridCaptions.
 */
#include "editor/page_grid/frame/highlighted_captions.h"

#include <vector>

#include "editor/page_grid/frame/lit_grid_captions.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel {

void drawHighlightedCommandCaptions(int16_t firstId, std::span<const char* const> captions,
                                    std::span<const bool> highlighted, bool repaint) {
  std::vector<int16_t> litIds;
  for (size_t index = 0; index < highlighted.size(); ++index) {
    if (highlighted[index]) litIds.push_back(static_cast<int16_t>(firstId + index));
  }
  drawLitCommandGridCaptions(firstId, captions, litIds);
  // Without a graphics system just the redraw request is skipped here.
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (repaint && graphics != nullptr) graphics->qvgsInvalidateScreen(0);
}

}  // namespace vostrel
