#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"

namespace vostrel {

// The data pages screen (127): the main screen's "Terrain / CRT
// Information" button opens it; "Resume" goes back to the map, or to the
// editor hub when the editor runs.

inline constexpr int16_t kDataResumeButton = 311;
inline constexpr int16_t kDataTerrainButton = 429;
inline constexpr int16_t kDataCrtButton = 430;
inline constexpr int16_t kDataStrongPointButton = 431;
inline constexpr int16_t kDataIncidentalButton = 432;
inline constexpr int16_t kDataGoodWeatherButton = 433;
inline constexpr int16_t kDataBadWeatherButton = 434;
inline constexpr int16_t kDataNextDropButton = 435;
inline constexpr int16_t kDataPreviousDropButton = 436;
inline constexpr int16_t kDataRowsArea = 426;
inline constexpr int16_t kDataMiddleFeatureArea = 427;
inline constexpr int16_t kDataRightFeatureArea = 428;
inline constexpr int16_t kDataCountryTabsArea = 437;
inline constexpr int16_t kDataDropUnitsArea = 438;

// Opens the screen on the page it was left on (the argument is not used);
// nothing opens when its buttons picture cannot be loaded.
void openDataPagesScreen(int16_t page);

void drawDataPagesScreen();
int16_t handleDataPagesCommand(int16_t id, int16_t modifier);
int16_t queryDataPagesControlState(int16_t id);

// Button 429 to 432: clears the page area and shows that page.
void showDataPage(int16_t button);
// Button 433 or 434: the good or bad weather tables.
void selectWeatherTables(int16_t button);
// The pointer at (x, y) of the screen over command area `area`: a list row
// becomes the selected one, or a drop's unit shows its panel.
void hoverDataPageItem(int32_t x, int32_t y, int16_t area);

// The screen's controls, for tests.
ControlRecord* dataPagesControls();

}  // namespace vostrel
