#pragma once

#include <array>
#include <cstdint>

namespace vostrel {

// The data pages screen (127): the scenario's rules as four pages of lists
// and tables. What the player chose (page, weather tables, country) is kept
// from one opening to the next.

inline constexpr int16_t kDataPagesScreen = 127;

inline constexpr int16_t kDataPageCrt = 1;
inline constexpr int16_t kDataPageTerrain = 2;
inline constexpr int16_t kDataPageStrongPoints = 3;
inline constexpr int16_t kDataPageIncidental = 4;

inline constexpr int16_t kGoodWeatherTables = 1;
inline constexpr int16_t kBadWeatherTables = 2;

// Row kinds past the terrain types 1 to 15.
inline constexpr int16_t kDataRowHexsides = 16;
inline constexpr int16_t kDataRowRoads = 18;
inline constexpr int16_t kDataRowRailroad = 20;
inline constexpr int16_t kDataRowFirstFeature = 21;
inline constexpr int16_t kDataRowLastFeature = 26;
inline constexpr int16_t kDataRowNonCombat = 13;

inline constexpr int kDataRowSlots = 30;
inline constexpr int kDataLastStrongPointGroupSlot = 12;
inline constexpr int kCountryTabLimit = 7;
inline constexpr int kDropUnitLimit = 40;

// One row of a list: the terrain (or strong point group) it stands for,
// the hex that shows it and its two combat results tables.
struct DataRowSlot {
  bool present = false;
  int16_t column = 0;
  int16_t row = 0;
  int16_t goodTable = 0;
  int16_t badTable = 0;
  int16_t kind = 0;
  // Strong point groups only.
  int16_t side = 0;
  int16_t presentCount = 0;
  int16_t destroyedCount = 0;
};

// The listed paradrops around the one shown: supply-source indexes (-1
// none) with their numbers in the list.
struct DropNavigation {
  int16_t current = -1;
  int16_t next = -1;
  int16_t previous = -1;
  int16_t count = 0;
  int16_t currentNumber = 0;
  int16_t nextNumber = 0;
  int16_t previousNumber = 0;
};

// A counter of the shown drop, where it was drawn (screen layout pixels).
struct DropUnitCell {
  int16_t unit = -1;
  int32_t x = 0;
  int32_t y = 0;
};

struct DataPagesState {
  int16_t page = kDataPageTerrain;
  int16_t weatherTables = kGoodWeatherTables;
  int32_t originX = 0;
  int32_t originY = 0;
  bool redrawPending = false;
  int16_t selectedRow = -1;
  int16_t shownTable = 0;
  std::array<DataRowSlot, kDataRowSlots> rows{};
  int16_t selectedCountry = -1;
  std::array<int16_t, kCountryTabLimit> countryTabs{};
  int16_t countryTabCount = 0;
  DropNavigation drops;
  int16_t hoveredDropUnit = -1;
  std::array<DropUnitCell, kDropUnitLimit> dropUnits{};
  int16_t dropUnitCount = 0;
};

DataPagesState& dataPagesState();
// As at program start, for tests.
void resetDataPages();

// Where row slot 1 to 29 stands; its 44 x 38 hex frame starts there and its
// 226 x 38 box 91 pixels to the left. Slots the screen never fills stand at
// (0, 0).
struct DataRowPosition {
  int32_t x = 0;
  int32_t y = 0;
};
DataRowPosition dataRowPosition(int slot);
inline constexpr int32_t kDataRowFrameWidth = 44;
inline constexpr int32_t kDataRowFrameHeight = 38;

// The y of detail line n of the right half of the screen.
int32_t dataDetailLineY(int line);

// The row slot whose frame holds (x, y), the last one first; -1 none.
int16_t dataRowAt(int32_t x, int32_t y);

}  // namespace vostrel
