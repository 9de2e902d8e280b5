#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "game/counters/counter_sheet_cells.h"
#include "game/screen/main_screen_places.h"

namespace vostrel {

class GraphicsSystem;

// What the battle panel puts on the work picture, worked out from the battle
// record apart from the drawing, so that every choice of text, colour and
// cell can be checked without reading pixels. The units, flags and the hex
// close-up are drawn by their own routines and are not marks.

inline constexpr int32_t kPanelWorkPicture = 12;
inline constexpr int32_t kPanelButtonsPicture = 13;
inline constexpr int32_t kPanelSheetPicture = 30;
inline constexpr int32_t kLossesStripPicture = 46;
inline constexpr int32_t kInterfaceSheetPicture = 48;

// Shadow colours, 0xRRGGBB. Every text of the panel has a black face.
inline constexpr uint32_t kPanelWhite = 0xFFFFFF;
inline constexpr uint32_t kPanelGrey = 0x808080;
inline constexpr uint32_t kPanelYellow = 0xFFFF00;
inline constexpr uint32_t kPanelOlive = 0xC0C000;
inline constexpr uint32_t kPanelRed = 0xFF0000;
inline constexpr uint32_t kPanelLightRed = 0xFF4040;
inline constexpr uint32_t kPanelGreen = 0x00C000;

inline constexpr int32_t kPanelSmallFont = 1;
inline constexpr int32_t kPanelTableFont = 4;
inline constexpr int32_t kPanelFigureFont = 5;

// A text drawn with the bitmap font picture on the work picture.
struct PanelText {
  std::string text;
  int32_t x = 0;
  int32_t y = 0;
  int32_t font = 0;
  uint32_t shadowColour = 0;
  bool shadow = false;
  int32_t alignment = 0;  // as the bitmap text takes it
};

// A width x height cell of `picture` copied to (x, y) of the work picture.
struct PanelCopy {
  int32_t picture = 0;
  SheetPoint cell;
  int32_t width = 0;
  int32_t height = 0;
  int32_t x = 0;
  int32_t y = 0;
  bool keyed = false;
};

// Drawn in order: a later mark lies over an earlier one.
using PanelMark = std::variant<PanelCopy, PanelText>;
using PanelMarks = std::vector<PanelMark>;

inline ScreenPlace offsetPlace(ScreenPlace origin, int32_t dx, int32_t dy) { return {origin.x + dx, origin.y + dy}; }

// "+3" for a positive value, "-2" or "0" otherwise.
std::string signedNumberText(int value);

// Copies are cut to both pictures, so a cell picked by a value out of range
// draws what lies on the sheet instead of failing.
void drawPanelMarks(GraphicsSystem& graphics, const PanelMarks& marks);

}  // namespace vostrel
