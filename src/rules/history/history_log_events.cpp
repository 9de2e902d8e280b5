/*
 * Appends events to the game's history log and keeps its counters in step. `log_history_event`
 * stamps each event with the current turn and side to move, stores it, writes a trace text and
 * raises the counter for its type.
 */
#include "rules/history/history_log_events.h"

#include <string>

#include "data/game_database.h"
#include "rules/map/geometry/battle_hex_numbers.h"

namespace vostrel {

namespace {

const char* const kNoEventText = "****";

// The text each event type shows; types without one keep the placeholder.
std::string eventText(const HistoryEvent& event) {
  switch (event.eventType) {
    case kHistoryEventUnit:
    case kHistoryEventUnitUncounted: {
      const UnitRecord* unit = recordAt(gameDatabase().units, event.unitIndex);
      // A missing unit record gives "Unit []" instead of failing.
      return "Unit [" + (unit != nullptr ? unit->name : std::string()) + "]";
    }
    case kHistoryEventStrongPointDestroyed:
      return "SP killed at " + battleHexText(event.column, event.row);
    case kHistoryEventCombat:
      return "Combat at " + battleHexText(event.column, event.row);
    default:
      return kNoEventText;
  }
}

// Points into `log` so the caller can raise the counter in place. Null means the type has no
// counter of its own, as with `kHistoryEventUnitUncounted`.
int16_t* eventCounter(HistoryLog& log, uint8_t eventType) {
  switch (eventType) {
    case kHistoryEventUnit: return &log.unitEventCount;
    case kHistoryEventStrongPointDestroyed: return &log.strongPointKillCount;
    case kHistoryEventOtherA:
    case kHistoryEventOtherB: return &log.otherEventCount;
    case kHistoryEventCombat: return &log.combatCount;
    default: return nullptr;
  }
}

}  // namespace

void log_history_event(uint8_t eventType, int column, int row, int unitIndex) {
  HistoryLog& log = gameDatabase().history;
  HistoryEvent event;
  event.turn = gameState().turn;
  event.side = gameState().sideToMove;
  event.eventType = eventType;
  // Column and row are narrowed to 8 bits, so callers must pass values from 0 to 255.
  event.column = static_cast<uint8_t>(column);
  event.row = static_cast<uint8_t>(row);
  event.unitIndex = static_cast<int16_t>(unitIndex);
  log.events.push_back(event);
  // The text goes to the shared trace buffer only; the event does not keep it.
  sharedTextBuffer() = eventText(event);
  if (int16_t* counter = eventCounter(log, eventType)) ++*counter;
  // Counts each event, including those without a counter of their own.
  ++log.eventCount;
}

}  // namespace vostrel
