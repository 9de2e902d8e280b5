#pragma once

#include <cstdint>
#include <string>

#include "game/counters/counter_sheet_cells.h"
#include "game/mark_colours.h"

namespace vostrel {

class GraphicsSystem;

// The 36 x 16 label the strength overlays write a stack's sum on. It is
// composed in a spare area of the label sheet, so the background's own key
// pixels give it its shape, and then copied onto the hex.

inline constexpr int32_t kLabelSheetPicture = 48;

// Starts the label from a background cell of the label sheet.
void startOverlayLabel(GraphicsSystem& graphics, SheetPoint background);
// The icon that tells a unit of the stack may dig in where it stands.
void addLabelDigInIcon(GraphicsSystem& graphics);
// The strength symbol of `quality` from the symbol column at `symbolX`;
// quality 0 has no symbol.
void addLabelQualitySymbol(GraphicsSystem& graphics, int32_t symbolX, int quality);
// The label's number, black with a shadow in `shadow`, right-aligned.
void writeLabelText(GraphicsSystem& graphics, const std::string& text, MarkColour shadow);
// Copies the label onto the hex drawn at (x, y) of `picture`.
void copyLabelOntoHex(GraphicsSystem& graphics, int32_t picture, int32_t x, int32_t y);

}  // namespace vostrel
