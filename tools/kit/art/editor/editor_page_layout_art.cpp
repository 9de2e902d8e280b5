/*
 * Supplies the base that the editor's button pictures are built on, and the well plates of their
 * record lists. A caller first gets a picture from editorPagePicture, tall enough for what it will
 * add, and then draws its own faces and wells into it. Cell positions come from the editor's own
 * grid and list headers, so the art follows the places the pages use.
 */
#include "kit/art/editor/editor_page_layout_art.h"

#include <algorithm>
#include <array>

#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "kit/art/editor/editor_title_bar_faces.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr std::array<ButtonFace, 2> kSaveAndAbandon = {{
    {740, 1, kCommandButtonWidth, kCommandButtonHeight, "SAVE"},
    {788, 1, kCommandButtonWidth, kCommandButtonHeight, "QUIT"},
}};

void drawCommandGridFaces(BmpImage& picture) {
  for (int k = 0; k < kCommandGridButtons; ++k) {
    drawButtonFace(picture,
                   {kCommandCellLeft + k * kCommandCellPitch, 1, kCommandButtonWidth, kCommandButtonHeight, ""});
  }
}

}  // namespace

void drawFaces(BmpImage& picture, std::span<const ButtonFace> faces) {
  for (const ButtonFace& face : faces) drawButtonFace(picture, face);
}

// `bottom` is the picture's full height and must already allow for whatever the caller draws
// later.
BmpImage editorPagePicture(int width, int bottom) {
  BmpImage picture = demo::blankPicture(width, bottom, demo::kColourKey);
  drawFaces(picture, kEditorTitleBarFaces);
  drawCommandGridFaces(picture);
  drawFaces(picture, kSaveAndAbandon);
  return picture;
}

// Each look a plate with a hex well a shade darker than its face.
void drawWellPlate(BmpImage& picture, int x, int y) {
  for (int look = 0; look < kButtonLooks; ++look) {
    // The looks are stacked downwards with a one-pixel gap, in the order of kButtonBevels.
    const int lookY = y + look * (kListSlotHeight + 1);
    const ButtonBevel& bevel = kButtonBevels[static_cast<size_t>(look)];
    drawButtonFaceLook(picture, x, lookY, kListSlotWidth, kListSlotHeight, bevel, "");
    demo::fillHex(picture, x + 1, lookY + 1, demo::mixColours(bevel.face, bevel.shade, 50));
  }
}

// Takes the lowest end over all slots, so it does not rely on the last slot being the lowest. The
// result counts the gap after the last look and can serve directly as a height.
int recordListWellsBottom() {
  int bottom = 0;
  for (int16_t slot = 0; slot < kListColumnSlots; ++slot) {
    bottom = std::max(bottom, listSlotCell(slot).y + kButtonLooks * (kListSlotHeight + 1));
  }
  return bottom;
}

// A count above kListColumnSlots would go past the slots that recordListWellsBottom measures.
void drawRecordListWells(BmpImage& picture, int count) {
  for (int slot = 0; slot < count; ++slot) {
    const ListSlotCell cell = listSlotCell(static_cast<int16_t>(slot));
    drawWellPlate(picture, cell.x, cell.y);
  }
}

}  // namespace vostrel::kit::art
