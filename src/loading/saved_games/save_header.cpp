#include <optional>
#include <string>
#include <string_view>

#include "data/files/battle_data_file.h"
#include "data/files/scenario_data_file.h"
#include "data/files/stored_paths.h"
#include "data/game_database.h"
#include "data/serializers/data_file_header.h"
#include "rules/saved_game_services.h"
#include "loading/saved_games/saved_game_body.h"
#include "platform/files/name_order.h"

namespace vostrel {

namespace {

constexpr std::string_view kScenarioRootPrefix = "Scenarios\\";

// Where the scenario lies below the game folder's scenario root, in the
// stored form; empty when it lies elsewhere, where no other player's game
// folder could have it.
std::string storedSeatScenarioFolder() {
  const std::optional<std::string> stored = storedPathOf(folders().scenarioFolder);
  if (!stored || stored->size() <= kScenarioRootPrefix.size() ||
      !platform::equalIgnoringCase(std::string_view(*stored).substr(0, kScenarioRootPrefix.size()),
                                   kScenarioRootPrefix)) {
    return {};
  }
  return stored->substr(kScenarioRootPrefix.size());
}

// The seat playing here records where its scenario lies below the program's
// scenario root and which side it left to move, so the other players can
// find the scenario and see whose turn the file carries.
void recordCurrentSeat(GameSettings& settings) {
  if (settings.currentSeat >= kSeatCount) return;
  settings.seatScenarioFolder[settings.currentSeat] = storedSeatScenarioFolder();
  settings.seats[settings.currentSeat].seatSide = static_cast<uint8_t>(gameState().sideToMove & 0xFF);
}

void serializeSeat(SeatRecord& seat, DataStream& stream) {
  stream.values(seat.playerId);
  stream.value(seat.seatWord);
  stream.value(seat.seatSide);
  stream.value(seat.seatStatus);
  stream.valuesReversed(seat.seatBytes);
}

void serializeGameSettings(GameSettings& settings, DataStream& stream) {
  for (int seat = kSeatCount - 1; seat >= 0; --seat) serializeSeat(settings.seats[seat], stream);
  stream.values(settings.gameId);
  stream.value(settings.currentSeat);
  stream.values(settings.playModeWords);
  stream.valuesReversed(settings.turnWords);
  for (int seat = kSeatCount - 1; seat >= 0; --seat) {
    for (SeatTexts* texts :
         {&settings.seatTexts1, &settings.seatTexts2, &settings.seatTexts3, &settings.seatScenarioFolder}) {
      serializeCheckedString(stream, (*texts)[seat]);
    }
  }
  for (std::string& text : settings.settingsTexts) serializeCheckedString(stream, text);
}

}  // namespace

void serializeSaveHeader(DataStream& stream, int16_t kind) {
  if (stream.failed()) return;
  serializeBattleInfoBlock(battleInfo(), stream);
  // The hex cells that follow are counted by the map's size: a map without
  // columns or rows is no battle.
  if (stream.isReading() && (battleInfo().mapColumns == 0 || battleInfo().mapRows == 0)) stream.markFailed();
  serializeBattleInfoTexts(battleInfo(), stream, kBattleDataVersion);
  serializeScenarioInfoBlock(activeScenario(), stream);
  serializeScenarioInfoTexts(activeScenario(), stream, kScenarioInfoTexts);
  if (!carriesGameSettings(kind)) return;
  if (stream.isWriting()) recordCurrentSeat(gameSettings());
  serializeGameSettings(gameSettings(), stream);
}

}  // namespace vostrel
