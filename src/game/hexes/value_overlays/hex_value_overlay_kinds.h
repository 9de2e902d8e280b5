#pragma once

#include <cstdint>

#include "game/hexes/contents/hex_contents_drawing.h"
#include "game/mark_colours.h"

namespace vostrel {

// The kinds of the hex value overlay that draw pictures, and the text all of
// its kinds and the editor's height numbers write on a hex.

// The selected artillery unit's target: its mark, and a pip per bombardment
// its country may make on the hex this turn.
void drawFireRangeOverlayHex(const HexInDrawing& hex);
// The computer opponent's planned attack on the hex: odds mark and text, dice.
void drawAttackMatrixOverlayHex(const HexInDrawing& hex);
// The computer opponent's planned fire at the hex: its symbol digits.
void drawFireMatrixOverlayHex(const HexInDrawing& hex);

// Where the overlays centre a hex's value.
inline constexpr int32_t kHexTextX = 19;
inline constexpr int32_t kHexTextY = 10;

// Text centred on (hex.x + dx, hex.y + dy) in `letters`, `secondColour`
// taking the glyphs' black pixels, with a shadow when `shadow` is set.
void drawHexText(const HexInDrawing& hex, const char* text, int32_t dx, int32_t dy, MarkColour secondColour,
                 int32_t font, bool shadow, MarkColour letters = kBlack);

}  // namespace vostrel
