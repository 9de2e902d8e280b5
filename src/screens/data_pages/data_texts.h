#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/records/forces/country_record.h"
#include "data/records/map/terrain_type_record.h"

namespace vostrel {

// The texts of the data pages, apart from where they are drawn.

// "s" for any count but 1; "es" for hexes.
const char* pluralS(int count);
const char* pluralEs(int count);

// A movement cost of a terrain type: "*" where the class may not enter,
// else the operation points.
std::string terrainMoveText(const TerrainTypeRecord& terrain, int moveClass, bool badGround);
// "+n", or "-" for 0 (penalties, congestion and residue values).
std::string signedBonusText(int value);
// The hidden bonus: "No Bonus", "1 Hex Added", "n Hexes Added" up to 8,
// nothing above.
std::string hiddenBonusText(int bonus);
// "n0%", or "-" for no chance.
std::string tensOfPercentText(int tens);
std::string indirectFireModifierText(int modifier);
// The landing criteria 0 to 5 of a drop or a terrain feature, else "No
// landing criteria".
std::string landingCriteriaText(int criteria);

// "Axis Sps 2 / 1 Kia".
std::string strongPointGroupText(int side, int present, int destroyed);

// A list row's name as it fits the room left of the row's hex frame: one
// line in the large font when it fits there, else two lines in the small
// font, broken at the space that keeps the longer line shortest, when both
// fit; a name that fits neither way keeps its one large line.
inline constexpr int32_t kRowNameLargeFont = 0;
inline constexpr int32_t kRowNameSmallFont = 1;
struct RowNameLines {
  std::vector<std::string> lines;
  int32_t font = kRowNameLargeFont;
};
RowNameLines rowNameLines(const std::string& name, int32_t room,
                          const std::function<int32_t(const std::string& text, int32_t font)>& width);

// The country page.
std::string countryHeadingText(const CountryRecord& country);
std::string adjacentSurrenderText(int chance);
std::string isolatedSurrenderText(int chance);
bool hasHedgehogValues(const CountryRecord& country);
std::string defenceBonusText(int percent);
std::string visibilityText(int hexes);
std::string dieRollBonusText(int indirectFire, int retreat);
std::string artilleryStrikesText(int perHex);
// Attacking from `hexsides` 0 to 6 hexsides: "[ +2 ]" from the tactical byte
// 9, "[ 0 ]" from 7.
std::string tacticalShiftText(const CountryRecord& country, int hexsides);

// The paradrop section.
std::string dropNumberText(int number, int count);
std::string dropCompositionText(int units, int detachments);
std::string dropLossesText(bool ownDrop, int stepsLost, int unitsLost);

}  // namespace vostrel
