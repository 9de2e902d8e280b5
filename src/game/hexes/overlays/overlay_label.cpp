/*
 * Composes a small label in a scratch area of the label sheet and then copies it onto a hex.
 * startOverlayLabel comes first, because its copy replaces what the last label left there; the
 * icon, symbol and text go on top of it, and copyLabelOntoHex ends the sequence. There is one
 * scratch area for all labels, so a label must be copied out before the next is started.
 */
#include "game/hexes/overlays/overlay_label.h"

#include "game/counters/sheet_drawing.h"
#include "gfx/system/graphics_system.h"
#include "gfx/text/text_alignment.h"

namespace vostrel {

namespace {

// The symbol and text places below are written out as sheet coordinates inside this area, so they
// must be changed along with it; the icon's place follows by itself.
constexpr SheetPoint kWorkLabel{472, 632};
constexpr int32_t kLabelWidth = 36;
constexpr int32_t kLabelHeight = 16;

constexpr SheetPoint kDigInIcon{437, 209};
constexpr int32_t kDigInIconSide = 14;
// The icon sits at the label's left end, one pixel in from its edges.
constexpr SheetPoint kDigInIconPlace{kWorkLabel.x + 1, kWorkLabel.y + 1};

// The symbols stand in columns, one 13-pixel row per quality, best at the top.
constexpr int32_t kSymbolBaseY = 531;
constexpr int32_t kSymbolRowHeight = 13;
constexpr int32_t kSymbolWidth = 15;
constexpr int32_t kSymbolHeight = 12;
constexpr SheetPoint kSymbolPlace{478, 634};

// The text is aligned by its right edge, so x is where the number ends and longer numbers grow to
// the left.
constexpr SheetPoint kTextPlace{505, 635};
constexpr int32_t kLabelFont = 3;

// Where the label lands on the hex.
constexpr int32_t kLabelDx = 1;
constexpr int32_t kLabelDy = 8;

}  // namespace

void startOverlayLabel(GraphicsSystem& graphics, SheetPoint background) {
  // Copied unkeyed, so that the background's key pixels also overwrite the old label.
  copyCell(graphics, kLabelSheetPicture, background, kLabelWidth, kLabelHeight, kLabelSheetPicture, kWorkLabel.x,
           kWorkLabel.y, false);
}

void addLabelDigInIcon(GraphicsSystem& graphics) {
  copyCell(graphics, kLabelSheetPicture, kDigInIcon, kDigInIconSide, kDigInIconSide, kLabelSheetPicture,
           kDigInIconPlace.x, kDigInIconPlace.y, true);
}

void addLabelQualitySymbol(GraphicsSystem& graphics, int32_t symbolX, int quality) {
  if (quality == 0) return;
  // Quality 1 gives y 531 - 13 = 518 and quality 3 gives 531 - 39 = 492.
  const SheetPoint symbol{symbolX, kSymbolBaseY - kSymbolRowHeight * quality};
  copyCell(graphics, kLabelSheetPicture, symbol, kSymbolWidth, kSymbolHeight, kLabelSheetPicture, kSymbolPlace.x,
           kSymbolPlace.y, true);
}

void writeLabelText(GraphicsSystem& graphics, const std::string& text, MarkColour shadow) {
  drawBlackFacedText(graphics, kLabelSheetPicture, text, kTextPlace.x, kTextPlace.y, kLabelFont,
                     displayColour(graphics, shadow), true, kBitmapAlignRightEdge);
}

void copyLabelOntoHex(GraphicsSystem& graphics, int32_t picture, int32_t x, int32_t y) {
  copyCell(graphics, kLabelSheetPicture, kWorkLabel, kLabelWidth, kLabelHeight, picture, x + kLabelDx, y + kLabelDy,
           true);
}

}  // namespace vostrel
