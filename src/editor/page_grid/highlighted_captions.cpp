/*
 * Draws the command grid's captions in two passes: the plain ones through drawCommandGridCaptions,
 * then the highlighted ones in green straight onto the work picture. Each highlighted caption is
 * taken out of the first pass, so it is drawn once.
 */
#include "editor/page_grid/highlighted_captions.h"

#include <vector>

#include "editor/page_grid/command_grid.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int32_t kHighlightedCaptionFont = 1;
constexpr int32_t kHighlightedCaptionGap = 4;
constexpr int32_t kHighlightedCaptionDrop = 18;

// The flags may be fewer than the captions; a caption past their end counts as plain.
bool isHighlightedCaption(std::span<const bool> highlighted, size_t index) {
  return index < highlighted.size() && highlighted[index];
}

}  // namespace

void drawHighlightedCommandCaptions(int16_t firstId, std::span<const char* const> captions,
                                    std::span<const bool> highlighted, bool repaint) {
  // The plain ones as every page draws them; the highlighted ones over them
  // in their own colour, glyph for glyph in the same place.
  std::vector<const char*> plain(captions.begin(), captions.end());
  // Entries are blanked rather than erased, since the index of a caption decides which button it
  // belongs to.
  for (size_t index = 0; index < plain.size(); ++index) {
    if (isHighlightedCaption(highlighted, index)) plain[index] = nullptr;
  }
  // This pass runs before the display lock below is taken, so that lock covers just the green
  // captions and the redraw request.
  drawCommandGridCaptions(firstId, plain);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  // Packed at each call because the bits of a 16-bit colour lie differently in the 555 and 565
  // pixel formats.
  const uint16_t green = packColour(graphics->qvgsIsRgb555(), 0, 192, 0);
  for (size_t index = 0; index < captions.size(); ++index) {
    if (!isHighlightedCaption(highlighted, index) || captions[index] == nullptr) continue;
    const ControlRecord* button = findScreenControl(static_cast<int16_t>(firstId + index));
    if (button == nullptr) continue;
    // The caption ends 4 pixels left of the button and starts 18 below its top: for a button at
    // (700, 640) that is (696, 658).
    graphics->qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, captions[index],
                                     button->x - kHighlightedCaptionGap, button->y + kHighlightedCaptionDrop, green,
                                     uiColours().colourBlack.packed, kHighlightedCaptionFont, false,
                                     kBitmapAlignRightEdge, kNoBackground);
  }
  if (repaint) graphics->qvgsInvalidateScreen(0);
}

}  // namespace vostrel
