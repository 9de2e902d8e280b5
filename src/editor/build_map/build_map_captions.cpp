/*
 * Draws the captions of the build map screen: the command grid's in one call, and two placed by
 * hand from the position of a control. Drawing the whole set also draws the "Transparent" caption,
 * which can be drawn alone when only its lit state changes. Both hand-placed captions go through
 * one helper that clears, marks and draws, while its callers hold the display lock around it.
 * Without a ready graphics system or the control it stands by, a hand-placed caption is skipped.
 */
#include "editor/build_map/build_map_captions.h"

#include <array>
#include <cstdint>

#include "editor/page_grid/command_grid.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int16_t kBuildMapCaptionsFirstId = 64;
constexpr int16_t kTransparentId = 72;
constexpr int16_t kFeatureListControl = -100;
constexpr int32_t kBuildMapCaptionFont = 1;
constexpr int32_t kBuildMapCaptionGap = 4;
constexpr int32_t kBuildMapCaptionDrop = 18;
// The list's caption stands over the list, its right edge with the list's.
constexpr int32_t kListCaptionRise = 16;

constexpr const char* kTransparentCaption = "Transparent";
constexpr const char* kSelectionCaption = "Selection";

// "Transparent" has a look of its own, and the place of 74 holds the list's caption.
constexpr std::array<const char*, kCommandGridButtons> kBuildMapCaptions = {
    "Clear Map",      "Draw Borders", "Reload Map", "Switch Ground", "Overprint Grid",
    "Shade Terrain",  "Color Height", "Draw Selection", nullptr,     "Color Terrain",
    nullptr,          "Go Back",      "Dump Map",   nullptr,         "Dump Full Map",
};

// One caption right-aligned at `right`, after what was there is cleared.
void drawCaptionAt(GraphicsSystem& graphics, const char* caption, int32_t right, int32_t top, const UiColour& colour) {
  const UiColourTable& colours = uiColours();
  int16_t width = 0;
  int16_t height = 0;
  // The text ends at `right`, so its left edge is right - width: a caption 60 wide at 496 clears
  // from 436. The text is drawn without a background, so the clearing is what removes the
  // caption's earlier colour. If measuring fails, the text is still drawn, over whatever is there.
  if (graphics.qvgsMeasureBitmapText(caption, kBuildMapCaptionFont, &width, &height)) {
    graphics.qvgsFillRect(kScreenWorkPicture, colours.colourKey.packed, right - width, top, width, height, 0);
    graphics.qvgsAddDirtyRect(right - width, top, width, height);
  }
  graphics.qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, caption, right, top, colour.packed,
                                  colours.colourBlack.packed, kBuildMapCaptionFont, false, kBitmapAlignRightEdge,
                                  kNoBackground);
}

}  // namespace

void drawBuildMapCaptions(bool transparentLit) {
  drawCommandGridCaptions(kBuildMapCaptionsFirstId, kBuildMapCaptions);
  // This takes and releases its own display lock before the one below is taken.
  drawTransparentCaption(transparentLit);
  GraphicsSystem* graphics = readyGraphicsSystem();
  const ControlRecord* list = findScreenControl(kFeatureListControl);
  if (graphics == nullptr || list == nullptr) return;
  const DisplayLock lock(graphics);
  drawCaptionAt(*graphics, kSelectionCaption, list->x + list->w, list->y - kListCaptionRise, uiColours().colourOlive);
}

void drawTransparentCaption(bool lit) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const ControlRecord* button = findScreenControl(kTransparentId);
  if (graphics == nullptr || button == nullptr) return;
  const DisplayLock lock(graphics);
  const UiColourTable& colours = uiColours();
  drawCaptionAt(*graphics, kTransparentCaption, button->x - kBuildMapCaptionGap, button->y + kBuildMapCaptionDrop,
                lit ? colours.colourGreen : colours.colourOlive);
}

}  // namespace vostrel
