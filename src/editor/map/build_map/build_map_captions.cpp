/*
 * Draws the build map page's captions into the screen work picture, beside the controls of the
 * screen that is open. Positions come from the control records, so the page must be laid out and
 * opened first. Layer switches are read at the moment of drawing, while the blending state is
 * handed in by the caller. The full drawing and the single redraw of "Transparent" share one
 * routine that clears the old text and writes the new.
 */
#include "editor/map/build_map/build_map_captions.h"

#include <array>
#include <cstdint>

#include "editor/map/map_editing/map_edit_layers.h"
#include "editor/page_grid/frame/caption_fit.h"
#include "editor/page_grid/frame/command_grid.h"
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
// The list's caption stands where place 74's would, left of the list, its
// letters' foot level with the list's text.
constexpr int32_t kListCaptionDrop = 8;

constexpr const char* kTransparentCaption = "Transparent";
constexpr const char* kSelectionCaption = "Selection";

// In id order from 64. The null entries are places 74 and 77, which get no button caption.
constexpr std::array<const char*, kCommandGridButtons> kBuildMapCaptions = {
    "Clear Map",    "Draw Borders",   "Reload Map",        "Switch Ground", "Overprint Grid", "Shade Terrain",
    "Color Height", "Draw Selection", kTransparentCaption, "Color Terrain", nullptr,          "Go Back",
    "Dump Map",     nullptr,          "Dump Full Map",
};

// Some captions are lit while a layer of the map editing page is on, so
// that the designer sees which features the map shows.
bool isCaptionLit(int16_t id, bool transparentLit) {
  // The first four ids borrow the map editing page's layer switches, which have nothing to do with
  // what those buttons do here.
  switch (id) {
    case 64: return isMapEditLayerOn(kMinorRoadsLayer);
    case 65: return isMapEditLayerOn(kMajorRoadsLayer);
    case 66: return isMapEditLayerOn(kRailwaysLayer);
    case 67: return isMapEditLayerOn(kRiversLayer);
    case kTransparentId: return transparentLit;
    default: return false;
  }
}

const UiColour& captionColour(bool lit) {
  const UiColourTable& colours = uiColours();
  return lit ? colours.colourGreen : colours.colourOlive;
}

// One caption right-aligned at `right`, after what was there is cleared.
void drawCaptionAt(GraphicsSystem& graphics, const char* caption, int32_t right, int32_t top, const UiColour& colour) {
  const UiColourTable& colours = uiColours();
  // The same font must serve for measuring and drawing, or the cleared area would not match the
  // letters.
  const int32_t font = fittingCaptionFont(graphics, caption, kBuildMapCaptionFont, right, top);
  int16_t width = 0;
  int16_t height = 0;
  // If measuring fails, the caption is still drawn, but nothing is cleared or marked dirty here.
  if (graphics.qvgsMeasureBitmapText(caption, font, &width, &height)) {
    // The area reaches leftwards from the right edge: with right at 196 and a width of 60 it
    // starts at 136. Clearing is needed because the text is drawn without a background.
    graphics.qvgsFillRect(kScreenWorkPicture, colours.colourKey.packed, right - width, top, width, height, 0);
    graphics.qvgsAddDirtyRect(right - width, top, width, height);
  }
  graphics.qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, caption, right, top, colour.packed,
                                  colours.colourBlack.packed, font, false, kBitmapAlignRightEdge, kNoBackground);
}

}  // namespace

void drawBuildMapCaptions(bool transparentLit) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // One lock covers the whole set, including "Selection".
  const DisplayLock lock(graphics);
  for (size_t index = 0; index < kBuildMapCaptions.size(); ++index) {
    const auto id = static_cast<int16_t>(kBuildMapCaptionsFirstId + index);
    const ControlRecord* button = findScreenControl(id);
    // Controls absent from the open screen are skipped, so the call does no harm to the order of
    // the others.
    if (button == nullptr || kBuildMapCaptions[index] == nullptr) continue;
    drawCaptionAt(*graphics, kBuildMapCaptions[index], button->x - kBuildMapCaptionGap,
                  button->y + kBuildMapCaptionDrop, captionColour(isCaptionLit(id, transparentLit)));
  }
  // The list is no grid button, so its caption is placed from its own record with a smaller drop.
  if (const ControlRecord* list = findScreenControl(kFeatureListControl)) {
    drawCaptionAt(*graphics, kSelectionCaption, list->x - kBuildMapCaptionGap, list->y + kListCaptionDrop,
                  captionColour(isMapEditLayerOn(kControlLayer)));
  }
}

// Changes one caption without redrawing the set. The offsets must equal those in
// drawBuildMapCaptions, or the old text would not be covered by the cleared area.
void drawTransparentCaption(bool lit) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const ControlRecord* button = findScreenControl(kTransparentId);
  if (graphics == nullptr || button == nullptr) return;
  const DisplayLock lock(graphics);
  drawCaptionAt(*graphics, kTransparentCaption, button->x - kBuildMapCaptionGap, button->y + kBuildMapCaptionDrop,
                captionColour(lit));
}

}  // namespace vostrel
