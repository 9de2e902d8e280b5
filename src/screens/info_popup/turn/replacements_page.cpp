/*
 * Builds the replacements page for the current country: an armour row above an infantry row, with
 * points arriving on the shown turn, the pool, two counts of damaged steps and the number of units
 * able to take a replacement now. Figures are gathered first into two row records, then drawn by
 * one routine. The shown turn affects just the weather header and the arrivals; the pools, steps
 * and units are those of the present moment. Without a country record, the header and tabs stand
 * alone.
 */
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/units/steps/replacement_units.h"
#include "rules/units/steps/step_replacement.h"
#include "screens/info_popup/info_pages.h"
#include "screens/info_popup/turn/turn_tabs.h"

namespace vostrel {

namespace {

// What one pool's row shows, armour above infantry.
struct ReplacementsPageRow {
  const char* word;  // as the texts name the pool
  int32_t y;
  // Cells are 28 apart in the sheet, at 1 and 29, and are cut 41 by 27.
  int32_t symbolCellY;  // in the country's sheet
  int32_t symbolY;
  int32_t takersY;
  int32_t arrivals;  // this turn's points for the pool
  int32_t pool;
  int32_t lostSteps;        // steps in states 2 and 3
  int32_t recoveringSteps;  // steps in states 4 and on
  // When 0, the row ends after the step counts and the status texts on the right are left out.
  int32_t rate;             // points a replacement costs; 0: none to earn
  int32_t received;         // replacements earned so far
  int32_t takers;           // units the pool could refill a step of now
};

// Combat units of the country in play on the map by the pool that could
// refill one of their steps now.
void replacementsPageCountTakers(int16_t country, int32_t& armour, int32_t& infantry) {
  // Both totals are cleared first, so whatever the caller had in them is discarded.
  armour = infantry = 0;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    // Units with an arrival turn other than 0 are passed over, even if they count as on the map.
    if (unit.country != country || unit.unitType != kUnitTypeCombat || !isOnMapInPlay(unit) || unit.arrivalTurn != 0)
      continue;
    // The rule takes the unit's position in the list, hence the loop by index. It returns one kind
    // per unit, so a unit adds to one total at most, and to neither for other kinds.
    const int kind = unitReplacementKind(static_cast<int>(index), false, false);
    armour += kind == kReplaceFromMechanizedPool ? 1 : 0;
    infantry += kind == kReplaceFromInfantryPool ? 1 : 0;
  }
}

void addReplacementsPageRow(InfoPage& page, const ReplacementsPageRow& row, int16_t country, int16_t turn,
                            int32_t accumulated) {
  // The added item is returned by reference, so that its size can be set afterwards.
  InfoItem& symbol = addInfoFigure(page, InfoItemKind::countrySheetCell, 30, row.symbolY, country, 1, row.symbolCellY);
  symbol.width = 41;
  symbol.height = 27;
  addInfoText(page, 30, row.takersY,
              row.takers == 0
                  ? infoFormat("No units can take %s replacements", row.word)
                  : infoFormat("%d Unit%s can take %s replacements", row.takers, row.takers == 1 ? "" : "s", row.word));
  // Hides the arrivals alone. The "?" keeps the right edge at 115, where the number would end.
  if (isTurnUndisclosed(turn))
    addInfoText(page, 115, row.y, "?", {.colour = kInfoLightRed, .align = InfoAlign::right});
  else
    addPoolValue(page, kInfoTextColour, 115, row.y, row.arrivals, 0, true, 1);
  addPoolValue(page, kInfoGrey, 155, row.y, row.pool, 0, false, 1);
  addPoolValue(page, kInfoGrey, 195, row.y, row.lostSteps, 0, false, 1);
  addPoolValue(page, kInfoGrey, 235, row.y, row.recoveringSteps, 0, false, 1);
  // Leaving here also keeps a kind that earns no replacements from showing a meaningless count to
  // the next one.
  if (row.rate == 0) return;
  addInfoText(page, 300, row.y,
              row.received == 0
                  ? infoFormat("No %s Replacements", row.word)
                  : infoFormat("%d %s Replacement%s", row.received, row.word, row.received == 1 ? "" : "s"));
  // Points still missing for the next replacement: at a rate of 10 with 2 received and 23 points
  // accumulated, (2 + 1) * 10 - 23 gives "(+7 for next)". Both rows are measured against the same
  // accumulated total.
  addInfoText(page, 500, row.y, infoFormat("(+%d for next)", (row.received + 1) * row.rate - accumulated),
              {.align = InfoAlign::right});
}

void addReplacementsPageFigures(InfoPage& page, const CountryRecord& record, int16_t country, int16_t turn) {
  const InfoTextStyle rightAligned{.align = InfoAlign::right};
  addInfoFigure(page, InfoItemKind::nationFlag, 100, 9, country);
  addInfoText(page, 235, 12, "Replacement Data", rightAligned);
  // One non-zero rate is enough for the heading, as either row may then have a status text below
  // it.
  if (record.pointsPerArmReplacement != 0 || record.pointsPerInfReplacement != 0)
    addInfoText(page, 330, 38, "Alert Replacement Status");
  addInfoText(page, 115, 38, "In", rightAligned);
  addInfoText(page, 155, 38, "Pool", rightAligned);
  // These two picture cells head the lost and recovering step columns, whose numbers end at x =
  // 195 and 235.
  addInfoCell(page, 17, 152, 127, 16, 26, 179, 29);
  addInfoCell(page, 17, 169, 127, 16, 26, 220, 29);

  int16_t infantryLost = 0, armourLost = 0, infantryRecovering = 0, armourRecovering = 0;
  // The order of arguments is infantry before armour within each pair, the reverse of the takers
  // call below. All four share a type, so a swap would compile and exchange the rows' figures.
  countReplacementUnits(infantryLost, armourLost, infantryRecovering, armourRecovering);
  int32_t armourTakers = 0, infantryTakers = 0;
  replacementsPageCountTakers(country, armourTakers, infantryTakers);
  // Filled by position in the order of ReplacementsPageRow. The infantry row repeats the armour
  // layout 60 pixels lower: 104 and 164, 95 and 155, 130 and 190.
  const ReplacementsPageRow rows[] = {
      {"Arm", 104, 1, 95, 130, countryTurnEntry(record, turn, kTurnEntryMechanizedPoints), record.mechanizedPool,
       armourLost, armourRecovering, record.pointsPerArmReplacement, record.mechReplacementsReceived, armourTakers},
      {"Inf", 164, 29, 155, 190, countryTurnEntry(record, turn, kTurnEntryInfantryPoints), record.infantryPool,
       infantryLost, infantryRecovering, record.pointsPerInfReplacement, record.infReplacementsReceived,
       infantryTakers},
  };
  for (const ReplacementsPageRow& row : rows)
    addReplacementsPageRow(page, row, country, turn, record.capturePointsAccumulated);
}

}  // namespace

void composeReplacementsPage(InfoPopupState& state, InfoPage& page) {
  addTurnWeatherHeader(page, state.shownTurn);
  const int16_t country = gameState().currentCountry;
  const CountryRecord* record = countryRecord(country);
  if (record != nullptr) addReplacementsPageFigures(page, *record, country, state.shownTurn);
  addTurnPageTabs(state, page);
}

}  // namespace vostrel
