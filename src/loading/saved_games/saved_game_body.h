#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/records/game_state.h"
#include "data/records/history_log.h"
#include "data/serializers/data_stream.h"
#include "loading/saved_games/turn_script_part.h"

namespace vostrel {

// The body of a saved game, after its file header and view origin: the save
// header (battle and scenario descriptions and, for kinds 1, 6 and 7, the
// game settings), then the state of play laid over the scenario's records.
// The static rule values are not stored: a save is read over its own
// scenario, loaded first.

inline constexpr size_t kSavedHexBytes = 10;             // hex words 0 to 4
inline constexpr size_t kSavedCountryStateBytes = 1284;  // one country's state part
inline constexpr size_t kSavedWeatherStateBytes = 328;
inline constexpr size_t kHistoryBlockBytes = 30;
inline constexpr size_t kHistoryEventBytes = 9;
// The game state block a tutorial lesson holds in place of the 1200-byte one.
inline constexpr size_t kLessonGameStateBytes = 816;

// Reads or writes the save header for the save kind by the stream's direction.
// Reading fails the stream on a short or corrupt header.
void serializeSaveHeader(DataStream& stream, int16_t kind);

// Reads or writes the state of play for the save kind. With headOnly (reading
// only) just the game state block is moved. False when reading failed or was
// refused: a short body, a stored count above the length of its list, a
// negative count, or a turn script or start save longer than the rest of the
// file. Writing before the scenario's turns have begun chooses the force
// options anew. Reading an e-mail body puts the turn script and start save
// it carries into `carried` (dropped without one); the caller lays them down
// once it has accepted the whole file.
bool serializeGameState(DataStream& stream, int16_t kind, bool headOnly, CarriedReplayPair* carried = nullptr);

// The whole body: the save header, then the state of play.
void writeSavedGameBody(DataStream& out, int16_t kind);

// One 9-byte history event.
void serializeHistoryEvent(HistoryEvent& event, DataStream& stream);

// Deletes the replay folder's scripts and saves ("ReplayScript.dat",
// "ReplaySave.sav", "BuildScript.dat", "BuildSave.sav").
void deleteReplayTempFiles();

// Lays a lesson's older game state over `state`: the words the older block
// shares are taken, the dice tables cleared, the rest kept.
void convertLessonGameState(std::span<const uint8_t, kLessonGameStateBytes> old, GameState& state);

}  // namespace vostrel
