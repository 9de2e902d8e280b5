#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// Results of loadGameWithScenario.
inline constexpr int16_t kGameLoaded = 0;         // the game is in play and its screen requested
inline constexpr int16_t kNothingPlayable = 1;    // nothing playable was loaded (or a bid set-up opened)
inline constexpr int16_t kScenarioCheckShown = 2; // the scenario was not found; the check screen was requested

// The screens the loader asks for.
inline constexpr int32_t kBidScreen = 24;
inline constexpr int32_t kMapScreen = 102;
inline constexpr int32_t kEmailGameScreen = 110;
inline constexpr int32_t kScenarioCheckScreen = 131;

// Loads a saved game with the scenario it was made from: peeks at the save,
// finds and checks its scenario folder, loads the scenario when it is not the
// one in memory, loads the game, sets up tournament and secure e-mail games
// and requests the screen where play continues. `checkValue` goes to the
// scenario check screen; with useBestFit the check's best-fit folder is taken
// and, with alreadyPeeked, the save is not peeked at again.
int16_t loadGameWithScenario(int16_t kind, const std::string& name, int16_t checkValue, bool useBestFit,
                             bool alreadyPeeked);

// Why the last loadGameWithScenario that returned kNothingPlayable refused
// the save, in words for the person who chose it; empty when it loaded, or
// when a prompt of its own already tells why.
const std::string& gameLoadRefusal();

}  // namespace vostrel
