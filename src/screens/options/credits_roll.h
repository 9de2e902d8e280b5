#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "screens/options/page_panel.h"

namespace vostrel {

// Where the rolling credits stand: a row is 20 pixels, a new line enters at
// row 25, rows 1 to 28 are shown, and the whole roll sits 80 pixels down.
inline constexpr int16_t kCreditsRowHeight = 20;
inline constexpr int16_t kCreditsEntryRow = 24;
inline constexpr int16_t kCreditsLastRow = 28;
inline constexpr int16_t kCreditsTop = 80;
// A line's columns: the whole line, or the text before "^^" at the left
// column and the text after it at the right one.
inline constexpr int16_t kCreditsLeftColumn = 30;
inline constexpr int16_t kCreditsRightColumn = 200;
// The area the roll is drawn in, cleared on each step.
inline constexpr int16_t kCreditsAreaWidth = 770;
inline constexpr int16_t kCreditsAreaHeight = 670;

// The panel the rows roll over, drawn into the darkened background: without
// it the lines ran from the title's left panel out over its map, black on the
// dark hexes. Its mid tone lets the rows' black letters and their white edges,
// most of their pixels, both read at better than 4 to 1 (a light grey left
// the white edges at 1.7 to 1). It holds every shown row, from the one leaving
// at the top to the one entering at the bottom, and stands where the title's
// left panel does, up to x 556: past it, it covered the lower half of the
// title's name and subtitle.
inline constexpr PagePanel kCreditsPanel{.x = 16, .y = 74, .w = 540, .h = 596, .red = 110, .green = 116, .blue = 100};
// Where a line is cut: as far in from the panel's right edge as the left
// column stands from its left edge.
inline constexpr int16_t kCreditsTextRight = kCreditsPanel.x + kCreditsPanel.w - (kCreditsLeftColumn - kCreditsPanel.x);

struct CreditsText {
  int16_t x = 0;
  int16_t y = 0;
  std::string text;

  bool operator==(const CreditsText&) const = default;
};

struct CreditsRollPlacement {
  std::vector<CreditsText> texts;
  // Lines on a shown row, an empty line too: none once every line has rolled off.
  int linesShown = 0;
};

// The texts of the credits file at `counter` pixels rolled; none when the
// file cannot be opened.
std::optional<CreditsRollPlacement> placeCreditsRows(const std::string& path, int16_t counter);

}  // namespace vostrel
