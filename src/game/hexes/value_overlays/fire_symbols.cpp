#include "game/hexes/value_overlays/fire_symbols.h"

#include "gfx/system/graphics_system.h"

namespace vostrel {

namespace {

// The fire symbols: 16 x 18 in the small sheet, 23 x 26 in the large one,
// symbol n at its column's row (n - 1) x pitch + first row. The columns
// tell whether the target is known to the firing side.
struct SymbolSheet {
  int32_t picture;
  int32_t knownColumn;
  int32_t unknownColumn;
  int32_t firstRow;
  int32_t pitch;
  int32_t width;
  int32_t height;
};
constexpr SymbolSheet kSmallSymbols{30, 355, 406, 330, 19, 16, 18};
constexpr SymbolSheet kLargeSymbols{48, 435, 459, 441, 27, 23, 26};

void drawSymbol(GraphicsSystem& graphics, const SymbolSheet& sheet, int32_t fireNumber, bool known, int32_t surface,
                int32_t x, int32_t y) {
  graphics.qvgsTrans(sheet.picture, known ? sheet.knownColumn : sheet.unknownColumn,
                     (fireNumber - 1) * sheet.pitch + sheet.firstRow, sheet.width, sheet.height, surface, x, y);
}

}  // namespace

void drawFireSymbols(GraphicsSystem& graphics, int32_t surface, int32_t x, int32_t y, int32_t fireNumber, bool known,
                     FireSymbolLayout layout) {
  switch (layout) {
    case FireSymbolLayout::TwoDice:
      drawSymbol(graphics, kSmallSymbols, fireNumber, known, surface, x + 3, y + 3);
      drawSymbol(graphics, kSmallSymbols, fireNumber, known, surface, x + 14, y + 11);
      break;
    case FireSymbolLayout::Large: drawSymbol(graphics, kLargeSymbols, fireNumber, known, surface, x + 5, y + 3); break;
    case FireSymbolLayout::Single: drawSymbol(graphics, kSmallSymbols, fireNumber, known, surface, x + 8, y + 7); break;
  }
}

}  // namespace vostrel
