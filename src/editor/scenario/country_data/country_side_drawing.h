#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// What the page draws besides its controls: the command grid's captions and
// the turn numbers above the per-turn fields, and the record list.

struct CountrySideRgb {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;

  bool operator==(const CountrySideRgb&) const = default;
};

struct CountrySideListRow {
  std::string text;
  CountrySideRgb colour;
};

// The list row of record 0..9: its text and colour, by its kind and side.
CountrySideListRow countrySideListRow(int16_t record, bool current);

// The grid's captions (the chosen country view's lit) and the turn numbers
// of the shown turn page; with `repaint` the whole screen is shown again.
void drawCountrySideLabels(bool repaint);
// The record list from its first row; `first` -1 draws it afresh where it is.
void drawCountrySideRecordList(int16_t first);

}  // namespace vostrel
