/*
 * Writes the summary pages for three events: a paradrop, a surprise and a release of units. They
 * share a flag of the current country and centred lines of text, and differ in the records they
 * look up. The flag goes in before the lookups, so a page whose record is missing ends early with
 * what it has so far.
 */
#include <string>
#include <utility>

#include "data/game_database.h"
#include "rules/map/geometry/battle_hex_numbers.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/queries/map_queries.h"
#include "screens/info_popup/turn/turn_summary_pages.h"

namespace vostrel {

namespace {

constexpr int32_t kSummaryEventCentreX = 246;

void addSummaryEventLine(InfoPage& page, int32_t y, std::string text) {
  addInfoText(page, kSummaryEventCentreX, y, std::move(text), {.align = InfoAlign::centre});
}

// Every page names the current country first.
void addSummaryEventFlag(InfoPage& page) {
  // The flag belongs to the country in play, which may differ from the one the event text names.
  const int16_t country = gameState().currentCountry;
  if (countryRecord(country) != nullptr) addInfoFigure(page, InfoItemKind::nationFlag, 55, 10, country);
}

const std::string& summarySideName(int side) {
  // Any side other than kSideAxis gets the allied name.
  const SideRulesBlock& rules = gameDatabase().sideRules;
  return side == kSideAxis ? rules.axisName : rules.alliedName;
}

}  // namespace

void composeSummaryParadropPage(int16_t source, InfoPage& page) {
  addSummaryEventFlag(page);
  // An index without a record gives null, and the page is left with the flag alone.
  const SupplySourceRecord* zone = recordAt(gameDatabase().supplySources, source);
  if (zone == nullptr) return;
  addSummaryEventLine(page, 50, infoFormat("Drop Zone '%s'", zone->name.c_str()));
  // Must run before the shared text buffer is read for the second line.
  const NearestPlace nearest = describeNearestPlace(zone->column, zone->row);
  const ObjectiveRecord* place = recordAt(gameDatabase().objectives, nearest.index);
  // Without a place to name, the line would name none.
  if (place == nullptr) return;
  addSummaryEventLine(
      page, 80,
      infoFormat("will arrive %s %d ", sharedTextBuffer().c_str(), nearest.index) + battleHexText(place->column, place->row));
}

void composeSummarySurprisePage(int16_t surprisedSide, int16_t distance, InfoPage& page) {
  addSummaryEventFlag(page);
  // The three lines read on as one message naming both sides: if the Axis is surprised, the first
  // line has the Axis name and the last the Allied one, as the distance is measured from the
  // opponent's front.
  addSummaryEventLine(page, 50, infoFormat("%s Units are surprised.", summarySideName(surprisedSide).c_str()));
  addSummaryEventLine(page, 70, infoFormat("Units further than %d hexes from", distance));
  addSummaryEventLine(
      page, 90,
      infoFormat("the %s front line may not be able to move.", summarySideName(opposingSide(surprisedSide)).c_str()));
}

void composeSummaryReleasePage(int16_t country, InfoPage& page) {
  addSummaryEventFlag(page);
  // Tested before the name is asked for, so a country without a record gets no text.
  if (countryRecord(country) == nullptr) return;
  addSummaryEventLine(page, 50,
                      infoFormat("Units from %s will be released", std::string(countryName(country)).c_str()));
  addSummaryEventLine(page, 70, "and be able to move normally");
}

}  // namespace vostrel
