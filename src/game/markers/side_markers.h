#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// The sides' symbol sheets (picture 2 for side 1, 3 for side 2) and what is
// drawn from them; the caller holds the display lock. The hex-shaped cells
// themselves are drawn by drawSideSymbolCell (rules/map/pictures).

// The side's sheet at (1, 33); its present byte.
uint8_t selectSideSheet(int16_t side);
bool drawHexMarker(int16_t marker, int32_t surface, int32_t x, int32_t y, int16_t blend);
bool drawArrivalMarker(int16_t kind, int32_t surface, int32_t x, int32_t y, int16_t blend);
bool drawSupplySourceMarker(int16_t sourceIndex, int32_t surface, int32_t x, int32_t y);
void drawOmaMarker(int16_t slot, bool isSide1, bool alternative, int32_t surface, int32_t x, int32_t y);
bool drawNationFlag(int16_t country, int32_t surface, int32_t x, int32_t y, bool zoom2x, int16_t blend);
bool drawSideFlag(int16_t side, int32_t surface, int32_t x, int32_t y, bool zoom2x, int16_t blend);
void drawSideFlagPlain(int16_t side, int32_t surface, int32_t x, int32_t y);
bool drawSideBanner(int16_t side, bool highlighted, int32_t surface, int32_t x, int32_t y, const char* text,
                    bool small);
bool drawSidePanelPicture(int16_t side, int32_t surface, int32_t x, int32_t y);
// "Storm", or the side's ground-condition text.
std::string weatherText(int16_t turn, int16_t side);

}  // namespace vostrel
