#include "data/game_database.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/map_view_services.h"
#include "screens/info_popup/hex/hex_page_heading.h"
#include "screens/info_popup/info_pages.h"

namespace vostrel {

namespace {

// An enemy unit that is only partly sighted keeps its identity: its page
// would give it away.
bool isUnitPageWithheld(const UnitRecord& unit) {
  return !mapView().isEliminatedUnitsViewOn() && unit.side != gameState().sideToMove &&
         unit.sighting == kSightingPartlySeen;
}

}  // namespace

void composeUnitPage(const InfoPopupState& state, int16_t unit, InfoPage& page) {
  const UnitRecord* record = unitRecordAt(unit);
  if (record != nullptr && isUnitPageWithheld(*record)) return;
  addHexCoordinatesHeading(state, page);
  if (record != nullptr) addInfoFigure(page, InfoItemKind::unitReport, 0, 0, unit);
}

}  // namespace vostrel
