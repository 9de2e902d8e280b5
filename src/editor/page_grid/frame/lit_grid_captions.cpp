/*
 * Writes the captions beside the command grid's buttons, each in a colour chosen by its button's
 * state. Both public functions run the same loop and differ only in the colour they pass for unlit
 * captions. Positions are read from the current screen's controls at each call, so captions follow
 * buttons that a layout has moved.
 */
#include "editor/page_grid/frame/lit_grid_captions.h"

#include <algorithm>

#include "editor/page_grid/frame/caption_fit.h"
#include "gfx/system/ready_graphics.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int32_t kLitCaptionFont = 1;
constexpr int32_t kLitCaptionGap = 4;
constexpr int32_t kLitCaptionDrop = 18;

void drawGridCaptionsLitOver(int16_t firstId, std::span<const char* const> captions, std::span<const int16_t> litIds,
                             const UiColour& unlitColour) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  const UiColourTable& colours = uiColours();
  for (size_t index = 0; index < captions.size(); ++index) {
    // Captions and buttons are matched by index alone: with firstId 64, captions[3] belongs to
    // control 67.
    const auto id = static_cast<int16_t>(firstId + index);
    const ControlRecord* button = findScreenControl(id);
    // The null test has to come before the look at the first character.
    if (button == nullptr || captions[index] == nullptr || captions[index][0] == '\0') continue;
    const bool lit = std::find(litIds.begin(), litIds.end(), id) != litIds.end();
    // Lit wins over the grey of a place number, and that grey wins over the unlit colour, so place
    // numbers stay grey while a tool removes.
    const uint16_t colour = lit                                   ? colours.colourMidGreen.packed
                            : isPlaceNumberCaption(captions[index]) ? colours.colourGrey.packed
                                                                    : unlitColour.packed;
    // A button at (700, 640) gets its caption's right edge at x 696 and its top at y 658.
    const int32_t right = button->x - kLitCaptionGap;
    const int32_t top = button->y + kLitCaptionDrop;
    drawGridCaption(*graphics, captions[index], kLitCaptionFont, right, top, colour);
  }
}

}  // namespace

void drawLitCommandGridCaptions(int16_t firstId, std::span<const char* const> captions,
                                std::span<const int16_t> litIds) {
  drawGridCaptionsLitOver(firstId, captions, litIds, uiColours().colourWhite);
}

void drawToolCommandGridCaptions(int16_t firstId, std::span<const char* const> captions,
                                 std::span<const int16_t> litIds, bool removing) {
  const UiColourTable& colours = uiColours();
  drawGridCaptionsLitOver(firstId, captions, litIds, removing ? colours.colourOlive : colours.colourWhite);
}

}  // namespace vostrel
