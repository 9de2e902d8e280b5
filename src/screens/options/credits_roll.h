#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// The light panel the rows roll over, drawn into the darkened background:
// without it the lines ran from the title's left panel out over its map,
// black on the dark hexes. It holds every shown row, from the one leaving at
// the top to the one entering at the bottom, and every column up to the
// roll's right edge.
struct CreditsPanel {
  int16_t x = 16;
  int16_t y = 74;
  int16_t w = 756;
  int16_t h = 596;
  uint8_t red = 196;
  uint8_t green = 200;
  uint8_t blue = 188;
};
inline constexpr CreditsPanel kCreditsPanel{};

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
