/*
 * Turns record values and counts into the short strings that the data pages print. Each function
 * works from its arguments alone and keeps nothing between calls, so the drawing code can call
 * them in whatever order it likes. Zero usually has a wording of its own, such as "-", "None" or
 * "Never", and a value outside a table gives an empty string or a fallback text instead of an
 * error. rowNameLines is the one that depends on fonts, and it gets its measurements through a
 * callback.
 */
#include "screens/data_pages/data_texts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "data/records/record_constants.h"

namespace vostrel {

namespace {

constexpr int kLastHiddenBonus = 8;
// The tactical bytes hold -7 to +7 as 0 to 14.
constexpr int kTacticalByteZero = 7;

// Puts a literal 0 behind the number, so 3 gives "30%" and 10 gives "100%". A 0 would read "00%",
// so the callers give 0 its own wording first.
std::string tensPercentText(int tens) { return std::to_string(tens) + "0%"; }

}  // namespace

const char* pluralS(int count) { return count == 1 ? "" : "s"; }
const char* pluralEs(int count) { return count == 1 ? "" : "es"; }

// The illegal byte is tested before the cost, so a cost stored for a class that may not enter is
// not shown. Drawing code compares the result with "*" to choose a colour, so a change to that
// mark must be made there too. A class out of range gives an empty text.
std::string terrainMoveText(const TerrainTypeRecord& terrain, int moveClass, bool badGround) {
  if (moveClass < 0 || moveClass >= kTerrainMoveClasses) return {};
  const auto index = static_cast<size_t>(moveClass);
  const TerrainClassBytes& illegal = badGround ? terrain.moveIllegalBad : terrain.moveIllegalGood;
  if (illegal[index] != 0) return "*";
  const TerrainClassBytes& cost = badGround ? terrain.moveCostBad : terrain.moveCostGood;
  return std::to_string(cost[index]);
}

std::string signedBonusText(int value) { return value == 0 ? "-" : "+" + std::to_string(value); }

std::string hiddenBonusText(int bonus) {
  if (bonus == 0) return "No Bonus";
  if (bonus < 0 || bonus > kLastHiddenBonus) return {};
  return std::to_string(bonus) + (bonus == 1 ? " Hex Added" : " Hexes Added");
}

std::string tensOfPercentText(int tens) { return tens == 0 ? "-" : tensPercentText(tens); }

std::string indirectFireModifierText(int modifier) {
  return modifier == 0 ? "No IF modifier" : "IF modifier -" + std::to_string(modifier);
}

std::string landingCriteriaText(int criteria) {
  // The position in this table is the criteria number, so the order matters: 3 gives "Half
  // Movement / No Combat".
  static const std::array<const char*, 6> kLandingCriteriaTexts{
      "Full Movement / Full Combat", "Full Movement / No Combat", "Half Movement / Full Combat",
      "Half Movement / No Combat",   "No Movement / Full Combat",  "No Movement / No Combat"};
  if (criteria < 0 || criteria >= static_cast<int>(kLandingCriteriaTexts.size())) return "No landing criteria";
  return kLandingCriteriaTexts[static_cast<size_t>(criteria)];
}

std::string strongPointGroupText(int side, int present, int destroyed) {
  return std::string(side == kSideAxis ? "Axis" : "Allied") + " Sps " + std::to_string(present) + " / " +
         std::to_string(destroyed) + " Kia";
}

RowNameLines rowNameLines(const std::string& name, int32_t room,
                          const std::function<int32_t(const std::string& text, int32_t font)>& width) {
  const RowNameLines oneLine{{name}, kRowNameLargeFont};
  if (width(name, kRowNameLargeFont) <= room) return oneLine;
  RowNameLines best = oneLine;
  // Starting one above the room means a break is accepted only if its longer line fits. With a
  // room of 60 and 5 per small letter, "Light Woods Hill" broken after "Light" measures 50 and is
  // kept; broken after "Woods" it measures 55 and is passed over. Of two equal breaks the first
  // stays.
  int32_t bestLonger = room + 1;
  for (size_t space = name.find(' '); space != std::string::npos; space = name.find(' ', space + 1)) {
    // The space at the break belongs to neither line, so it adds no width.
    std::string first = name.substr(0, space);
    std::string second = name.substr(space + 1);
    const int32_t longer = std::max(width(first, kRowNameSmallFont), width(second, kRowNameSmallFont));
    if (longer < bestLonger) {
      bestLonger = longer;
      best = {{std::move(first), std::move(second)}, kRowNameSmallFont};
    }
  }
  return best;
}

std::string countryHeadingText(const CountryRecord& country) {
  return std::string(country.side == kSideAxis ? "Axis" : "Allied") + " " +
         (country.majorCountry != 0 ? "Major " : "") + "Country Data";
}

std::string adjacentSurrenderText(int chance) {
  return chance == 0 ? "[ Adjacent Friends ]  Never" : "[ Adjacent Friends ]  Normal " + tensPercentText(chance);
}

std::string isolatedSurrenderText(int chance) {
  return chance == 0 ? "[ No Friends ]  Never" : "[ No Friends ]  Isolated " + tensPercentText(chance);
}

bool hasHedgehogValues(const CountryRecord& country) {
  return country.fortCombatShift != 0 || country.fortStrengthBonus != 0 || country.fortHiddenBonus != 0 ||
         country.fortIndirectFireBonus != 0 || country.fortRetreatBonus != 0;
}

std::string defenceBonusText(int percent) { return percent == 0 ? "None" : "+ " + std::to_string(percent) + "%"; }

std::string visibilityText(int hexes) {
  return hexes == 0 ? "None" : "- " + std::to_string(hexes) + " Hex" + pluralEs(hexes);
}

std::string dieRollBonusText(int indirectFire, int retreat) {
  const std::string fire = "IF -" + std::to_string(indirectFire);
  const std::string back = "Retreat -" + std::to_string(retreat);
  // With 2 and 1 both parts appear, as "IF -2   Retreat -1"; a part that is 0 is dropped.
  if (indirectFire != 0 && retreat != 0) return fire + "   " + back;
  if (indirectFire != 0) return fire;
  if (retreat != 0) return back;
  return "None";
}

std::string artilleryStrikesText(int perHex) {
  return perHex == 0 ? "None" : "Maximum of " + std::to_string(perHex) + " per Hex this turn";
}

std::string tacticalShiftText(const CountryRecord& country, int hexsides) {
  if (hexsides < 0 || hexsides >= kTacticalShiftCount) return {};
  // to_string writes a minus by itself but no plus, so the plus is added by hand: byte 5 gives "[
  // -2 ]" and byte 9 "[ +2 ]".
  const int value = country.tacticalShifts[static_cast<size_t>(hexsides)] - kTacticalByteZero;
  return std::string("[ ") + (value > 0 ? "+" : "") + std::to_string(value) + " ]";
}

std::string dropNumberText(int number, int count) {
  return "# " + std::to_string(number) + " of " + std::to_string(count);
}

std::string dropCompositionText(int units, int detachments) {
  const std::string unitPart = std::to_string(units) + " Unit" + pluralS(units);
  const std::string detachmentPart = std::to_string(detachments) + " Detachement" + pluralS(detachments);
  if (units != 0 && detachments != 0) return "Drop composed of " + unitPart + " and " + detachmentPart;
  if (units != 0) return "Drop composed of " + unitPart;
  if (detachments != 0) return "Drop composed of " + detachmentPart;
  return {};
}

// An own drop is told its exact losses, the other side's only in outline. Three steps and no unit
// lost read "3 steps and 0 units lost" for the owner but "some losses" for the opponent.
std::string dropLossesText(bool ownDrop, int stepsLost, int unitsLost) {
  if (ownDrop) {
    if (stepsLost == 0) return "no losses";
    return std::to_string(stepsLost) + " step" + pluralS(stepsLost) + " and " + std::to_string(unitsLost) + " unit" +
           pluralS(unitsLost) + " lost";
  }
  if (unitsLost != 0) return std::to_string(unitsLost) + " unit" + pluralS(unitsLost) + " lost";
  return std::string(stepsLost != 0 ? "some" : "no") + " losses";
}

}  // namespace vostrel
