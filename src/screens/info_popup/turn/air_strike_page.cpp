/*
 * Builds the air strike page for the current country and the shown turn: weather header, column
 * headings, then a block of figures for either strike kind the country has active. A block takes
 * its rules from the country record through a kind-neutral struct, hides its amount on an
 * undisclosed turn and picks its badge by the turn's weather. Its sample diagram needs a target
 * hex, which is found by running the placement marking on the live map and scanning the result.
 * The marks are saved before that and put back afterwards, so composing the page leaves them
 * unchanged.
 */
#include "screens/info_popup/turn/air_strike_page.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/placements/placement_targets.h"
#include "screens/info_popup/info_pages.h"
#include "screens/info_popup/turn/info_values.h"
#include "screens/info_popup/turn/turn_tabs.h"
#include "screens/info_popup/turn/weather_header.h"

namespace vostrel {

namespace {

// The strike ratings' badges of the panel parts picture, one per rating
// 27 pixels apart.
constexpr int32_t kAirStrikeBadgePicture = 48;
// Ratings count from 1, so the badge for rating 3 is cut at y = 441 + 27 * 2 = 495. The 26-pixel
// height leaves one pixel between neighbours.
constexpr int32_t kAirStrikeBadgeX = 435;
constexpr int32_t kAirStrikeBadgeFirstY = 441;
constexpr int32_t kAirStrikeBadgePitch = 27;
constexpr int32_t kAirStrikeBadgeWidth = 23;
constexpr int32_t kAirStrikeBadgeHeight = 26;

// The fields are filled by position in airStrikeKindRules. They share one type, so a change of
// order here must be made there too, or values land silently in the wrong column.
struct AirStrikeKindRules {
  uint8_t active;
  uint8_t ratingGood;
  uint8_t ratingBad;
  uint8_t secondBadge;
  uint8_t spread;
  uint8_t safeZone;
  uint8_t scatter;
  uint8_t range;
};

// One kind's rows on the page.
struct AirStrikeKindPlace {
  int16_t kind;
  size_t turnEntry;
  int32_t cellX;
  // Base line of the block: with y = 90 the name stands at 70, the values at 104, the safe zone at
  // 116 and the badges at 91 and 64.
  int32_t y;
  int32_t diagramY;
};
constexpr std::array<AirStrikeKindPlace, 2> kAirStrikeKindPlaces{{
    {kAssetAirStrike1, kTurnEntryAirStrike1, 302, 90, 50},
    {kAssetAirStrike2, kTurnEntryAirStrike2, 330, 174, 160},
}};

AirStrikeKindRules airStrikeKindRules(const CountryRecord& country, int16_t kind) {
  if (kind == kAssetAirStrike1)
    return {country.airStrike1Active,        country.airStrike1RatingGood, country.airStrike1RatingBad,
            country.airStrike1DoubleDie,     country.airStrike1Radius,     country.airStrike1SafeZone,
            country.airStrike1ScatterChance, country.airStrike1Range};
  return {country.airStrike2Active,        country.airStrike2RatingGood, country.airStrike2RatingBad,
          country.airStrike2DoubleDie,     country.airStrike2Radius,     country.airStrike2SafeZone,
          country.airStrike2ScatterChance, country.airStrike2Range};
}

// The country is used as an index without a check, so callers must already know that it has a
// record.
const std::string& airStrikeKindName(int16_t country, int16_t kind) {
  const SideRulesBlock& rules = gameDatabase().sideRules;
  const auto& names = kind == kAssetAirStrike1 ? rules.countryTexts3 : rules.countryTexts4;
  return names[static_cast<size_t>(country)];
}

// The two marks the target marking sets on every hex of the play area.
std::vector<uint8_t> savedAirStrikeMarks() {
  // Two bytes go in per cell, valid-target mark first, column by column. With columns of 3 cells,
  // cell 0 of column 1 owns bytes 6 and 7.
  std::vector<uint8_t> marks;
  for (const std::vector<HexCell>& column : gameDatabase().hexMap) {
    for (const HexCell& cell : column) {
      marks.push_back(static_cast<uint8_t>(hexField(cell, kValidTargetMark)));
      marks.push_back(static_cast<uint8_t>(hexField(cell, kTargetHighlight)));
    }
  }
  return marks;
}

// Must walk the map in the same order as savedAirStrikeMarks and find it the same size, since the
// bytes carry no positions.
void restoreAirStrikeMarks(const std::vector<uint8_t>& marks) {
  size_t next = 0;
  for (std::vector<HexCell>& column : gameDatabase().hexMap) {
    for (HexCell& cell : column) {
      setHexField(cell, kValidTargetMark, marks[next++]);
      setHexField(cell, kTargetHighlight, marks[next++]);
    }
  }
}

// The end column and row are exclusive: with firstColumn 0 and endColumn 10, columns 0 and 9 are
// edges.
bool isOnPlayAreaEdge(const ScenarioRect& rect, int column, int row) {
  return column == rect.firstColumn || column == rect.endColumn - 1 || row == rect.firstRow || row == rect.endRow - 1;
}

AirStrikeSampleHex scanForAirStrikeSample() {
  const ScenarioRect rect = playRect(activeScenario());
  HexMap& map = gameDatabase().hexMap;
  AirStrikeSampleHex inner;
  // Kept apart from the inner hits so that an edge target serves only when no inner one turns up.
  AirStrikeSampleHex edge;
  for (int column = rect.firstColumn; column < rect.endColumn; ++column) {
    for (int row = rect.firstRow; row < rect.endRow; ++row) {
      const HexCell* cell = hexAt(map, column, row);
      if (cell == nullptr || hexField(*cell, kValidTargetMark) == 0) continue;
      const AirStrikeSampleHex hex{true, static_cast<int16_t>(column), static_cast<int16_t>(row)};
      if (isOnPlayAreaEdge(rect, column, row)) {
        edge = hex;
        continue;
      }
      inner = hex;
      // Leaves the row loop only, so the next column is still scanned and may replace this hit. If
      // column 4 stops at an occupied hex and column 6 has an empty inner target, column 6 wins.
      if (topUnit(*cell) != 0) break;
    }
  }
  return inner.found ? inner : edge;
}

void addAirStrikeHeaders(InfoPage& page, const CountryRecord* country) {
  addInfoText(page, 117, 40, "Available");
  addInfoText(page, 182, 40, "Scatter Chance");
  addInfoText(page, 300, 40, "Strike Range");
  addInfoText(page, 478, 40, "Radius", {.align = InfoAlign::centre});
  if (country != nullptr && (country->airStrike1SafeZone != 0 || country->airStrike2SafeZone != 0))
    addInfoText(page, 306, 52, "Safe Zone", {.colour = kInfoLightRed});
}

void addAirStrikeBadge(InfoPage& page, int32_t rating, int32_t y) {
  addInfoDataCell(page, kAirStrikeBadgePicture, kAirStrikeBadgeX,
                  kAirStrikeBadgeFirstY + kAirStrikeBadgePitch * (rating - 1), kAirStrikeBadgeWidth,
                  kAirStrikeBadgeHeight, 86, y);
}

void addAirStrikeKind(InfoPage& page, int16_t country, const AirStrikeKindPlace& place, const AirStrikeKindRules& rules,
                      int16_t turn) {
  // Dereferenced without a test: composeAirStrikePage calls this only after finding the record.
  const CountryRecord& record = *countryRecord(country);
  const int32_t y = place.y;
  addInfoFigure(page, InfoItemKind::placementPicture, 35, y + 7, country, place.cellX);
  addInfoText(page, 35, y - 20, airStrikeKindName(country, place.kind));

  const InfoTextStyle centred{.align = InfoAlign::centre};
  const int32_t valueY = y + 14;
  if (isTurnUndisclosed(turn)) {
    addUndisclosedAmount(page, 140, valueY);
  } else {
    const int available = countryTurnEntry(record, turn, place.turnEntry);
    addInfoText(page, 140, valueY, available != 0 ? infoFormat("%d", available) : "-",
                {.colour = kInfoWhite, .align = InfoAlign::centre});
  }
  // Scatter is stored in steps of 5 per cent, so 3 reads "15% Chance"; 0 reads "-".
  addInfoText(page, 220, valueY, rules.scatter != 0 ? infoFormat("%d%c Chance", 5 * rules.scatter, '%') : "-", centred);
  addInfoText(page, 332, valueY,
              rules.range != 0 ? infoFormat("+%d Hex%s", rules.range, rules.range == 1 ? "" : "es") : "-", centred);
  if (rules.safeZone != 0)
    addInfoText(page, 332, y + 26, infoFormat("%d Hex Safe Zone", rules.safeZone),
                {.colour = kInfoLightRed, .align = InfoAlign::centre});

  // A rating of 0 means no badge in this weather. It must be skipped, because rating - 1 would
  // otherwise cut the picture one pitch above the first badge.
  const int32_t rating = isShownTurnWeatherGood(turn) ? rules.ratingGood : rules.ratingBad;
  if (rating != 0) {
    addAirStrikeBadge(page, rating, y + 1);
    // The second badge repeats the same rating 27 pixels higher, one badge pitch above the first.
    if (rules.secondBadge != 0) addAirStrikeBadge(page, rating, y - 26);
  }

  const AirStrikeSampleHex sample = chooseAirStrikeSampleHex(place.kind);
  if (sample.found)
    addInfoFigure(page, InfoItemKind::airStrikeDiagram, 430, place.diagramY, sample.column, sample.row,
                  rules.spread == 0 ? 1 : 0);
}

}  // namespace

AirStrikeSampleHex chooseAirStrikeSampleHex(int16_t kind) {
  // The save must come before the marking and the restore after the scan, since the scan reads the
  // fresh marks from the map itself.
  const std::vector<uint8_t> marks = savedAirStrikeMarks();
  markPlacementTargets(kind, true);
  const AirStrikeSampleHex sample = scanForAirStrikeSample();
  restoreAirStrikeMarks(marks);
  return sample;
}

void composeAirStrikePage(InfoPopupState& state, InfoPage& page) {
  const int16_t turn = state.shownTurn;
  const int16_t country = gameState().currentCountry;
  const CountryRecord* record = countryRecord(country);
  addTurnWeatherHeader(page, turn);
  addAirStrikeHeaders(page, record);
  if (record != nullptr) {
    addInfoFigure(page, InfoItemKind::nationFlag, 100, 9, country);
    for (const AirStrikeKindPlace& place : kAirStrikeKindPlaces) {
      const AirStrikeKindRules rules = airStrikeKindRules(*record, place.kind);
      // An inactive kind leaves its block empty; the other keeps its fixed place.
      if (rules.active != 0) addAirStrikeKind(page, country, place, rules, turn);
    }
  }
  addTurnPageTabs(state, page);
}

}  // namespace vostrel
