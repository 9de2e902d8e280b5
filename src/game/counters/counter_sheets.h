#pragma once

#include <cstdint>

#include "loading/scenario_pictures.h"

namespace vostrel {

// Each country's counter sheet (picture 4 + country) holds its 26 x 26
// counters by picture number p: block p / 10, row p % 10. Its strong-point
// sheet is its data picture, 36 + country.
inline constexpr int32_t kFirstStrongPointSheetPicture = kFirstDataPicture;
inline constexpr int32_t kCounterWorkPicture = 17;
inline constexpr int32_t kBattlePartsPicture = 30;
inline constexpr int32_t kPanelPartsPicture = 48;
inline constexpr int16_t kGenericCounterPicture = 11;

// The sheet and cell that the last selection made current; the drawing
// routines read them right after selecting.
struct CurrentCounterCell {
  int32_t picture = 0;
  int16_t x = 0;
  int16_t y = 0;
};

CurrentCounterCell& currentCounterCell();

// The font and edge colour of the numbers on counters.
struct CounterNumberStyle {
  int16_t font = 1;
  uint16_t edgeColour = 0xFFFF;  // a display pixel; white in either pixel layout
};

CounterNumberStyle& counterNumberStyle();
// -1 keeps a value; -1 for both resets to font 1 and white.
void setCounterNumberStyle(int16_t font, int32_t colour);

inline constexpr int32_t counterSheetPicture(int16_t country) { return kFirstCounterSheetPicture + country; }
// Whether country 0-6 has its counter sheet; false for any other country byte.
bool counterSheetPresent(int16_t country);

// Makes the country's sheet current at the picture's cell: its present byte,
// or 0 (the blank counter's cell current) with alt, picture 0 or a block
// beyond the sheet.
uint8_t selectCounterSheet(int16_t country, int16_t picture, bool alt);
bool nationCounterCellOrigin(int16_t country, int16_t picture, int16_t& x, int16_t& y);
// The country's sheet at (1, 33); its present byte.
uint8_t selectNationSheet(int16_t country);

}  // namespace vostrel
