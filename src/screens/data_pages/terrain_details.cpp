/*
 * Draws the details of the row chosen in a terrain list, with good ground on the left and bad
 * ground on the right. drawTerrainDetails is the way in: it clears the panel, prints the title and
 * picks a layout by the row's kind. Hexsides and roads show three terrain records side by side, a
 * terrain feature has a layout of its own, and other kinds show the costs of a single record.
 * Vertical places come from dataDetailLineY, with the movement classes starting at
 * kDetailsFirstLine and later blocks counted on from their end. The helpers draw at once and leave
 * the checks of the graphics system and the kind to drawTerrainDetails.
 */
#include "screens/data_pages/terrain_details.h"

#include <array>
#include <cstddef>
#include <string>

#include "data/game_database.h"
#include "game/hexes/ground/hex_ground.h"
#include "game/hexes/marker_sheet.h"
#include "game/markers/side_markers.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "screens/data_pages/data_page_cells.h"
#include "screens/data_pages/data_page_drawing.h"
#include "screens/data_pages/data_pages_state.h"
#include "screens/data_pages/data_texts.h"
#include "screens/rules_tables/rules_table_cells.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr int32_t kDetailsCentreX = 564;
constexpr int32_t kDetailsGoodX = 465;
constexpr int32_t kDetailsBadX = 661;
constexpr int kDetailsFirstLine = 3;
constexpr int32_t kDetailsClassIconX = 551;
constexpr int32_t kDetailsLegendTextX = 465;
constexpr int32_t kDetailsLegendMarkX = 445;
constexpr int32_t kDetailsLegendIconX = 435;
constexpr int32_t kDetailsFeatureFlagStep = 40;
// Marker sheet hexes that show residue and congestion.
constexpr int32_t kDetailsLightResidueHex = 10;
constexpr int32_t kDetailsHeavyResidueHex = 11;
constexpr int32_t kDetailsLightCongestionHex = 33;
constexpr int32_t kDetailsHeavyCongestionHex = 32;
// Lane rules 3 to 9 each name a single country, whose index is the rule less 3: rule 3 is country
// 0 and rule 9 is country 6.
constexpr int16_t kDetailsFirstLaneCountryRule = 3;
constexpr int16_t kDetailsLastLaneCountryRule = 9;
// A feature with this landing choice gets no landing criteria lines.
constexpr uint8_t kDetailsLandingChoiceNaval = 6;

DataTextStyle detailsTextStyle(uint16_t colour, bool shadow = true) {
  return {.font = 0, .colour = colour, .shadow = shadow, .alignment = kBitmapAlignCentre};
}

void drawDetailsClassIcon(GraphicsSystem& graphics, int moveClass, int32_t x, int32_t lineY) {
  const DataCell icon = moveClassIconCell(moveClass);
  copyDataCell(graphics, kDataIconPicture, icon.x, icon.y, icon.width, icon.height, x, lineY - 13);
}

// The cell is the number of a hex on the marker sheet, turned into a picture position by the
// sheet's column count. The copy is transparent, so what lies around the hex shape stays visible.
void drawDetailsMarkerHex(GraphicsSystem& graphics, int32_t cell, int32_t x, int32_t y) {
  const CellOrigin origin = pictureCellOrigin(cell, kMarkerSheetColumns);
  graphics.qvgsCopyHexTransparent(kMarkerSheetPicture, origin.x, origin.y, kScreenWorkPicture, dataScreenX(x),
                                  dataScreenY(y));
}

void drawDetailsMoveLines(GraphicsSystem& graphics, const TerrainTypeRecord& terrain) {
  const uint16_t white = uiColours().colourWhite.packed;
  const uint16_t red = uiColours().colourRed.packed;
  for (int moveClass = 0; moveClass < kTerrainMoveClasses; ++moveClass) {
    const int32_t y = dataDetailLineY(kDetailsFirstLine + moveClass);
    drawDetailsClassIcon(graphics, moveClass, kDetailsClassIconX, y);
    // Good ground comes first, in the left column at 465, then bad ground in the right one at 661.
    for (const bool bad : {false, true}) {
      const std::string text = terrainMoveText(terrain, moveClass, bad);
      // The colour follows from the text itself, so this test depends on terrainMoveText returning
      // exactly "*" for a class that may not enter.
      const uint16_t colour = text == "*" ? red : white;
      drawDataText(graphics, text, bad ? kDetailsBadX : kDetailsGoodX, y, detailsTextStyle(colour, false));
    }
  }
}

// This column lies to the right of x 751, where the area cleared by drawTerrainDetails ends, so
// clearing it before a redraw is up to the caller.
void drawDetailsRightColumn(GraphicsSystem& graphics, const TerrainTypeRecord& terrain) {
  const uint16_t white = uiColours().colourWhite.packed;
  drawDataText(graphics, "Penalty", 880, 15, detailsTextStyle(white));
  drawSideFlag(kSideAxis, kScreenWorkPicture, dataScreenX(810), dataScreenY(35), false, 0);
  drawSideFlag(kSideAllied, kScreenWorkPicture, dataScreenX(890), dataScreenY(35), false, 0);
  // A penalty of 0 prints as "+0" here, unlike the values below that go through signedBonusText
  // and print "-".
  drawDataText(graphics, "+" + std::to_string(terrain.enemyControlPenalty), 860, 38, detailsTextStyle(white));
  drawDataText(graphics, "+" + std::to_string(terrain.enemyControlPenalty2), 940, 38, detailsTextStyle(white));
  drawDataText(graphics, "Artillery Residue Chance / Hit", 880, 65, detailsTextStyle(white));
  drawDetailsMarkerHex(graphics, kDetailsLightResidueHex, 836, 80);
  // The chance is stored in tens of percent, so 3 prints "30%".
  drawDataText(graphics, tensOfPercentText(terrain.residueChance), 904, 95,
               {.font = 0, .colour = white, .shadow = true, .alignment = kBitmapAlignLeft});
  drawDataText(graphics, indirectFireModifierText(terrain.indirectFireModifier), 880, 130, detailsTextStyle(white));
  // The congestion and residue values come from the side rules and not from the terrain record, so
  // they read the same whichever terrain type is selected.
  const WeatherRecord& weather = gameDatabase().sideRules.weather;
  drawDataText(graphics, "Light                  Heavy", 880, 475, detailsTextStyle(white));
  drawDataText(graphics, "Congestion", 880, 495, detailsTextStyle(white));
  drawDetailsMarkerHex(graphics, kDetailsLightCongestionHex, 798, 510);
  drawDetailsMarkerHex(graphics, kDetailsHeavyCongestionHex, 900, 510);
  drawDataText(graphics, signedBonusText(weather.lightCongestion), 855, 520, detailsTextStyle(white));
  drawDataText(graphics, signedBonusText(weather.heavyCongestion), 957, 520, detailsTextStyle(white));
  drawDataText(graphics, "Residue", 880, 550, detailsTextStyle(white));
  drawDetailsMarkerHex(graphics, kDetailsLightResidueHex, 798, 565);
  drawDetailsMarkerHex(graphics, kDetailsHeavyResidueHex, 900, 565);
  drawDataText(graphics, signedBonusText(weather.lightResidue), 855, 575, detailsTextStyle(white));
  drawDataText(graphics, signedBonusText(weather.heavyResidue), 957, 575, detailsTextStyle(white));
}

void drawHexTerrainLines(GraphicsSystem& graphics, const TerrainTypeRecord& terrain) {
  const uint16_t white = uiColours().colourWhite.packed;
  // Continues on the line after the last movement class, so another class would move this block
  // down by itself.
  int line = kDetailsFirstLine + kTerrainMoveClasses;
  int32_t y = dataDetailLineY(line);
  copyDataCell(graphics, kDataBattlePartsPicture, kPenaltyIconCell.x, kPenaltyIconCell.y, kPenaltyIconCell.width,
               kPenaltyIconCell.height, 546, y - 13);
  drawDataText(graphics, signedBonusText(terrain.antiTankGood), kDetailsGoodX, y, detailsTextStyle(white, false));
  drawDataText(graphics, signedBonusText(terrain.antiTankBad), kDetailsBadX, y, detailsTextStyle(white, false));
  // The line is raised before use here and below, so each text goes on a fresh line and `line`
  // names the one last used.
  y = dataDetailLineY(++line);
  drawDataText(graphics, "Hidden Bonus", kDetailsCentreX, y, detailsTextStyle(white));
  y = dataDetailLineY(++line);
  drawDataText(graphics, hiddenBonusText(terrain.hiddenBonus), kDetailsCentreX, y, detailsTextStyle(white, false));
  drawDetailsRightColumn(graphics, terrain);
}

// The countries a lane serves, last first; a lane open to every unit serves
// every country that takes part.
void drawFeatureLaneCountries(const TerrainTypeRecord& feature, int32_t y) {
  const std::array<CountryRecord, kCountryCount>& countries = gameDatabase().countries;
  int32_t x = kDetailsGoodX;
  for (int country = kCountryCount - 1; country >= 0; --country) {
    const uint8_t side = countries[static_cast<size_t>(country)].side;
    // Four ways to be served: the lane belongs to the country's side, either Axis or Allied, it
    // names this very country, or its rule is above 9 and the country has a side at all. Rule 5,
    // for example, gives 5 - 3 = 2 and so serves country 2 alone.
    const bool serves = (feature.laneRule == kSideAxis && side == kSideAxis) ||
                        (feature.laneRule == kSideAllied && side == kSideAllied) ||
                        (feature.laneRule >= kDetailsFirstLaneCountryRule &&
                         feature.laneRule <= kDetailsLastLaneCountryRule &&
                         feature.laneRule - kDetailsFirstLaneCountryRule == country) ||
                        (feature.laneRule > kDetailsLastLaneCountryRule && side != 0);
    if (!serves) continue;
    drawNationFlag(static_cast<int16_t>(country), kScreenWorkPicture, dataScreenX(x), dataScreenY(y), false, 0);
    // Moved on only after a flag is drawn, so countries that are passed over leave no gaps in the
    // row.
    x += kDetailsFeatureFlagStep;
  }
}

void drawDetailsFeatureLines(GraphicsSystem& graphics, const TerrainTypeRecord& feature) {
  const uint16_t grey = uiColours().colourLightGrey.packed;
  const uint16_t white = uiColours().colourWhite.packed;
  int line = kDetailsFirstLine;
  int32_t y = dataDetailLineY(line);
  drawDataText(graphics, "Good Air", kDetailsCentreX, y, detailsTextStyle(grey));
  // A feature shows a single cost, the one of movement class 0 on good ground. The other column is
  // a fixed "*" and does not look at the record.
  drawDataText(graphics, std::to_string(feature.moveCostGood[0]), kDetailsGoodX, y, detailsTextStyle(white, false));
  drawDataText(graphics, "*", kDetailsBadX, y, detailsTextStyle(uiColours().colourRed.packed, false));
  line += 2;
  if (feature.attrition != 0) {
    y = dataDetailLineY(line++);
    drawDataText(graphics, "Attrition", kDetailsCentreX, y, detailsTextStyle(grey));
    const TablePictureCell die = dieFaceCell(feature.attrition);
    copyDataCell(graphics, kDataBattlePartsPicture, die.x, die.y, die.width, die.height, 457, y - 6);
    copyDataCell(graphics, kDataIconPicture, kRangeIconCell.x, kRangeIconCell.y, kRangeIconCell.width,
                 kRangeIconCell.height, 655, y - 3);
    drawDataText(graphics, std::to_string(feature.attritionRange), 660, y - 2, detailsTextStyle(white, false));
    y = dataDetailLineY(line++);
    // As with a drop, the record holds the divisor less one, so 1 reads "divided by 2".
    drawDataText(graphics, "Enemy steps divided by " + std::to_string(feature.stepMultiple + 1), kDetailsCentreX, y,
                 detailsTextStyle(grey));
  }
  if (feature.landingChoice != kDetailsLandingChoiceNaval) {
    drawDataText(graphics, "Landing Criteria", kDetailsCentreX, dataDetailLineY(line++), detailsTextStyle(grey));
    drawDataText(graphics, landingCriteriaText(feature.landingChoice), kDetailsCentreX, dataDetailLineY(line++),
                 detailsTextStyle(grey));
  }
  drawDataText(graphics, "Used by countries", kDetailsCentreX, dataDetailLineY(line++), detailsTextStyle(grey));
  drawFeatureLaneCountries(feature, dataDetailLineY(line));
}

// One of the three values between the slashes: the terrain type its costs are read from, and the
// colour that ties its numbers to that type. The record is used as an index without a range check,
// so it must be a valid terrain type.
struct DetailsNetworkColumn {
  int16_t record = 0;
  uint16_t colour = 0;
};

void drawDetailsNetworkLines(GraphicsSystem& graphics, const std::array<DetailsNetworkColumn, 3>& columns) {
  const uint16_t yellow = uiColours().colourYellow.packed;
  const uint16_t white = uiColours().colourWhite.packed;
  for (int moveClass = 0; moveClass < kTerrainMoveClasses; ++moveClass) {
    const int32_t y = dataDetailLineY(kDetailsFirstLine + moveClass);
    drawDetailsClassIcon(graphics, moveClass, kDetailsClassIconX, y);
    for (const bool bad : {false, true}) {
      // The three values stand 40 apart with slashes halfway between: on good ground at 405, 445
      // and 485, with slashes at 425 and 465.
      const int32_t left = bad ? 641 : 405;
      for (size_t column = 0; column < columns.size(); ++column) {
        const TerrainTypeRecord& record = gameDatabase().terrainTypes[static_cast<size_t>(columns[column].record)];
        const std::string text = terrainMoveText(record, moveClass, bad);
        drawDataText(graphics, text, left + 40 * static_cast<int32_t>(column), y,
                     detailsTextStyle(text == "*" ? yellow : columns[column].colour, false));
      }
      drawDataText(graphics, "/", left + 20, y, detailsTextStyle(white, false));
      drawDataText(graphics, "/", left + 60, y, detailsTextStyle(white, false));
    }
  }
}

// Effect 0 is normal combat, 1 is halved strength, and 2 or more means that no attack is possible.
void drawHexsideCombatEffect(GraphicsSystem& graphics, uint8_t effect, int32_t x, int32_t y) {
  if (effect >= 2) {
    // Text is centred on its x while an icon is placed by its left edge, so the star is moved 10
    // to the right. From 395 it lands on 405, under the first movement value.
    drawDataText(graphics, "*", x + 10, y, detailsTextStyle(uiColours().colourRed.packed, false));
    return;
  }
  const DataCell& icon = effect == 0 ? kNormalCombatCell : kHalvedCombatCell;
  copyDataCell(graphics, kDataBattlePartsPicture, icon.x, icon.y, icon.width, icon.height, x, y - 10);
}

void drawDetailsHexsideCombat(GraphicsSystem& graphics, const std::array<DetailsNetworkColumn, 3>& columns) {
  const UiColourTable& colours = uiColours();
  // Starts right below the movement lines, so drawDetailsNetworkLines and this function share the
  // panel without overlapping. The four lines of the legend follow the combat line one by one.
  int line = kDetailsFirstLine + kTerrainMoveClasses;
  int32_t y = dataDetailLineY(line);
  drawDataText(graphics, "Combat", kDetailsCentreX, y, detailsTextStyle(colours.colourWhite.packed));
  for (size_t column = 0; column < columns.size(); ++column) {
    const TerrainTypeRecord& record = gameDatabase().terrainTypes[static_cast<size_t>(columns[column].record)];
    // The same step of 40 as in the movement lines keeps each combat effect under the costs of its
    // own record.
    const auto step = static_cast<int32_t>(40 * column);
    drawHexsideCombatEffect(graphics, record.combatResultGood, 395 + step, y);
    drawHexsideCombatEffect(graphics, record.combatResultBad, 631 + step, y);
  }
  const DataTextStyle legend{.font = 3, .colour = colours.colourWhite.packed, .shadow = true,
                             .alignment = kBitmapAlignLeft};
  y = dataDetailLineY(++line);
  drawDataText(graphics, "*", kDetailsLegendMarkX, y, detailsTextStyle(colours.colourYellow.packed, false));
  drawDataText(graphics, "No Movement Possible", kDetailsLegendTextX, y, legend);
  y = dataDetailLineY(++line);
  drawDataText(graphics, "*", kDetailsLegendMarkX, y, detailsTextStyle(colours.colourRed.packed, false));
  drawDataText(graphics, "No Attack Possible", kDetailsLegendTextX, y, legend);
  y = dataDetailLineY(++line);
  copyDataCell(graphics, kDataBattlePartsPicture, kHalvedCombatCell.x, kHalvedCombatCell.y, kHalvedCombatCell.width,
               kHalvedCombatCell.height, kDetailsLegendIconX, y - 10);
  drawDataText(graphics, "Attack Strength Halved - No Tactical Shift", kDetailsLegendTextX, y, legend);
  y = dataDetailLineY(++line);
  copyDataCell(graphics, kDataBattlePartsPicture, kNormalCombatCell.x, kNormalCombatCell.y, kNormalCombatCell.width,
               kNormalCombatCell.height, kDetailsLegendIconX, y - 10);
  drawDataText(graphics, "Normal Strength - No Tactical Shift", kDetailsLegendTextX, y, legend);
}

std::string terrainDetailsTitle(int16_t kind) {
  // The two combined rows stand for three records each, so they have fixed titles. The order of
  // the words must match the order of the columns built in drawTerrainDetails, as nothing else
  // tells the reader which value is which.
  if (kind == kDataRowHexsides) return "(+) Minor Rivers / Major Rivers / Cliffs";
  if (kind == kDataRowRoads) return "Lesser / Minor / Major Roads";
  if (kind < 0 || kind >= kTerrainTypeCount) return {};
  return gameDatabase().terrainTypes[static_cast<size_t>(kind)].name;
}

void drawDetailsConditionBanners(GraphicsSystem& graphics) {
  const SideRulesBlock& rules = gameDatabase().sideRules;
  const int16_t side = gameState().sideToMove;
  // The banners head the two cost columns with the names the side rules give to good and bad
  // ground, in the style of the side to move.
  drawSideBanner(side, true, kScreenWorkPicture, dataScreenX(427), dataScreenY(72), rules.goodGroundName.c_str(),
                 true);
  drawSideBanner(side, true, kScreenWorkPicture, dataScreenX(623), dataScreenY(72), rules.badGroundName.c_str(),
                 true);
  drawDataText(graphics, "OP's", kDetailsCentreX, 75, detailsTextStyle(uiColours().colourWhite.packed));
}

}  // namespace

void drawTerrainDetails(int16_t kind) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  // Kind 0 is refused along with values past the end, before anything is cleared, so the index
  // into the terrain types further down stays in range.
  if (graphics == nullptr || kind < 1 || kind >= kTerrainTypeCount) return;
  clearDataArea(*graphics, 385, 24, 366, 500);
  const UiColourTable& colours = uiColours();
  drawDataText(*graphics, terrainDetailsTitle(kind), kDetailsCentreX, 37, detailsTextStyle(colours.colourWhite.packed));
  const bool feature = kind >= kDataRowFirstFeature && kind <= kDataRowLastFeature;
  // Features are left without banners because their layout prints its own heading in the middle
  // and does not compare costs on good and bad ground.
  if (!feature) drawDetailsConditionBanners(*graphics);
  const TerrainTypeRecord& terrain = gameDatabase().terrainTypes[static_cast<size_t>(kind)];
  if (feature) {
    drawDetailsFeatureLines(*graphics, terrain);
  } else if (kind == kDataRowHexsides) {
    // Minor river, major river, cliff: the order given in the title. Each colour applies to the
    // costs of its column except where a star replaces the number.
    const std::array<DetailsNetworkColumn, 3> columns{
        DetailsNetworkColumn{kTerrainMinorRiver, colours.colourCyan.packed},
        DetailsNetworkColumn{kTerrainMajorRiver, dataColour(*graphics, 64, 64, 255)},
        DetailsNetworkColumn{kTerrainCliffSide, colours.colourGrey.packed}};
    drawDetailsNetworkLines(*graphics, columns);
    drawDetailsHexsideCombat(*graphics, columns);
  } else if (kind == kDataRowRoads) {
    // Roads share the three-column movement lines with the hexsides but get no combat line and no
    // legend.
    drawDetailsNetworkLines(*graphics, {DetailsNetworkColumn{kTerrainLesserRoad, colours.colourGrey.packed},
                                        DetailsNetworkColumn{kTerrainMinorRoad, colours.colourLightGrey.packed},
                                        DetailsNetworkColumn{kTerrainMajorRoad, colours.colourGreen.packed}});
  } else {
    drawDetailsMoveLines(*graphics, terrain);
    // The railroad stops after its movement costs. Other single terrain types go on with the
    // anti-tank values and the hidden bonus, and through drawHexTerrainLines the right column as
    // well.
    if (kind != kDataRowRailroad) drawHexTerrainLines(*graphics, terrain);
  }
}

}  // namespace vostrel
