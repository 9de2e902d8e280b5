/*
 * Draws a list of panel marks on the work picture, in list order, by visiting each with a painter
 * that either copies a sheet cell or writes black-faced text.
 */
#include "game/battle/panel/battle_panel_marks.h"

#include "game/counters/sheet_drawing.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

namespace {

// Each cast keeps the lowest byte left after the shift: 0xFF4040 gives red 255, green 64 and blue
// 64.
uint16_t shadowPixel(const GraphicsSystem& graphics, uint32_t rgb) {
  return displayColour(graphics, static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                       static_cast<uint8_t>(rgb));
}

struct MarkPainter {
  GraphicsSystem& graphics;

  void operator()(const PanelCopy& copy) const {
    copyCell(graphics, copy.picture, copy.cell, copy.width, copy.height, kPanelWorkPicture, copy.x, copy.y,
             copy.keyed);
  }
  void operator()(const PanelText& text) const {
    drawBlackFacedText(graphics, kPanelWorkPicture, text.text, text.x, text.y, text.font,
                       shadowPixel(graphics, text.shadowColour), text.shadow, text.alignment);
  }
};

}  // namespace

// Only a positive value needs its sign added, since to_string writes the minus itself.
std::string signedNumberText(int value) { return (value > 0 ? "+" : "") + std::to_string(value); }

void drawPanelMarks(GraphicsSystem& graphics, const PanelMarks& marks) {
  const MarkPainter painter{graphics};
  for (const PanelMark& mark : marks) std::visit(painter, mark);
}

}  // namespace vostrel
