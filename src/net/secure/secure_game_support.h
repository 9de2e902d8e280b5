#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/process/random_guid.h"

namespace vostrel {

// The secure folder's file that exists while a secure turn is unfinished.
inline constexpr std::string_view kSecureTurnDataFile = "Data.sav";
// The checkpoint, a save of the secure kind.
inline constexpr std::string_view kCheckpointSaveName = "SecureData";

// The current seat takes this machine's player: the profile identifier and
// the marker that the seat now carries one.
void stampCurrentSeat(const platform::Guid& profile);
// The current seat carries a profile.
void markCurrentSeat();
// The seat that sent the turn to the current one.
uint8_t otherSeat();
// The side to move is the Allied side.
bool alliedToMove();
// The dice go on from the state the game's record kept at its last
// checkpoint, when it keeps one.
void restoreCheckpointDice();
// The registry key a secure game needs that the installation has not made,
// said for the player; none when both are there.
std::optional<std::string> missingSecureRegistryKey();
// The e-mail start prompt with its reason, shown by the start screen.
int16_t raiseSecurePrompt(int32_t reason, int32_t value);

}  // namespace vostrel
