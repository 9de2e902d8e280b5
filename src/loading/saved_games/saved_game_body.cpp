#include "loading/saved_games/saved_game_body.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "data/movement_cost_grid.h"
#include "data/serializers/formation_serializers.h"
#include "data/serializers/map_object_serializers.h"
#include "data/serializers/unit_serializers.h"
#include "loading/saved_games/country_save_state.h"
#include "rules/saved_game_services.h"
#include "loading/saved_games/save_load_state.h"
#include "loading/saved_games/turn_script_part.h"
#include "loading/scenario_loading.h"
#include "rules/turns/start/scenario_start.h"

namespace vostrel {

namespace {

constexpr int kSavedHexWords = static_cast<int>(kSavedHexBytes / 2);
// The trace of the history names the size its event array had in the first
// version of the format.
constexpr int kTracedHistoryDataSize = 48;

const char* directionWord(const DataStream& stream) { return stream.isWriting() ? "Save " : "Load "; }

template <typename... Values>
void trace(const char* format, Values... values) {
  char line[128];
  std::snprintf(line, sizeof line, format, values...);
  sharedTextBuffer() = line;
}

// Moves words 0..4 of every hex of the battle map. A map smaller than the
// battle the header names cannot take the save; when writing, such cells are
// stored blank so the layout holds.
bool serializeHexCells(DataStream& stream) {
  const BattleInfo& battle = battleInfo();
  for (int column = 0; column < battle.mapColumns; ++column) {
    for (int row = 0; row < battle.mapRows; ++row) {
      HexCell blank{};
      HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
      if (cell == nullptr && stream.isReading()) {
        stream.markFailed();
        return false;
      }
      HexCell& target = cell != nullptr ? *cell : blank;
      for (int word = 0; word < kSavedHexWords; ++word) stream.value(target.words[word]);
    }
  }
  return !stream.failed();
}

// The list's length as its count, then one state block per record. On
// reading, a count beyond the list (a save of another scenario) or below 0
// refuses the save; records past the count keep their scenario values.
template <typename Record, typename SerializeState>
bool serializeRecordList(std::vector<Record>& records, DataStream& stream, const std::string& tracePrefix,
                         const char* label, SerializeState serializeState) {
  int16_t count = static_cast<int16_t>(std::min<size_t>(records.size(), std::numeric_limits<int16_t>::max()));
  stream.value(count);
  if (stream.failed() || count < 0 || static_cast<size_t>(count) > records.size()) {
    stream.markFailed();
    return false;
  }
  trace("%s%s:%s size = %d\n", tracePrefix.c_str(), directionWord(stream), label, count);
  for (int index = 0; index < count; ++index) serializeState(records[static_cast<size_t>(index)], stream);
  return !stream.failed();
}

void serializeHistoryBlock(HistoryLog& history, DataStream& stream) {
  stream.value(history.unitEventCount);
  stream.value(history.combatCount);
  stream.value(history.strongPointKillCount);
  stream.value(history.otherEventCount);
  stream.value(history.eventCount);
  stream.value(history.historyWord5);
  stream.values(history.reserved1);
}

bool serializeHistory(DataStream& stream) {
  HistoryLog& history = gameDatabase().history;
  if (stream.isWriting()) {
    // The stored count is the events' own length, whatever the counter says.
    history.eventCount =
        static_cast<int16_t>(std::min<size_t>(history.events.size(), std::numeric_limits<int16_t>::max()));
  }
  serializeHistoryBlock(history, stream);
  if (stream.failed() || !stream.canHold(history.eventCount, kHistoryEventBytes)) {
    stream.markFailed();
    return false;
  }
  trace("%s:history event size = %d size of historyData %d\n", directionWord(stream), history.eventCount,
        kTracedHistoryDataSize);
  if (stream.isReading()) {
    history.events.assign(static_cast<size_t>(history.eventCount), HistoryEvent{});
  }
  for (int index = 0; index < history.eventCount; ++index) {
    serializeHistoryEvent(history.events[static_cast<size_t>(index)], stream);
  }
  return !stream.failed();
}

// The game state block: a lesson read holds the older, shorter block. A
// whole read lays the save over the scenario's own units and formations with
// the force options the save was made with.
bool serializeGameStateBlock(DataStream& stream, bool headOnly) {
  if (stream.isWriting()) {
    if (!headOnly && activeScenario().prepared == 0 && !reloadUnitsAndFormations(true)) {
      stream.markFailed();
      return false;
    }
    serializeGameState(gameState(), stream);
    return !stream.failed();
  }
  resetTurnStatistics();
  if (isLessonActive() != 0) {
    std::array<uint8_t, kLessonGameStateBytes> old{};
    stream.bytes(old.data(), old.size());
    if (stream.failed()) return false;
    convertLessonGameState(old, gameState());
    return true;
  }
  serializeGameState(gameState(), stream);
  if (stream.failed()) return false;
  if (!headOnly && !reloadUnitsAndFormations(false)) {
    stream.markFailed();
    return false;
  }
  return true;
}

// Every list's state in the saved order, with the weather and the countries
// between the bridges and the supply sources.
bool serializeRecordLists(DataStream& stream) {
  GameDatabase& data = gameDatabase();
  const int16_t unitVersion = stream.isWriting() ? kUnitStateWriteVersion : kSavedGameVersion;
  const int16_t formationVersion = stream.isWriting() ? kFormationWriteVersion : kSavedGameVersion;
  const std::string unitsPrefix = "(" + std::to_string(data.units.size()) + ") ";

  const auto serializeUnit = [unitVersion](UnitRecord& unit, DataStream& s) {
    serializeUnitState(unit, s, unitVersion);
  };
  if (!serializeRecordList(data.units, stream, unitsPrefix, "Units", serializeUnit) ||
      !serializeRecordList(data.objectives, stream, "", "Object", serializeObjectiveState) ||
      !serializeRecordList(data.strongPoints, stream, "", "Strong", serializeStrongPointState)) {
    return false;
  }
  for (auto& sideOmas : data.omas) {
    for (OmaRecord& oma : sideOmas) serializeOmaState(oma, stream);
  }
  if (!serializeRecordList(data.bridges, stream, "", "Bridge", serializeBridgeState)) return false;
  serializeSavedWeatherState(data.sideRules.weather, stream);
  for (CountryRecord& country : data.countries) serializeSavedCountryState(country, stream);
  return serializeRecordList(data.supplySources, stream, "", "Supply", serializeSupplyState) &&
         serializeRecordList(data.reinforcements, stream, "", "Rein", serializeReinforcementState) &&
         serializeRecordList(data.formations, stream, "", "Form",
                             [formationVersion](FormationRecord& formation, DataStream& s) {
                               serializeFormationState(formation, s, formationVersion);
                             });
}

}  // namespace

bool serializeGameState(DataStream& stream, int16_t kind, bool headOnly, CarriedReplayPair* carried) {
  if (stream.failed() || !serializeGameStateBlock(stream, headOnly)) return false;
  if (headOnly) return true;
  if (!serializeHexCells(stream)) return false;
  if (stream.isReading()) {
    resizeMoveGrid(battleInfo().mapColumns, battleInfo().mapRows);
    markSelectedHex(-1, -1);
    markTargetHex(-1, -1);
  }
  if (!serializeRecordLists(stream)) return false;
  if (kind == kSaveKindEmail) {
    CarriedReplayPair dropped;
    if (stream.isWriting()) {
      writeTurnScriptPart(stream);
    } else if (!readTurnScriptPart(stream, carried != nullptr ? *carried : dropped)) {
      return false;
    }
  }
  return serializeHistory(stream);
}

void writeSavedGameBody(DataStream& out, int16_t kind) {
  if (!out.isWriting() || out.failed()) return;
  serializeSaveHeader(out, kind);
  serializeGameState(out, kind, false);
}

void serializeHistoryEvent(HistoryEvent& event, DataStream& stream) {
  stream.value(event.turn);
  stream.value(event.side);
  stream.value(event.eventType);
  stream.value(event.column);
  stream.value(event.row);
  stream.value(event.unitIndex);
}

}  // namespace vostrel
