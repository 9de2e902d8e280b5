/*
 * Draws the page's button captions and its flag list from the working hex list and the armed tool,
 * and stamps a side flag into the button picture. Each drawing call gives up quietly when the
 * graphics system is not ready. Captions and list rows vary in length with the hex counts, so
 * their places are emptied before new text is written. The armed key lights either a paint or fill
 * button or one list row, while the remove and show-all modes light their buttons independently of
 * it.
 */
#include "editor/plans/ai_operations/operation_area/operation_area_drawing.h"

#include <array>
#include <cstdio>
#include <vector>

#include "editor/plans/ai_operations/operation_area/operation_area_hexes.h"
#include "editor/plans/ai_operations/operation_area/operation_area_state.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/lit_grid_captions.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "game/markers/side_markers.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int16_t kOperationAreaFirstGridId = 64;
constexpr int16_t kOperationAreaRemoveId = 66;
constexpr int16_t kOperationAreaShowAllId = 74;
constexpr int32_t kOperationAreaCaptionFont = 1;
constexpr int32_t kOperationAreaCaptionGap = 4;
constexpr int32_t kOperationAreaCaptionDrop = 18;
// The widest the hex count makes the first caption.
constexpr const char* kOperationAreaWidestPaintCaption = "Paint [Select] [ 32767 ]";

// The order is fixed: a name's index is also its slot in flagCounts and its key's distance from
// kOperationAreaFirstListKey. Entries before kOperationAreaFirstFlagEntry are hex classes, the
// later ones flags.
constexpr std::array<const char*, kOperationAreaListEntries> kOperationAreaListNames = {
    "Primary Hexes",           "Secondary Hexes",     "Tertiary Hexes",
    "Main Line of Resistance", "No Go Areas",         "HQ Park",
    "Sub Standard Park",       "Artillery Parks",     "AA Deployment Areas",
    "Bridge Action Here",      "Pontoon Deployment",  "Anti-Partisan Unused",
    "Exit Units Here",         "Key Defensive Hexes", "Vital Defensive Hex",
    "Political Park"};

// The cleared box covers x 822 to 982, so a name whose right edge is at 979 ends inside it.
constexpr int32_t kFlagListClearX = 822;
constexpr int32_t kFlagListClearWidth = 161;
constexpr int32_t kFlagListClearHeight = 12;
constexpr int32_t kFlagListRightX = 979;

// The side flag's place in each of the flag cell's four looks.
constexpr int32_t kSideFlagStampX = 415;
constexpr int32_t kSideFlagStampFirstY = 606;
constexpr int32_t kSideFlagStampPitch = 29;
constexpr int32_t kSideFlagStamps = 4;
constexpr int16_t kSideFlagStampSide = 1;

// The first caption's place emptied, so that a shorter count leaves nothing
// of a longer one.
void clearPaintCaption(GraphicsSystem& graphics) {
  const ControlRecord* button = findScreenControl(kOperationAreaFirstGridId);
  int16_t width = 0;
  int16_t height = 0;
  if (button == nullptr ||
      !graphics.qvgsMeasureBitmapText(kOperationAreaWidestPaintCaption, kOperationAreaCaptionFont, &width, &height)) {
    return;
  }
  // The caption ends left of its button, so the box is measured leftwards from there. With a
  // button at x 500 and a widest text of 150, it runs from 346 to 496 whatever the present count.
  const int32_t right = button->x - kOperationAreaCaptionGap;
  const int32_t top = button->y + kOperationAreaCaptionDrop;
  graphics.qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, right - width, top, width, height, 0);
}

std::vector<int16_t> litOperationAreaButtons() {
  const OperationAreaState& state = operationAreaState();
  std::vector<int16_t> lit;
  // One key is armed at a time, so paint and fill exclude each other; with both modes on, three
  // buttons can be lit.
  const int16_t key = mapToolChoice().armedTool;
  if (key == kOperationAreaPaintKey) lit.push_back(kOperationAreaFirstGridId);
  if (key == kOperationAreaFillKey) lit.push_back(kOperationAreaFirstGridId + 1);
  if (state.removing != 0) lit.push_back(kOperationAreaRemoveId);
  if (state.showAll != 0) lit.push_back(kOperationAreaShowAllId);
  return lit;
}

}  // namespace

void drawOperationAreaButtonLabels() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const OperationAreaState& state = operationAreaState();
  std::array<char, 40> paintCaption{};
  // The count is padded to two places, so 5 hexes give "Paint [Select] [  5 ]".
  std::snprintf(paintCaption.data(), paintCaption.size(), "%s [ %2d ]", "Paint [Select]",
                static_cast<int>(state.hexes.size()));
  // A caption's index plus 64 is its button's id: "Remove Elements" at index 2 is 66 and "Show All
  // Flags" at index 10 is 74. Moving a caption means moving its id too.
  const std::array<const char*, kCommandGridButtons> captions = {
      paintCaption.data(),        "Fill Area",   "Remove Elements", "",        "",     "",     "",     "",
      "Cut All Non Region Hexes", "Save Oper'n", "Show All Flags",  "Go Back", "Copy", "Free", "Paste"};
  {
    // The lock covers just the clearing and is released at the end of this block, before the
    // captions are drawn.
    const DisplayLock lock(graphics);
    clearPaintCaption(*graphics);
  }
  drawToolCommandGridCaptions(kOperationAreaFirstGridId, captions, litOperationAreaButtons(), state.removing != 0);
  graphics->qvgsInvalidateScreen(0);
}

void drawAreaFlagList() {
  // Counting comes first, so the rows match the present hexes, and the counts are refreshed even
  // when nothing can be drawn.
  countAreaFlags();
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  const OperationAreaState& state = operationAreaState();
  const UiColourTable& colours = uiColours();
  const int16_t key = mapToolChoice().armedTool;
  for (int entry = 0; entry < kOperationAreaListEntries; ++entry) {
    const int32_t y = kListRowTextY + kListSlotPitch * entry;
    // The text is aligned to the right, so without this a shorter line would leave the left end of
    // a longer one standing.
    graphics->qvgsFillRect(kScreenWorkPicture, colours.colourKey.packed, kFlagListClearX, y, kFlagListClearWidth,
                           kFlagListClearHeight, 0);
    const char* name = kOperationAreaListNames.at(static_cast<size_t>(entry));
    const int count = state.flagCounts.at(static_cast<size_t>(entry));
    std::array<char, 48> text{};
    // A zero count shows the bare name; 3 hexes would show as "HQ Park [ 3]".
    if (count == 0) {
      std::snprintf(text.data(), text.size(), "%s", name);
    } else {
      std::snprintf(text.data(), text.size(), "%s [%2d]", name, count);
    }
    // The armed row stays green even while removing, when the other rows turn olive. The paint and
    // fill keys lie below the list keys and light no row.
    const bool lit = key == kOperationAreaFirstListKey + entry;
    const UiColour& unlit = state.removing != 0 ? colours.colourOlive : colours.colourWhite;
    graphics->qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, text.data(), kFlagListRightX, y,
                                     lit ? colours.colourMidGreen.packed : unlit.packed, colours.colourBlack.packed,
                                     kOperationAreaCaptionFont, false, kBitmapAlignRightEdge, kNoBackground);
  }
  invalidateListArea(*graphics);
}

void stampOperationAreaSideFlags() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  // The tops are at 606, 635, 664 and 693. The flags go into the button picture and not the
  // screen, so nothing is invalidated here.
  for (int look = 0; look < kSideFlagStamps; ++look) {
    drawSideFlag(kSideFlagStampSide, kEditorButtonsPicture, kSideFlagStampX,
                 kSideFlagStampFirstY + kSideFlagStampPitch * look, false, 0);
  }
}

}  // namespace vostrel
