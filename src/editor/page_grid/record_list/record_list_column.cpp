/*
 * Builds the record list's button faces in the editor's buttons picture and writes the rows' texts
 * on the work picture. A face starts as a hex copied into the slot's first look, from which the
 * other three looks are derived, so the copy has to come first. Texts and the list area are
 * shifted by editorMapPageRightShift to follow the column in the larger layout, while the face
 * cells belong to the picture and stay put.
 */
#include "editor/page_grid/record_list/record_list_column.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

#include "editor/map/map_editing/tool_sheet_cells.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "game/view/map_view_state.h"
#include "gfx/colour_packing.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_pictures.h"
#include "ui/text_fit/text_fit.h"

namespace vostrel {

namespace {

constexpr int32_t kListFacesPicture = kEditorButtonsPicture;
constexpr int32_t kListRowFont = 1;
constexpr int32_t kListTextRightX = 979;
// The name ends where the number's room begins: the row is narrower than
// the 193 pixels a name was once given, which ran names over their numbers.
constexpr int32_t kListNumberRoom = 26;
// 979 - 830 - 26 = 123 pixels, so a fitted name starts no further left than x 856.
constexpr int32_t kListTextWidth = kListTextRightX - kListNumberX - kListNumberRoom;
// A text too long for one line of the row takes two, the first this far
// above the row's line.
constexpr int32_t kListTwoLinesRise = 5;

}  // namespace

// Placement is tested first, so the side does not matter for an unplaced record. Being current
// brightens a placed row but dims an unplaced one from white to grey.
uint16_t listRowColour(GraphicsSystem& graphics, bool placed, int side, bool current) {
  const bool rgb555 = graphics.qvgsIsRgb555();
  if (!placed) return current ? packColour(rgb555, 128, 128, 128) : packColour(rgb555, 255, 255, 255);
  if (side == 2) return current ? packColour(rgb555, 255, 255, 0) : packColour(rgb555, 204, 188, 100);
  return current ? packColour(rgb555, 0, 255, 255) : packColour(rgb555, 76, 176, 184);
}

// Magenta, a shade off the colour key's: in the key itself the text would
// be transparent on the work picture.
uint16_t offMapRowColour(GraphicsSystem& graphics) { return packColour(graphics.qvgsIsRgb555(), 240, 0, 240); }

// Writes the looks below the normal one at y + 35, y + 70 and y + 105, each made from the
// untouched first look rather than from the one before, so tints do not add up.
void tintFaceLooks(GraphicsSystem& graphics, int32_t picture, int32_t x, int32_t y, bool plainLastLook) {
  constexpr int32_t kLookPitch = 35;
  constexpr int32_t kTintLevel = 4;
  constexpr std::array<uint32_t, 3> kLookTints = {0x00C000, 0x00FF00, 0x808080};  // 0xBBGGRR
  for (size_t look = 0; look < kLookTints.size(); ++look) {
    const int32_t lookY = y + kLookPitch * static_cast<int32_t>(look + 1);
    // The last look is the disabled one. A list slot showing the current record is disabled, and
    // the plain copy keeps its hex from looking greyed out.
    if (look + 1 == kLookTints.size() && plainLastLook) {
      graphics.qvgsCopyHex(picture, x, y, picture, x, lookY);
    } else {
      graphics.qvgsTintHex(picture, x, y, picture, x, lookY, kTintLevel, kLookTints.at(look));
    }
  }
}

// The offset of one pixel into the cell must match the one the paint functions copy to, or the
// looks would be made from a shifted source.
void tintListSlotLooks(GraphicsSystem& graphics, int16_t slot, bool current) {
  const ListSlotCell cell = listSlotCell(slot);
  tintFaceLooks(graphics, kListFacesPicture, cell.x + 1, cell.y + 1, current);
}

// Reads the map work picture as it stands, so the hex must already be drawn there and lie on the
// map; the caller checks the latter.
void paintListSlotFromMapHex(GraphicsSystem& graphics, int16_t slot, int column, int row, bool current) {
  const ListSlotCell cell = listSlotCell(slot);
  const int32_t sourceX = column * kHexColumnPitch;
  // Even columns lie lower by kEvenColumnDrop: column 3 takes its row's plain height, column 4
  // adds the drop.
  const int32_t sourceY = row * kHexRowPitch + (column % 2 == 0 ? kEvenColumnDrop : 0);
  graphics.qvgsCopyHex(kMapWorkPicture, sourceX, sourceY, kListFacesPicture, cell.x + 1, cell.y + 1);
  tintListSlotLooks(graphics, slot, current);
}

// Passes false for current, so the disabled look is grey even when the slot holds the current
// record without a hex.
void paintEmptyListSlot(GraphicsSystem& graphics, int16_t slot) {
  const ListSlotCell cell = listSlotCell(slot);
  graphics.qvgsCopyHex(kToolSheetPicture, kToolSheetBlankHexX, kToolSheetBlankHexY, kListFacesPicture, cell.x + 1,
                       cell.y + 1);
  tintListSlotLooks(graphics, slot, false);
}

void drawListRowTexts(GraphicsSystem& graphics, int16_t slot, int number, std::string text, uint16_t colour) {
  // Slot 3 gives 220 + 35 * 3 = 325.
  const int32_t y = kListRowTextY + kListSlotPitch * slot;
  const int32_t shift = editorMapPageRightShift();
  const uint16_t black = uiColours().colourBlack.packed;
  // Sixteen characters hold any 32-bit int with its sign and terminator; "%02d" pads 7 to "07" and
  // lets longer numbers run on.
  std::array<char, 16> numberText{};
  std::snprintf(numberText.data(), numberText.size(), "%02d", number);
  graphics.qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, numberText.data(), kListNumberX + shift, y,
                              colour, black, kListRowFont, true, kBitmapAlignLeft, kNoBackground);
  // The fit may settle on another font than the one asked for, so the lines below are drawn and
  // spaced by name.font. The shift moves both edges alike and leaves the width as it is.
  const FittedLines name = fitTextToTwoLines(graphics, std::move(text), kListRowFont, kListTextWidth);
  const auto drawLine = [&](const std::string& line, int32_t lineY) {
    graphics.qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, line.c_str(), kListTextRightX + shift, lineY,
                                colour, black, name.font, true, kBitmapAlignRightEdge, kNoBackground);
  };
  if (name.second.empty()) {
    drawLine(name.first, y);
    return;
  }
  // Two lines share the row, the pair about where one line stands.
  const int32_t linePitch = kBitmapFontLayouts.at(static_cast<size_t>(name.font)).cellHeight + kBitmapShadowOffset;
  // In slot 0 the first line stands at y 215 and the second one linePitch below it.
  drawLine(name.first, y - kListTwoLinesRise);
  drawLine(name.second, y - kListTwoLinesRise + linePitch);
}

// The area ends at 820 + 163 = 983, where the slot buttons begin, so clearing it leaves them
// alone. lockHeld tells clearScreenRect whether the caller already has the display lock.
void clearListArea(bool lockHeld) {
  clearScreenRect(kListAreaX + editorMapPageRightShift(), kListAreaY, kListAreaWidth, kListAreaHeight, lockHeld);
}

void invalidateListArea(GraphicsSystem& graphics) {
  graphics.qvgsInvalidateRect(kListAreaX + editorMapPageRightShift(), kListAreaY, kListAreaWidth, kListAreaHeight);
}

}  // namespace vostrel
