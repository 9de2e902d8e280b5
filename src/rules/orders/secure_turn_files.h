#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/game_settings.h"

namespace vostrel {

// A file of the secure folder, "SaveEmail\Secure" in the program folder; the
// empty path, which names no file, while a link stands in the folder's place.
std::string secureFilePath(std::string_view name);

// "Data.sav": the turn script's record counter and the seats' block of the
// settings (seats, game id, current seat, play modes and turn words).
inline constexpr size_t kSecureTurnDataBytes = 422;
struct SecureTurnData {
  int16_t recordCount = 0;
  GameSettings settings;
};
std::vector<uint8_t> encodeSecureTurnData(const SecureTurnData& data);
// Only a file of exactly the stored size is read; the settings outside the
// stored block are taken from `base`.
std::optional<SecureTurnData> decodeSecureTurnData(std::span<const uint8_t> bytes, const GameSettings& base);

// 1 when the game is both an e-mail game and a secure one.
int16_t isSecureEmailGame();

// Writes "Data.sav" (the script's record counter and the seats' settings)
// and copies the turn script, when there is one, into the secure folder;
// false when either could not be written.
bool storeSecureTurnData();

// Takes the secure copies back: "Data.sav" when present restarts the
// recording where it stood, and the script and save pairs return to the
// replay folder.
void restoreSecureReplayFiles();

}  // namespace vostrel
