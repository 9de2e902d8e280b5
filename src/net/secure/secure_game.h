#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// A secure e-mail game is bound to the machines and players that play it:
// each machine keeps the game's record, every order checkpoints the turn,
// and a received file that does not follow the record is refused with the
// e-mail start prompt.

// What became of a secure game's record or an order's checkpoint: code 0
// when it was kept (or none was due), else 10 with the reason in words, for
// the player.
inline constexpr int kCheckpointFailed = 10;
struct CheckpointResult {
  int code = 0;
  std::string reason{};
};

// At the start of play; nothing unless the settings' secure word is set. A
// registry key the game needs and the installation did not make fails it.
CheckpointResult createSecureGameRecord();

// After every completed order: the hot-seat save or the secure checkpoint.
// A secure game that lacks a registry key it needs is told as a failure
// even where the checkpoint itself was kept.
CheckpointResult saveTurnEndState();
// When a turn's recording ends: the turn's working files go, the checkpoint stays.
void deleteSecureGameFiles();
// 1 when a prompt was raised and the loaded game must not start.
int16_t checkSecureGame();
// "Data.sav" exists: a secure turn is unfinished.
bool secureGameDataExists();
// The next check returns 0 at once.
void skipNextSecureCheck();
// Resumes the unfinished turn from its checkpoint: 1 when it loaded.
int16_t loadSecureGame();
// The game goes on unsecured.
void closeSecureGame();

}  // namespace vostrel
