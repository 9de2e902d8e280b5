#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vostrel {

// A page of the information pop-up is composed first, as a list of what to
// draw where in picture 22, and drawn afterwards: what a page shows can be
// read without a display, and drawing stays in one place.

struct InfoRgb {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  friend bool operator==(const InfoRgb&, const InfoRgb&) = default;
};

// The pages' colour words.
inline constexpr InfoRgb kInfoTextColour{192, 192, 0};
inline constexpr InfoRgb kInfoRed{255, 0, 0};
inline constexpr InfoRgb kInfoYellow{255, 255, 0};
inline constexpr InfoRgb kInfoWhite{255, 255, 255};
inline constexpr InfoRgb kInfoLightGrey{192, 192, 192};
inline constexpr InfoRgb kInfoGrey{128, 128, 128};
inline constexpr InfoRgb kInfoDarkGrey{64, 64, 64};
inline constexpr InfoRgb kInfoCyan{0, 255, 255};
inline constexpr InfoRgb kInfoLightRed{255, 64, 64};
inline constexpr InfoRgb kInfoGreen{0, 192, 0};
inline constexpr InfoRgb kInfoBlack{0, 0, 0};

enum class InfoAlign : uint8_t { left, right, centre };

// Everything a page draws. Positions are in picture 22; `a`..`d` are the
// figure's own arguments as listed beside each kind.
enum class InfoItemKind : uint8_t {
  text,                // text, colour, font, align, shadow
  cell,                // picture a, its cell at (b, c), width x height; keyed; blendLevel 0
                       // copies
  backdrop,            // picture a's rectangle (b, c) width x height copied opaque
  sideFlag,            // drawSideFlag side a
  sideFlagPlain,       // drawSideFlagPlain side a
  nationFlag,          // drawNationFlag country a
  hexMarker,           // drawHexMarker marker a
  arrivalMarker,       // drawArrivalMarker marker number a
  supplyMarker,        // drawSupplySourceMarker source a; hex cell 38 of the terrain
                       // sheet when it draws nothing
  terrainHexCell,      // hex cell a of the terrain sheet (picture 19, 16 cells a
                       // row), keyed
  hexGround,           // drawHex column a, row b
  hexCloseUp,          // drawHexCloseUp column a, row b, enemy flag c
  zoomHex,             // the hex (a, b) of the map surface doubled (qvgsZoomHex)
  unitCounter,         // unit a: b 0 plain, 1 unidentified, 2 tinted toward `colour` at
                       // level 6
  unitReport,          // drawUnitReport unit a, panel origin (57, 24) of picture 21
  unitInfoPanel,       // drawUnitInfoPanel unit a
  strongPointOnMap,    // drawStrongPointOnMap strong point a
  strongPointSteps,    // drawStrongPointSteps strong point a
  countrySheetCell,    // country a's symbol sheet, cell (b, c), width x height
  sideSheetCell,       // side a's symbol sheet, cell b (a cell index of the sheet)
  placementPicture,    // drawPlacementPicture of country a's sheet cell b
  countryLabel,        // drawCountryLabel with text; a 1 small
  turnConditionLabel,  // drawTurnConditionLabel turn a
  sideBanner,          // drawSideBanner banner a, highlighted b, with text
  airStrikeDiagram,    // the hexes around (a, b), only the centre when c, framed,
                       // 97 x 97
  oddsAdjustmentIcon,  // hex cell 9 of the terrain sheet on the icon sheet's
                       // cleared 42 x 36 area
};

struct InfoItem {
  InfoItemKind kind = InfoItemKind::text;
  int32_t x = 0;
  int32_t y = 0;
  std::string text;
  InfoRgb colour = kInfoTextColour;
  int32_t font = 1;
  InfoAlign align = InfoAlign::left;
  bool shadow = true;
  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool keyed = true;
  int32_t blendLevel = 0;
  // A cell picked by a value from the data: drawn only when it lies wholly
  // inside its sheet, so that a value past the sheet's cells draws nothing
  // rather than part of a cell.
  bool wholeCell = false;
};

struct InfoPage {
  std::vector<InfoItem> items;
};

// Text in bitmap font 1 with a black shadow unless `style` says otherwise.
struct InfoTextStyle {
  InfoRgb colour = kInfoTextColour;
  InfoAlign align = InfoAlign::left;
  int32_t font = 1;
  bool shadow = true;
};
void addInfoText(InfoPage& page, int32_t x, int32_t y, std::string text, const InfoTextStyle& style = {});
// A keyed cell of a picture sheet.
void addInfoCell(InfoPage& page, int32_t picture, int32_t cellX, int32_t cellY, int32_t width, int32_t height,
                 int32_t x, int32_t y);
// A keyed cell picked by a value from the data (a radius, a code, a level).
void addInfoDataCell(InfoPage& page, int32_t picture, int32_t cellX, int32_t cellY, int32_t width, int32_t height,
                     int32_t x, int32_t y);
// A keyed cell blended over what is there at `level` (0 copies, 15 draws
// nothing).
void addInfoBlendedCell(InfoPage& page, int32_t picture, int32_t cellX, int32_t cellY, int32_t width, int32_t height,
                        int32_t x, int32_t y, int32_t level);
// Any other figure; its arguments as its kind lists them.
InfoItem& addInfoFigure(InfoPage& page, InfoItemKind kind, int32_t x, int32_t y, int32_t a = 0, int32_t b = 0,
                        int32_t c = 0);

// printf into a string, for the pages' formats.
std::string infoFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// For readers of a composed page (tests above all): the first text item
// equal to `text`, or null.
const InfoItem* findInfoText(const InfoPage& page, const std::string& text);
// Every item of a kind, in drawing order.
std::vector<const InfoItem*> infoItemsOfKind(const InfoPage& page, InfoItemKind kind);

}  // namespace vostrel
