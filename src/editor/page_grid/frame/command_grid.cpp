/*
 * Draws the captions of a page's command grid, pairing caption n with the control whose id is
 * firstId + n, and greys those made of digits only.
 */
#include "editor/page_grid/frame/command_grid.h"

#include "editor/page_grid/frame/caption_fit.h"
#include "gfx/system/ready_graphics.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int32_t kCommandCaptionFont = 1;
constexpr int32_t kCaptionGap = 4;
constexpr int32_t kCaptionDrop = 18;

}  // namespace

void drawCommandGridCaptions(int16_t firstId, std::span<const char* const> captions) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // Held across the whole loop, as drawGridCaption expects the lock to be taken already.
  const DisplayLock lock(graphics);
  const UiColourTable& colours = uiColours();
  for (size_t index = 0; index < captions.size(); ++index) {
    const ControlRecord* button = findScreenControl(static_cast<int16_t>(firstId + index));
    if (button == nullptr || captions[index] == nullptr || captions[index][0] == '\0') continue;
    // A button at 378, 627 gets a caption ending at x 374 with its top at y 645.
    const int32_t right = button->x - kCaptionGap;
    const int32_t top = button->y + kCaptionDrop;
    drawGridCaption(*graphics, captions[index], kCommandCaptionFont, right, top,
                    isPlaceNumberCaption(captions[index]) ? colours.colourGrey.packed : colours.colourOlive.packed);
  }
}

}  // namespace vostrel
