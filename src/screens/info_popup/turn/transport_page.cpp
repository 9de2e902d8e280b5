/*
 * Builds the transport page: rows for trucks, trains and ships, with the amount available on the
 * shown turn and the movement points. A table ties each kind to its turn entry and its places on
 * the screen, and the rows are drawn from it in order. A kind the country lacks, or a missing
 * country record, gives a red "*" in both columns, though its symbol still appears. An undisclosed
 * turn hides the amount but not the movement points.
 */
#include <array>
#include <cstddef>
#include <cstdint>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "screens/info_popup/info_pages.h"
#include "screens/info_popup/turn/info_values.h"
#include "screens/info_popup/turn/turn_tabs.h"

namespace vostrel {

namespace {

constexpr int32_t kTransportAvailableX = 176;
constexpr int32_t kTransportMovementX = 352;

enum class TransportKind : uint8_t { trucks, trains, ships };

// A row of the page with the kind's symbol on the country's picture
// (41 x 27 at (1, symbolY)).
struct TransportRow {
  TransportKind kind;
  size_t turnEntry;
  // Symbols lie 28 apart in the sheet: 57, 85 and 113.
  int32_t symbolY;
  int32_t pictureY;
  // Text line of the row, 9 pixels below the top of its 27-pixel symbol; the rows are 39 pixels
  // apart.
  int32_t y;
};
constexpr std::array<TransportRow, 3> kTransportRows{{
    {TransportKind::trucks, kTurnEntryTrucks, 57, 53, 62},
    {TransportKind::trains, kTurnEntryTrains, 85, 92, 101},
    {TransportKind::ships, kTurnEntryShips, 113, 131, 140},
}};

bool isTransportKindAllowed(const CountryRecord& country, TransportKind kind) {
  switch (kind) {
    case TransportKind::trucks: return country.hasTrucks != 0;
    case TransportKind::trains: return country.hasTrains != 0;
    case TransportKind::ships: return country.hasShips != 0;
  }
  // Reached only by a value outside the three kinds, which then counts as not allowed.
  return false;
}

// Ships carry no movement points of their own.
int32_t transportMovementPoints(const CountryRecord& country, TransportKind kind) {
  switch (kind) {
    case TransportKind::trucks: return country.moveRoad;
    case TransportKind::trains: return country.moveRail;
    // The reserved value makes addInfoValue draw a red "*" for ships even when the country has
    // them.
    case TransportKind::ships: return kInfoValueRefused;
  }
  return kInfoValueRefused;
}

void addTransportHeaders(InfoPage& page) {
  const InfoTextStyle centred{.align = InfoAlign::centre};
  addInfoText(page, 176, 12, "Transport", centred);
  addInfoText(page, 352, 12, "Transport", centred);
  addInfoText(page, 176, 31, "Available", centred);
  addInfoText(page, 352, 31, "Movement Points", centred);
}

void addTransportRow(InfoPage& page, const CountryRecord& country, const TransportRow& row, int16_t turn) {
  if (isTurnUndisclosed(turn)) {
    addUndisclosedAmount(page, kTransportAvailableX, row.y);
  } else {
    // An amount of 12 is shown as a white "12", and 0 as a cyan "-".
    const int32_t amount = countryTurnEntry(country, turn, row.turnEntry);
    addInfoValue(page, amount != 0 ? kInfoWhite : kInfoCyan, kTransportAvailableX, row.y, amount, kInfoValueNone, false,
                 false);
  }
  // Stands outside the disclosure test because movement points belong to the country, not to the
  // turn.
  addInfoValue(page, kInfoCyan, kTransportMovementX, row.y, transportMovementPoints(country, row.kind), kInfoValueNone,
               false, false);
}

}  // namespace

void composeTransportPage(InfoPopupState& state, InfoPage& page) {
  const int16_t turn = state.shownTurn;
  const int16_t country = gameState().currentCountry;
  const CountryRecord* record = countryRecord(country);
  addTurnWeatherHeader(page, turn);
  addTransportHeaders(page);
  for (const TransportRow& row : kTransportRows) {
    InfoItem& symbol = addInfoFigure(page, InfoItemKind::countrySheetCell, 29, row.pictureY, country, 1, row.symbolY);
    // The size matches the symbol's cell in the sheet; it is set on the item just added.
    symbol.width = 41;
    symbol.height = 27;
    // The record is tested before use, so a country without one falls through to the refused marks
    // for all three rows.
    if (record != nullptr && isTransportKindAllowed(*record, row.kind)) {
      addTransportRow(page, *record, row, turn);
    } else {
      for (int32_t x : {kTransportAvailableX, kTransportMovementX})
        addInfoValue(page, kInfoRed, x, row.y, kInfoValueRefused, kInfoValueNone, false, false);
    }
  }
  addTurnPageTabs(state, page);
}

}  // namespace vostrel
