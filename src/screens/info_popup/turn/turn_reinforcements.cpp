#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "rules/map/hex_state/unit_states.h"
#include "screens/info_popup/info_pages.h"

namespace vostrel {

namespace {

// Counters stand 29 pixels apart, 18 to a row, the rows 46 apart; no more
// than three rows fit above the tabs.
constexpr int32_t kTurnArrivalFirstX = 69;
constexpr int32_t kTurnArrivalFirstY = 107;
constexpr int32_t kTurnArrivalPitchX = 29;
constexpr int32_t kTurnArrivalPitchY = 46;
constexpr int32_t kTurnArrivalsPerRow = 18;
constexpr int32_t kTurnArrivalsDrawn = 54;
// From this many arrivals the title moves up out of the counters' way.
constexpr int32_t kTurnArrivalsCrowded = 13;

bool isTurnArrivalOmaTraveller(const UnitRecord& unit) {
  return unit.arrivalStatus >= kFirstTravelStatus && unit.arrivalStatus <= kLastTravelStatus;
}

bool isTurnArrival(const UnitRecord& unit, int16_t country, int16_t turnsAhead) {
  if (unit.country != country || unit.arrivalTurn != turnsAhead) return false;
  if (isTurnArrivalOmaTraveller(unit)) return true;
  return unit.column != 0 && unit.row != 0 && unit.withdrawn == 0;
}

void addTurnArrivalCounter(InfoPage& page, int32_t drawn, int16_t unit, const UnitRecord& record) {
  const int32_t x = kTurnArrivalFirstX + kTurnArrivalPitchX * (drawn % kTurnArrivalsPerRow);
  const int32_t y = kTurnArrivalFirstY + kTurnArrivalPitchY * (drawn / kTurnArrivalsPerRow);
  addInfoFigure(page, InfoItemKind::unitCounter, x, y, unit, 0);
  // How the unit comes: through an OMA or by air; others carry no label.
  InfoTextStyle label{.align = InfoAlign::centre, .font = 3};
  if (isTurnArrivalOmaTraveller(record)) {
    label.colour = kInfoWhite;
    addInfoText(page, x + 12, y + 27, "oma", label);
  } else if (record.arrivalStatus == kArrivalByAirDrop) {
    label.colour = kInfoYellow;
    addInfoText(page, x + 12, y + 27, "para", label);
  }
}

}  // namespace

int32_t addTurnReinforcements(InfoPage& page, int16_t country, int16_t turnsAhead) {
  if (turnsAhead <= 0) return 0;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  int32_t count = 0;
  for (size_t index = 0; index < units.size(); ++index) {
    if (!isTurnArrival(units[index], country, turnsAhead)) continue;
    if (count < kTurnArrivalsDrawn) addTurnArrivalCounter(page, count, static_cast<int16_t>(index), units[index]);
    ++count;
  }
  const int32_t y = count < kTurnArrivalsCrowded ? 90 : 70;
  addInfoText(page, 139, y, "Reinforcements", {.align = InfoAlign::centre});
  addInfoText(page, 56, y, count == 0 ? "-" : infoFormat("+ %d", count));
  return count;
}

}  // namespace vostrel
