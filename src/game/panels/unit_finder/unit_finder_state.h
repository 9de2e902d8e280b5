#pragma once

#include <array>
#include <cstdint>

namespace vostrel {

// The unit finder's panel over the bottom strip of the main screen: twelve
// categories of the current country's units and, for the chosen one, the
// matches of each unit type. -1 means none.
inline constexpr int kFinderCategories = 13;  // 1-12; 0 matches nothing
inline constexpr int kFinderTypeSlots = 6;    // indexed by unit type 0-5

struct UnitFinderState {
  int16_t unitFinderOpen = 0;
  int16_t finderBuiltForCountry = -1;  // -1 makes the next rebuild run
  int16_t finderCategory = 12;
  int16_t finderCategoryButton = 238;
  std::array<int16_t, kFinderCategories> finderCategoryEmpty{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::array<int16_t, kFinderTypeSlots> finderTypeEmpty{1, 1, 1, 1, 1, 1};
  std::array<int16_t, kFinderTypeSlots> finderFirstUnit{-1, -1, -1, -1, -1, -1};
  std::array<int16_t, kFinderTypeSlots> finderTypeCount{};
  std::array<int16_t, kFinderTypeSlots> finderLastPicked{-1, -1, -1, -1, -1, -1};
};

UnitFinderState& unitFinderState();
int16_t isUnitFinderOpen();
// The game loader closes the finder without drawing.
void setUnitFinderOpen(int16_t flag);

}  // namespace vostrel
