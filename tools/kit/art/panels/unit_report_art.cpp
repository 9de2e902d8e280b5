/*
 * Paints the unit report's cells into the same picture as the unit panel's backgrounds, lower
 * down, from y 631. Plain rows come from one table and lettered ability cells from another; the
 * headquarters row, defence halves and point cells have helpers of their own because they need
 * more than a colour or a label. The groups do not overlap, so the helpers can run in any order,
 * but within a helper later fills cover earlier ones.
 */
#include "kit/art/panels/unit_report_art.h"

#include <array>
#include <string_view>

#include "kit/art/art_colours.h"
#include "kit/art/map/landscape_art.h"
#include "kit/art/map/marked_cell_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

// The widths fix the columns: an attack half at x 1 ends at 160, a defence half at 162 ends at
// 307, and the next column starts at 309. Widening either one runs it into its neighbour.
constexpr int kAttackHalfWidth = 160;
constexpr int kReportRowHeight = 28;
constexpr int kDefenceHalfWidth = 146;
constexpr int kDefenceHalfHeight = 27;
constexpr int kAbilitySide = 27;

struct ReportRow {
  int x;
  int y;
  uint32_t colour;
};

// Full, lost; the support kinds; artillery.
constexpr std::array<ReportRow, 6> kRows = {{{1, 631, 0x6C7C50},
                                             {1, 689, 0x5A5A5A},
                                             {309, 631, 0x5A7A8A},
                                             {309, 660, 0x6A5A8A},
                                             {309, 718, 0x4A7A5A},
                                             {1, 776, 0x8A6A48}}};

// The headquarters row is keyed in its middle, where its ratings stand on the page.
void drawHeadquartersRow(BmpImage& picture) {
  drawPlainPanel(picture, 309, 776, kAttackHalfWidth, kReportRowHeight, 0x5A6A7A);
  // This has to follow the panel, which would otherwise paint over the key. It clears x 343 to 462
  // and leaves 34 columns at the left, 6 at the right and 3 rows above and below.
  demo::fillRect(picture, 309 + 34, 776 + 3, 120, kReportRowHeight - 6, demo::kColourKey);
}

// The defence half; a spade in its corner where the unit can dig in.
void drawDefenceHalves(BmpImage& picture) {
  drawPlainPanel(picture, 162, 631, kDefenceHalfWidth, kDefenceHalfHeight, 0x50607A);
  drawPlainPanel(picture, 162, 660, kDefenceHalfWidth, kDefenceHalfHeight, 0x50607A);
  // The handle covers offsets 6 to 9 across and 6 to 15 down; the blade starts right under it at
  // 16 and is two pixels wider on each side.
  demo::fillRect(picture, 162 + 6, 660 + 6, 4, 10, 0x6E4B28);
  demo::fillRect(picture, 162 + 4, 660 + 16, 8, 5, 0xB0B0B0);
  drawPlainPanel(picture, 162, 689, kDefenceHalfWidth, kDefenceHalfHeight, 0x5A5A5A);
}

// The report writes the points right-aligned 40 pixels into these cells, up
// to three digits: the labels keep to the left.
void drawPointCells(BmpImage& picture) {
  drawLeftLabelCell(picture, {162, 747, 46, 28}, {0xE8E0C0, kFrame, 0x204020}, "OP");
  drawLeftLabelCell(picture, {218, 747, 46, 28}, {0xD8E0E8, kFrame, 0x202060}, "MV");
  // The sub-group's reach: a ring round a dot.
  demo::fillDisc(picture, {274 + 8, 747 + 7}, 7, 0x40A040);
  // Each smaller disc covers the middle of the one before, so they must be drawn from the largest
  // to the smallest.
  demo::fillDisc(picture, {274 + 8, 747 + 7}, 5, 0xE8E0C0);
  demo::fillDisc(picture, {274 + 8, 747 + 7}, 2, 0x205020);
}

struct Ability {
  int x;
  int y;
  uint32_t face;
  std::string_view label;
};

// Cells of 27 stand on a pitch of 28, in columns from x 81 to 277 and rows at y 778, 806 and 834.
// The top row starts only at x 165 because the artillery row fills x 1 to 160 down to y 803; the
// last column ends at 303, before the headquarters row at 309.
constexpr std::array<Ability, 13> kAbilities = {{{193, 778, 0xC0D8F0, "RNG"},
                                                 {221, 778, 0xD8C890, "DET"},
                                                 {277, 778, 0xF0D040, "SUP"},
                                                 {137, 806, 0xC8B8A0, "ENG"},
                                                 {193, 806, 0xB0D0A0, "TRK"},
                                                 {221, 806, 0xA0B0D0, "RR"},
                                                 {249, 806, 0x90C0E0, "SEA"},
                                                 {81, 834, 0xB09060, "DIG"},
                                                 {109, 834, 0xE0C020, "MEC"},
                                                 {137, 834, 0x40A040, "INF"},
                                                 {165, 834, 0x707070, "HOG"},
                                                 {221, 834, 0xF0A0A0, "KIA"},
                                                 {277, 834, 0xA8A8B8, "ARM"}}};

void drawAbilities(BmpImage& picture) {
  // The blank cell takes the grid place at x 165 in the top row, which the table leaves out
  // because it has no label.
  drawPlainPanel(picture, 165, 778, kAbilitySide, kAbilitySide, 0x8C8468);
  for (const Ability& ability : kAbilities) {
    drawTextCell(picture, {ability.x, ability.y, kAbilitySide, kAbilitySide}, {ability.face, kFrame, 0x000000},
                 ability.label);
  }
}

}  // namespace

void drawUnitReportCells(BmpImage& picture) {
  for (const ReportRow& row : kRows)
    drawPlainPanel(picture, row.x, row.y, kAttackHalfWidth, kReportRowHeight, row.colour);
  drawHeadquartersRow(picture);
  drawDefenceHalves(picture);
  drawPointCells(picture);
  drawAbilities(picture);
}

}  // namespace vostrel::kit::art
