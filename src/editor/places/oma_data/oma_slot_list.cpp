/*
 * Shows a side's slots in two places: the names go into the work picture as rows of text, and the
 * clock numbers go into the buttons picture itself, on the faces the slot buttons have there. The
 * names depend on the side, the current slot and the records, so they need drawing again when one
 * of these changes. The numbers depend on the slot index alone.
 */
#include "editor/places/oma_data/oma_slot_list.h"

#include "data/game_database.h"
#include "editor/places/oma_data/oma_data_state.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/text_alignment.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_pictures.h"

namespace vostrel {

namespace {

constexpr int32_t kOmaRowClearX = 822;
constexpr int32_t kOmaRowClearWidth = 161;
constexpr int32_t kOmaRowClearHeight = 12;
constexpr int32_t kOmaRowTextRightX = 979;
constexpr int32_t kOmaRowTextY = 220;
constexpr int32_t kOmaListFont = 1;
// A slot button's number: centred on the face, on each of its four looks.
constexpr int32_t kOmaButtonNumberX = 19;
constexpr int32_t kOmaButtonNumberY = 8;
constexpr int32_t kOmaButtonLookPitch = 35;
constexpr int32_t kOmaButtonLooks = 4;
constexpr int32_t kOmaButtonNumberFont = 5;

}  // namespace

std::string omaSlotListName(const OmaRecord& record, int16_t slot) {
  // Only an empty name falls back to the number; a name of blanks is shown as it stands.
  return record.name.empty() ? "OMA " + std::to_string(omaDisplayNumber(slot)) : record.name;
}

void drawOmaSlotList() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  const OmaDataPageState& state = omaDataPageState();
  const UiColourTable& colours = uiColours();
  // Names come from the records and not from the edit copy, so a name being typed appears here
  // only once it is committed.
  const auto& omas = gameDatabase().omas[static_cast<size_t>(state.side)];
  const int32_t shift = editorMapPageRightShift();
  for (int16_t slot = kOmasPerSide - 1; slot >= 0; --slot) {
    // The row follows from the slot index, with slot 0 at y 220, so the order of the loop does not
    // affect the places.
    const int32_t y = kOmaRowTextY + kListSlotPitch * slot;
    // The old name has to go first: names end at a fixed right edge, so a shorter one would leave
    // the start of a longer one standing. The cleared strip, 822 to 982, encloses that edge at
    // 979.
    clearScreenRect(kOmaRowClearX + shift, y, kOmaRowClearWidth, kOmaRowClearHeight, true);
    const std::string name = omaSlotListName(omas[static_cast<size_t>(slot)], slot);
    const uint16_t colour = slot == state.slot ? colours.colourMidGreen.packed : colours.colourWhite.packed;
    graphics->qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, name.c_str(), kOmaRowTextRightX + shift, y,
                                     colour, colours.colourBlack.packed, kOmaListFont, false, kBitmapAlignRightEdge,
                                     kNoBackground);
  }
  invalidateListArea(*graphics);
}

void writeOmaSlotButtonNumbers() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  const uint16_t black = uiColours().colourBlack.packed;
  const uint16_t yellow = packColour(graphics->qvgsIsRgb555(), 255, 255, 0);
  for (int16_t slot = 0; slot < kOmasPerSide; ++slot) {
    const ListSlotCell cell = listSlotCell(slot);
    const std::string number = std::to_string(omaDisplayNumber(slot));
    for (int32_t look = 0; look < kOmaButtonLooks; ++look) {
      // The looks lie 35 apart, one below the other, so the number goes at 8, 43, 78 and 113 below
      // the cell's top.
      graphics->qvgsDrawBitmapText(kBitmapFontPicture, kEditorButtonsPicture, number.c_str(),
                                   cell.x + kOmaButtonNumberX, cell.y + kOmaButtonNumberY + kOmaButtonLookPitch * look,
                                   black, yellow, kOmaButtonNumberFont, false, kBitmapAlignCentre, kNoBackground);
    }
  }
}

}  // namespace vostrel
