#include <algorithm>
#include <array>
#include <string>

#include "kit/art/map/movement_icon_art.h"
#include "kit/art/pixel_text.h"
#include "kit/demo_battle/demo_battle_parts.h"
#include "kit/demo_battle/demo_canvas.h"
#include "kit/demo_battle/demo_country_panel_cells.h"
#include "kit/demo_battle/demo_pictures.h"

namespace vostrel::kit::demo {

namespace {

// The strip's texts are black letters edged in cyan, which reads only on a
// ground this dark (3.6 to 1).
constexpr uint32_t kStripGround = 0x6E7478;
constexpr uint32_t kEarth = 0x6E4B28;
constexpr uint32_t kConcrete = 0x8C8278;

// ---- Counter sheet ------------------------------------------------------------------

// The colours the editor reads from a cell's class pixel, by unit type 1..5.
constexpr std::array<uint32_t, 6> kClassColours{kColourKey, 0x1E70F2, 0x7B7B7B, 0xC81C0B, 0x0AFA0A, 0x8E8926};

// The movement pixel's place (x offset from the cell) by movement class; a
// supply unit has none.
int movementPixelOffset(uint8_t moveClass) {
  switch (moveClass) {
    case kMoveClassLeg: return 113;
    case kMoveClassHorse: return 116;
    case kMoveClassWheel: return 119;
    case kMoveClassTrack: return 122;
    case kMoveClassMech: return 126;
    default: return -1;
  }
}

// An ellipse's outline filling the box.
void drawOval(BmpImage& sheet, int x, int y, int width, int height, uint32_t colour) {
  const double a = (width - 1) / 2.0;
  const double b = (height - 1) / 2.0;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const double dx = (column - a) / a;
      const double dy = (row - b) / b;
      const double reach = dx * dx + dy * dy;
      const double band = 1.4 / std::min(a, b);
      if (reach <= 1.0 && reach >= (1.0 - band) * (1.0 - band)) setPixel(sheet, x + column, y + row, colour);
    }
  }
}

// The military symbol of the kind of unit in a framed box: a cross for foot,
// an oval for armour, both for motorised troops, a flag for headquarters, a
// dot for guns, a bridge for engineers and a bar across the foot for supply.
void drawUnitSymbol(BmpImage& sheet, int x, int y, int width, int height, CounterRow row) {
  fillRect(sheet, x, y, width, height, 0xF4F0E4);
  frameRect(sheet, x, y, width, height, 1, kBlack);
  const Point topLeft{x + 1, y + 1};
  const Point bottomRight{x + width - 2, y + height - 2};
  const Point centre{x + width / 2, y + height / 2};
  const bool foot = row == CounterRow::infantry || row == CounterRow::motorised;
  const bool armour = row == CounterRow::armour || row == CounterRow::motorised;
  if (foot) {
    drawLine(sheet, topLeft, bottomRight, 1, kBlack);
    drawLine(sheet, {topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}, 1, kBlack);
  }
  if (armour) drawOval(sheet, x + 3, y + 2, width - 6, height - 4, kBlack);
  switch (row) {
    case CounterRow::headquarters:
      fillRect(sheet, x + 3, y + 2, 1, height - 3, kBlack);
      fillRect(sheet, x + 4, y + 2, width / 2, height / 3 + 1, 0xC02018);
      break;
    case CounterRow::artillery: fillDisc(sheet, centre, std::max(1, height / 5), kBlack); break;
    case CounterRow::support:
      fillRect(sheet, x + 3, centre.y - 1, width - 6, 1, kBlack);
      for (const int leg : {x + 3, centre.x, x + width - 4}) fillRect(sheet, leg, centre.y - 1, 1, 4, kBlack);
      break;
    case CounterRow::supply: fillRect(sheet, x + 1, y + height - 4, width - 2, 2, kBlack); break;
    default: break;
  }
}

// Attack and defence factors printed along the foot of a counter, by kind,
// one better in the elite block and one worse in the sub-standard one.
std::string counterFactors(CounterRow row, uint8_t quality) {
  struct Factors {
    int attack;
    int defence;
  };
  constexpr std::array<Factors, 9> kByRow{{{0, 0}, {0, 0}, {1, 2}, {5, 6}, {8, 6}, {6, 5}, {6, 2}, {2, 3}, {0, 1}}};
  const Factors factors = kByRow[static_cast<size_t>(row)];
  const auto graded = [&](int value) { return std::clamp(value + quality - 2, 0, 9); };
  return std::to_string(graded(factors.attack)) + "-" + std::to_string(graded(factors.defence));
}

// A bevelled counter face in the country's colour.
void drawCounterFace(BmpImage& sheet, int x, int y, int width, uint32_t face) {
  fillRect(sheet, x, y, width, 26, face);
  fillRect(sheet, x + 1, y + 1, width - 2, 1, mixColours(face, kWhite, 40));
  fillRect(sheet, x + 1, y + 1, 1, 24, mixColours(face, kWhite, 40));
  frameRect(sheet, x, y, width, 26, 1, kBlack);
}

// The counter (symbol at the top left, where the map lays the badge, factors
// along the foot), its strip, side tile, type symbol and marker pixels.
void drawCounterCell(BmpImage& sheet, int block, int rowNumber, uint32_t countryColour) {
  const int x0 = 33 + 131 * (block - 1);
  const int y0 = 1 + 27 * (rowNumber - 1);
  const auto row = static_cast<CounterRow>(rowNumber);
  const uint8_t quality = qualityOfCounterBlock(block);
  const uint32_t face = quality == 3 ? mixColours(countryColour, kBlack, 20)
                        : quality == 1 ? mixColours(countryColour, kWhite, 30)
                                       : countryColour;
  drawCounterFace(sheet, x0, y0, 26, face);
  if (row == CounterRow::generic) return;
  drawUnitSymbol(sheet, x0 + 2, y0 + 2, 15, 11, row);
  if (row != CounterRow::headquarters) {
    const art::GlyphStyle style{.edge = 0, .ink = kBlack};
    art::stampText(sheet, x0 + 2, y0 + 17, counterFactors(row, quality), style, 0);
  }

  fillRect(sheet, x0 + 27, y0, 68, 26, kStripGround);
  fillRect(sheet, x0 + 27, y0, 4, 26, countryColour);
  fillRect(sheet, x0 + 35, y0 + 6, 40, 3, kBlack);
  fillRect(sheet, x0 + 35, y0 + 16, 24, 3, kBlack);
  drawCounterFace(sheet, x0 + 96, y0, 16, face);
  drawUnitSymbol(sheet, x0 + 113, y0 + 15, 15, 11, row);

  const CounterRowKind kind = counterRowKind(row);
  setPixel(sheet, x0 + 113, y0, kClassColours[kind.unitType]);
  setPixel(sheet, x0 + 113, y0 + 9, quality == 3 ? 0x00FF00 : quality == 1 ? 0xFF0000 : kBlack);
  // Every movement pixel that is not black counts, so the others are set black.
  for (const int place : {113, 116, 119, 122, 126}) setPixel(sheet, x0 + place, y0 + 12, kBlack);
  const int movement = movementPixelOffset(kind.moveClass);
  if (movement >= 0) setPixel(sheet, x0 + movement, y0 + 12, 0x00FF00);  // icon colour group 0
}

// Badge n lies at ((n mod 60) x 15 + 1, 219 + 14 x (n div 60)) and carries
// its number (the last two digits past 99); those beyond the sheet's width
// are left out, as the drawing leaves them out.
void drawBadges(BmpImage& sheet) {
  for (int badge = 1; badge < 240; ++badge) {
    const int x = badge % 60 * 15 + 1;
    const int y = 219 + 14 * (badge / 60);
    if (x + 14 > sheet.width) continue;
    const uint32_t colour = mixColours(0x203C90, 0x902818, badge % 60 * 100 / 59);
    fillRect(sheet, x, y, 14, 13, colour);
    frameRect(sheet, x, y, 14, 13, 1, kBlack);
    const art::GlyphStyle style{.edge = 0, .ink = kWhite};
    art::stampCentredText(sheet, x + 7, y + 3, std::to_string(badge % 100), style, 1);
  }
}

// NATO size marks in 8 x 5: a dot, one to three bars, then one or two crosses.
void drawSizeMarker(BmpImage& sheet, int x, int y, int size) {
  const auto cross = [&](int left) {
    for (int row = 0; row < 5; ++row) {
      const int spread = row < 2 ? 2 - row : row - 2;
      setPixel(sheet, left + 1 - (spread + 1) / 2, y + row, kBlack);
      setPixel(sheet, left + 1 + (spread + 1) / 2, y + row, kBlack);
    }
  };
  if (size == 1) {
    fillRect(sheet, x + 3, y + 1, 2, 2, kBlack);
  } else if (size <= 4) {
    for (int bar = 0; bar < size - 1; ++bar) fillRect(sheet, x + 4 - (size - 1) + 2 * bar, y, 1, 5, kBlack);
  } else if (size == 5) {
    cross(x + 2);
  } else {
    cross(x);
    cross(x + 4);
  }
}

// The overlays, flag, size markers and fort frame in the column at the left.
void drawSheetColumn(BmpImage& sheet, uint32_t countryColour) {
  frameRect(sheet, 1, 1, 26, 26, 3, kEarth);  // dug in: an earth bank with sandbags along the foot
  for (int bag = 0; bag < 6; ++bag) fillRect(sheet, 2 + 4 * bag, 21, 3, 2, 0xC8B078);
  frameRect(sheet, 1, 28, 26, 26, 2, 0xC03020);  // held
  fillRect(sheet, 1, 55, 9, 9, 0x20B020);  // refit pip
  frameRect(sheet, 1, 55, 9, 9, 1, kBlack);
  fillRect(sheet, 1, 98, 30, 6, countryColour);  // flag: the country's colours in three bands
  fillRect(sheet, 1, 104, 30, 6, kWhite);
  fillRect(sheet, 1, 110, 30, 6, mixColours(countryColour, kBlack, 45));
  frameRect(sheet, 1, 98, 30, 18, 1, kBlack);
  for (int size = 1; size <= 7; ++size) drawSizeMarker(sheet, 1, 119 + 6 * size, size);
  frameRect(sheet, 1, 186, 30, 30, 3, kConcrete);  // fort: a walled frame with towers at the corners
  for (const int corner : {0, 24}) {
    fillRect(sheet, 1 + corner, 186, 6, 6, kEarth);
    fillRect(sheet, 1 + corner, 186 + 24, 6, 6, kEarth);
  }
}

// ---- Data picture ---------------------------------------------------------------------

void drawStrongPointPictures(BmpImage& picture, uint32_t countryColour) {
  for (int number = 1; number <= 15; ++number) {
    const int column = (number - 1) / 5;
    const int row = (number - 1) % 5;
    const int tileX = 442 + 85 * column;
    const int y = 1 + 35 * row;
    fillRect(picture, tileX, y, 16, 26, countryColour);
    frameRect(picture, tileX, y, 16, 26, 1, kBlack);
    fillRect(picture, tileX + 5, y + 10, 6, 6, kConcrete);
    fillRect(picture, tileX + 17, y, 26, 26, kConcrete);
    frameRect(picture, tileX + 17, y, 26, 26, 1, kBlack);
    fillRect(picture, tileX + 21, y + 11, 18, 3 + row, kBlack);
    fillHex(picture, tileX + 45, y + 1, kConcrete);
    outlineHex(picture, tileX + 45, y + 1, kBlack);
    fillDisc(picture, {tileX + 45 + kHexCentre.x, y + 1 + kHexCentre.y}, 4 + column, kBlack);
  }
}

// Icons of movement classes 0..5, a naval unit (row 6) and a unit embarked at
// sea (row 8), in three colour groups.
void drawMovementIcons(BmpImage& picture) {
  const std::array<uint32_t, 3> groupColours{0x208020, 0xB02020, 0x2030B0};
  for (int group = 0; group < 3; ++group) {
    for (int row = 0; row <= 8; ++row) {
      if (row != 7) art::drawMovementIcon(picture, 360 + 27 * group, 1 + 17 * row, row, groupColours[group]);
    }
  }
}

// Look L of a button lies below look 0 by L times its height and one.
void drawButtonLooks(BmpImage& picture, int x, int baseY, int width, int height, int looks, int dots,
                     uint32_t countryColour) {
  const std::array<uint32_t, 4> lookColours{countryColour, 0xE8D040, 0x909090, 0x505050};
  for (int look = 0; look < looks; ++look) {
    const int y = baseY + look * (height + 1);
    fillRect(picture, x, y, width, height, lookColours[static_cast<size_t>(look)]);
    frameRect(picture, x, y, width, height, 1, kBlack);
    for (int dot = 0; dot < dots; ++dot) fillDisc(picture, {x + 5 + 4 * dot, y + height / 2}, 1, kBlack);
  }
}

// Rows 0..5: the four asset kinds and two air strikes; row 6 the replacement
// pools, row 7 the transports.
void drawPlacementButtons(BmpImage& picture, uint32_t countryColour) {
  for (int row = 0; row < 6; ++row) drawButtonLooks(picture, 190 + 28 * row, 1, 27, 22, 3, row + 1, countryColour);
  drawButtonLooks(picture, 224, 70, 33, 20, 4, 2, countryColour);
  drawButtonLooks(picture, 190, 70, 33, 20, 4, 1, countryColour);
  for (int slot = 0; slot < 3; ++slot) {
    drawButtonLooks(picture, 258 + 29 * slot, 70, 28, 20, 4, slot + 1, countryColour);
  }
}

// The list mode switch of the unit information screen, 68 x 26 each: the
// formations (121, 1), a headquarters over three units, and the naval units
// (121, 55), a hull on the waves.
void drawListModeCells(BmpImage& picture, uint32_t countryColour) {
  constexpr int kX = 121;
  constexpr int kWidth = 68;
  constexpr int kHeight = 26;
  constexpr uint32_t kSea = 0x3060A0;
  for (const int y : {1, 55}) {
    fillRect(picture, kX, y, kWidth, kHeight, countryColour);
    frameRect(picture, kX, y, kWidth, kHeight, 1, kBlack);
  }
  fillRect(picture, kX + 29, 4, 10, 7, kBlack);
  fillRect(picture, kX + 33, 11, 2, 3, kBlack);
  fillRect(picture, kX + 12, 13, 44, 2, kBlack);
  for (const int unitX : {kX + 8, kX + 29, kX + 50}) fillRect(picture, unitX, 16, 10, 7, kBlack);
  fillRect(picture, kX + 3, 55 + 19, kWidth - 6, 4, kSea);
  fillRect(picture, kX + 12, 55 + 13, 44, 6, kBlack);
  fillRect(picture, kX + 28, 55 + 7, 12, 6, kBlack);
  fillRect(picture, kX + 33, 55 + 3, 2, 4, kBlack);
}

}  // namespace

uint32_t demoCountryColour(int country) {
  constexpr std::array<uint32_t, kDemoCountryCount> colours{0x8C96AA, 0xA09A64, 0xB4966E, 0x7C9A6C};
  return country >= 0 && country < kDemoCountryCount ? colours[static_cast<size_t>(country)] : kWhite;
}

BmpImage drawCounterSheet(int country) {
  const uint32_t colour = demoCountryColour(country);
  BmpImage sheet = blankPicture(kCounterSheetWidth, kCounterSheetHeight, kColourKey);
  drawSheetColumn(sheet, colour);
  for (int block = 1; block <= kCounterBlockCount; ++block) {
    for (int row = 1; row <= kCounterRowCount; ++row) drawCounterCell(sheet, block, row, colour);
  }
  drawBadges(sheet);
  return sheet;
}

BmpImage drawDataPicture(int country) {
  const uint32_t colour = demoCountryColour(country);
  BmpImage picture = blankPicture(kDataPictureWidth, kDataPictureHeight, kColourKey);
  drawStrongPointPictures(picture, colour);
  drawMovementIcons(picture);
  drawPlacementButtons(picture, colour);
  drawCountryPanelCells(picture, colour);
  drawListModeCells(picture, colour);
  return picture;
}

}  // namespace vostrel::kit::demo
