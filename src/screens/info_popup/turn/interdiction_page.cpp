/*
 * Builds the interdiction page: four fixed rows, one per placement kind, with the amount
 * available, the penalty, the range from the front and the radius. A row the country may not use,
 * or one without a country record, shows refusal marks in its four columns. Otherwise the amount
 * comes from the turn's entries or a count of strong points, and the rest from the country, the
 * side to move and the shown turn's weather. Reserved values carry "nothing" and "refused" through
 * to addInfoValue, which does the drawing.
 */
#include <array>
#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/placements/asset_rolls.h"
#include "screens/info_popup/info_pages.h"
#include "screens/info_popup/turn/info_values.h"
#include "screens/info_popup/turn/turn_tabs.h"
#include "screens/info_popup/turn/weather_header.h"

namespace vostrel {

namespace {

constexpr int32_t kInterdictionAvailableX = 132;
constexpr int32_t kInterdictionPenaltyX = 220;
constexpr int32_t kInterdictionRangeX = 308;
constexpr int32_t kInterdictionRadiusX = 396;
// Values stand this far below the row's y, so the first row, at 61, has its figures at 71.
constexpr int32_t kInterdictionValueDrop = 10;

// A row of the page: the placement kind, where it stands and the column of
// its button's look on the country's picture.
struct InterdictionRow {
  int16_t kind;
  // Rows are 46 pixels apart; the picture hangs 7 pixels below this y.
  int32_t y;
  int32_t cellX;
};
constexpr std::array<InterdictionRow, 4> kInterdictionRows{{
    {kAssetAirInterdiction, 61, 190},
    {kAssetGroundInterdiction, 107, 218},
    {kAssetStrongPoint, 153, 274},
    {kAssetMinefield, 199, 246},
}};

// The defaults matter where a kind sets no value of its own. An untouched penalty draws nothing,
// while an untouched radius draws a red "*", which is how strong points and minefields get theirs.
struct InterdictionValues {
  int32_t penalty = kInfoValueNone;
  int32_t reducedPenalty = kInfoValueNone;
  int32_t range = 0;
  int32_t radius = kInfoValueRefused;
};

// The default branch answers for minefields, so a new kind added to kInterdictionRows needs its
// own case here, in interdictionAvailable and in interdictionValues.
bool isInterdictionKindRefused(const CountryRecord& country, int16_t kind) {
  switch (kind) {
    case kAssetAirInterdiction: return country.noAirInterdiction != 0;
    case kAssetGroundInterdiction: return country.noGroundInterdiction != 0;
    case kAssetStrongPoint: return country.noStrongPoints != 0;
    default: return country.noMinefields != 0;
  }
}

// The country's strong points due on the turn. Counting marks them for the
// strong-point placement, which a look at another turn must not disturb.
int32_t interdictionStrongPointsDue(int16_t country, int16_t turn) {
  std::vector<StrongPointRecord>& points = gameDatabase().strongPoints;
  // The flags are saved by position, so the count must neither resize nor reorder the list before
  // they are written back.
  std::vector<uint8_t> counted;
  counted.reserve(points.size());
  for (const StrongPointRecord& point : points) counted.push_back(point.placementCounted);
  const int16_t due = countStrongPointsOfKind(country, turn);
  // Writes back the saved flag of every point, not just this country's, so the count's effect on
  // them is undone whichever it touched.
  for (size_t index = 0; index < points.size(); ++index) points[index].placementCounted = counted[index];
  return due;
}

// Strong points alone are counted from their records; the other three kinds read an amount from
// the country's entry for the turn.
int32_t interdictionAvailable(const CountryRecord& record, int16_t country, int16_t kind, int16_t turn) {
  switch (kind) {
    case kAssetAirInterdiction: return countryTurnEntry(record, turn, kTurnEntryAirInterdiction);
    case kAssetGroundInterdiction: return countryTurnEntry(record, turn, kTurnEntryGroundInterdiction);
    case kAssetStrongPoint: return interdictionStrongPointsDue(country, turn);
    default: return countryTurnEntry(record, turn, kTurnEntryMinefields);
  }
}

// The penalties are those the side to move lays on the enemy; the air ones
// and the air radius follow the turn's weather as the rules do.
InterdictionValues interdictionValues(const CountryRecord& country, const SideRecord* side, int16_t kind,
                                      bool goodWeather) {
  InterdictionValues values;
  switch (kind) {
    case kAssetAirInterdiction: {
      if (side != nullptr) {
        // Element 0 is the full penalty and element 1 the reduced one, matching the "Full [Red'd]"
        // heading: 3 and 1 are shown as "3 [ 1 ]".
        const auto& penalty = goodWeather ? side->goodAirPenalty : side->badAirPenalty;
        values.penalty = penalty[0];
        values.reducedPenalty = penalty[1];
      }
      values.range = country.airInterdictDistance;
      values.radius = goodWeather ? country.airInterdictRadiusGood : country.airInterdictRadiusBad;
      break;
    }
    case kAssetGroundInterdiction:
      // Without a side record both penalties keep kInfoValueNone and the column stays blank.
      if (side != nullptr) {
        values.penalty = side->groundPenalty[0];
        values.reducedPenalty = side->groundPenalty[1];
      }
      values.range = country.partisanDistance;
      values.radius = country.partisanRadius;
      break;
    case kAssetStrongPoint:
      // Strong points and minefields go behind the front.
      values.penalty = kInfoValueRefused;
      // Negated because the distance counts back from the front: a stored 2 is shown as "-2
      // Hexes", and 0 as "To Front Line". The air and ground ranges stay positive and get a plus
      // sign.
      values.range = -country.strongPointDistance;
      break;
    default:
      // Minefields have a single penalty, so no bracketed second value follows it.
      values.penalty = side != nullptr ? side->minePenalty : kInfoValueNone;
      values.range = -country.minefieldDistance;
      break;
  }
  return values;
}

void addInterdictionHeaders(InfoPage& page) {
  const InfoTextStyle centred{.align = InfoAlign::centre};
  addInfoText(page, 132, 12, "Available", centred);
  addInfoText(page, 220, 12, "Penalty", centred);
  addInfoText(page, 308, 12, "Range", centred);
  addInfoText(page, 396, 12, "Radius", centred);
  addInfoText(page, 220, 31, "Full [Red'd]", centred);
  addInfoText(page, 308, 31, "from Front", centred);
  addInfoText(page, 396, 31, "Affected", centred);
}

void addRefusedInterdictionRow(InfoPage& page, int32_t y) {
  for (int32_t x : {kInterdictionAvailableX, kInterdictionPenaltyX, kInterdictionRangeX, kInterdictionRadiusX})
    addInfoValue(page, kInfoRed, x, y, kInfoValueRefused, kInfoValueNone, false, false);
}

void addInterdictionRow(InfoPage& page, const CountryRecord& record, int16_t country, const InterdictionRow& row,
                        int16_t turn) {
  const int32_t y = row.y + kInterdictionValueDrop;
  // The amount is the one column withheld; the remaining columns are still filled for an
  // undisclosed turn. Testing first also skips the strong point count.
  if (isTurnUndisclosed(turn)) {
    addUndisclosedAmount(page, kInterdictionAvailableX, y);
  } else {
    const int32_t available = interdictionAvailable(record, country, row.kind, turn);
    // An amount of 0 becomes a cyan "-", anything else a white number.
    addInfoValue(page, available != 0 ? kInfoWhite : kInfoCyan, kInterdictionAvailableX, y, available, kInfoValueNone,
                 false, false);
  }
  // The penalties come from the side to move, not from a side looked up through the country.
  const InterdictionValues values =
      interdictionValues(record, sideRecord(gameState().sideToMove), row.kind, isShownTurnWeatherGood(turn));
  // Cyan is passed throughout, yet a refused value still comes out red, as addInfoValue overrides
  // the colour.
  addInfoValue(page, kInfoCyan, kInterdictionPenaltyX, y, values.penalty, values.reducedPenalty, false, false);
  addInfoValue(page, kInfoCyan, kInterdictionRangeX, y, values.range, kInfoValueNone, true, true);
  addInfoValue(page, kInfoCyan, kInterdictionRadiusX, y, values.radius, kInfoValueNone, true, false);
}

}  // namespace

void composeInterdictionPage(InfoPopupState& state, InfoPage& page) {
  const int16_t turn = state.shownTurn;
  const int16_t country = gameState().currentCountry;
  const CountryRecord* record = countryRecord(country);
  addTurnWeatherHeader(page, turn);
  addInterdictionHeaders(page);
  for (const InterdictionRow& row : kInterdictionRows) {
    // The picture is added before the refusal test, so a refused row still shows what it refuses.
    addInfoFigure(page, InfoItemKind::placementPicture, 35, row.y + 7, country, row.cellX);
    // The null test must come first, since the refusal check reads the record.
    if (record == nullptr || isInterdictionKindRefused(*record, row.kind))
      addRefusedInterdictionRow(page, row.y + kInterdictionValueDrop);
    else
      addInterdictionRow(page, *record, country, row, turn);
  }
  addTurnPageTabs(state, page);
}

}  // namespace vostrel
