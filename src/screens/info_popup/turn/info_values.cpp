/*
 * Turns the numbers of the turn pages into short aligned texts. Two reserved values are sorted out
 * before formatting, so they never appear as figures when passed as the main value; the rest
 * become a number, a pair, a distance or a dash. Pool amounts take a separate path with their own
 * font and right alignment, and do not know the reserved values.
 */
#include "screens/info_popup/turn/info_values.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "screens/info_popup/info_pages.h"

namespace vostrel {

namespace {

// The sign is added to positive values alone: 3 gives "+3", while 0 and -2 stay "0" and "-2".
std::string infoValueNumber(int32_t value, bool plusSign) {
  return plusSign && value > 0 ? infoFormat("+%d", value) : infoFormat("%d", value);
}

std::string infoValueText(int32_t value, int32_t secondValue, bool hexes, bool plusSign) {
  // A pair is decided first, so zeros in it are still printed: 0 and 0 give "0 [ 0 ]", not a dash,
  // and neither sign nor unit is added.
  if (secondValue != kInfoValueNone) return infoFormat("%d [ %d ]", value, secondValue);
  if (value == 0) return hexes ? "To Front Line" : "-";
  std::string text = infoValueNumber(value, plusSign);
  // The absolute value picks the singular, so -1 gives "-1 Hex" and 2 with a plus sign gives "+2
  // Hexes".
  if (hexes) text += std::abs(value) == 1 ? " Hex" : " Hexes";
  return text;
}

const char* poolValueUnitWord(int16_t unitWord) {
  switch (unitWord) {
    case 1: return " Armor";
    case 2: return " Infantry";
    case 3: return " units";
    default: return "";
  }
}

}  // namespace

void addInfoValue(InfoPage& page, InfoRgb colour, int32_t x, int32_t y, int32_t value, int32_t secondValue, bool hexes,
                  bool plusSign) {
  if (value == kInfoValueNone) return;
  // The passed colour is ignored here, so callers need not choose red themselves.
  if (value == kInfoValueRefused) {
    addInfoText(page, x, y, "*", {.colour = kInfoRed, .align = InfoAlign::centre});
    return;
  }
  addInfoText(page, x, y, infoValueText(value, secondValue, hexes, plusSign),
              {.colour = colour, .align = InfoAlign::centre});
}

void addPoolValue(InfoPage& page, InfoRgb colour, int32_t x, int32_t y, int32_t value, int16_t unitWord, bool plusSign,
                  int32_t font) {
  // The unit word follows the dash as well: 0 with unit word 1 reads "- Armor".
  std::string text = value == 0 ? "-" : infoValueNumber(value, plusSign);
  text += poolValueUnitWord(unitWord);
  addInfoText(page, x, y, std::move(text),
              {.colour = colour, .align = InfoAlign::right, .font = font, .shadow = false});
}

void addUndisclosedAmount(InfoPage& page, int32_t x, int32_t y) {
  addInfoText(page, x, y, "?", {.colour = kInfoLightRed, .align = InfoAlign::centre});
}

}  // namespace vostrel
