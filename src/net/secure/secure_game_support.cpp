/*
 * Gives the start, checkpoint, resume and received-file check of a secure game the steps they
 * share, acting on the current game's settings and state, the registry and the start screen.
 */
#include "net/secure/secure_game_support.h"

#include <optional>

#include "data/game_database.h"
#include "data/records/record_constants.h"
#include "net/secure/emg_records.h"
#include "net/secure/registry_keys.h"
#include "platform/registry/registry.h"
#include "rules/dice.h"
#include "rules/front_end_services.h"
#include "rules/screen_services.h"

namespace vostrel {

void stampCurrentSeat(const platform::Guid& profile) {
  GameSettings& settings = gameSettings();
  // The seat indexes the table, so one past its end is left unstamped.
  if (settings.currentSeat >= kSeatCount) return;
  settings.seats[settings.currentSeat].playerId = profile;
  markCurrentSeat();
}

void markCurrentSeat() {
  GameSettings& settings = gameSettings();
  if (settings.currentSeat < kSeatCount) settings.seats[settings.currentSeat].seatStatus = kSeatStateValid;
}

// Seat 0 gives 1 and any other seat gives 0, so the result is one of the first two seats.
uint8_t otherSeat() { return gameSettings().currentSeat == 0 ? 1 : 0; }

bool alliedToMove() { return gameState().sideToMove == kSideAllied; }

void restoreCheckpointDice() {
  if (const std::optional<uint16_t> dice = emgRecordDice(gameSettings().gameId)) restoreDiceState(*dice);
}

// The installation makes both keys; the program never does, and without them
// this machine cannot vouch for the game. Short enough for the prompt's
// large letters.
std::optional<std::string> missingSecureRegistryKey() {
  // Asked first because the EMG key lies under it: with both missing, the player is told of the
  // product key.
  if (!platform::registryKeyExists(kProductKey)) return "No product key: run vostrel-kit registry";
  if (!platform::registryKeyExists(kEmgKey)) return "No EMG key: run vostrel-kit registry";
  return std::nullopt;
}

// The result is always 1, so checkSecureGame can return this call directly to stop the loaded
// game.
int16_t raiseSecurePrompt(int32_t reason, int32_t value) {
  screenServices().setPromptKind(reason, value);
  frontEnd().setStartScreenPromptPending(1);
  return 1;
}

}  // namespace vostrel
