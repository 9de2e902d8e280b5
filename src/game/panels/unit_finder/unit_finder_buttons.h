#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace vostrel {

// The finder's buttons on the main screen: the categories 1-12 are buttons
// 227-238 (category = id - 226); four buttons find the next unit of a type.
inline constexpr int16_t kFirstFinderCategoryButton = 227;
inline constexpr int16_t kLastFinderCategoryButton = 238;
inline constexpr int16_t kFinderCategoryButtonBase = 226;
inline constexpr int16_t kEveryUnitCategory = 12;
inline constexpr int16_t kEveryUnitCategoryButton = 238;
inline constexpr int16_t kArtilleryCategory = 11;

// A type button: the unit type it finds, the first row of its face in the
// buttons picture, where the finder draws the shown unit's counter, and its
// place f along the count line.
struct FinderTypeButton {
  int16_t id;
  uint8_t unitType;
  int32_t faceRow;
  int32_t countSlot;
};

// In the order the counters are drawn: combat, HQ, artillery, support.
inline constexpr std::array<FinderTypeButton, 4> kFinderTypeButtons = {{
    {239, 5, 1, 0},
    {243, 4, 433, 3},
    {241, 3, 217, 2},
    {240, 2, 109, 1},
}};

inline std::optional<FinderTypeButton> finderTypeButton(int16_t id) {
  for (const FinderTypeButton& button : kFinderTypeButtons) {
    if (button.id == id) return button;
  }
  return std::nullopt;
}

}  // namespace vostrel
