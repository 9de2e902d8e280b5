#pragma once

#include <cstdint>
#include <string>

#include "rules/installed_service.h"

namespace vostrel {

// The kinds of saved game; each has its folder and extension.
inline constexpr int16_t kSaveKindPlayer = 0;    // "SaveGame": the player's saves and the automatic ones
inline constexpr int16_t kSaveKindEmail = 1;     // "SaveEmail": e-mail turn files, written to "Send", read from "Play"
inline constexpr int16_t kSaveKindNetwork = 2;   // "SaveNetwork"
inline constexpr int16_t kSaveKindTemp = 3;      // "SaveTemp": the hand-over save "TempSave"
inline constexpr int16_t kSaveKindReplay = 4;    // "ReplayGame": the turn script's saves
inline constexpr int16_t kSaveKindLesson = 5;    // "Tutorial": lessons, read as ".les"
inline constexpr int16_t kSaveKindFullPath = 6;  // read: the name is a whole path
inline constexpr int16_t kSaveKindSecure = 7;    // "SaveEmail\Secure": the secure e-mail game state
inline constexpr int kSaveKindCount = 8;

// The format version every save is written with and the only one read.
inline constexpr int16_t kSavedGameVersion = 36;

// Kinds 3 and 7 start with the secure tag.
constexpr bool startsWithSecureTag(int16_t kind) { return kind == kSaveKindTemp || kind == kSaveKindSecure; }
// Kinds 1, 6 and 7 carry the game settings (seats, play mode, turn words).
constexpr bool carriesGameSettings(int16_t kind) {
  return kind == kSaveKindEmail || kind == kSaveKindFullPath || kind == kSaveKindSecure;
}

// What the rules ask of the saved games: a game is written or read whole
// under a name and a kind.
class SavedGameServices {
public:
  virtual ~SavedGameServices() = default;

  // True when the game was written. notThePlayers is set for every save the
  // player did not name himself (automatic, hand-over and replay saves).
  virtual bool saveGameAs(const std::string& name, int kind, bool notThePlayers) = 0;
  // True when the game was read and is in play.
  virtual bool loadGame(const std::string& name, int kind) = 0;
  // Loads the save with the scenario it was made from and asks for the
  // screen where play goes on: 0 loaded, 1 nothing playable, 2 the scenario
  // check screen was asked for. Without the loader nothing is playable.
  virtual int16_t loadGameWithScenario(int /*kind*/, const std::string& /*name*/) { return 1; }
};

// No saved games: nothing is written or read.
class NoSavedGames : public SavedGameServices {
public:
  bool saveGameAs(const std::string&, int, bool) override { return false; }
  bool loadGame(const std::string&, int) override { return false; }
};

inline SavedGameServices& savedGames() { return installedService<SavedGameServices, NoSavedGames>().get(); }
// Null puts the headless one back.
inline void installSavedGames(SavedGameServices* services) { installedService<SavedGameServices, NoSavedGames>().install(services); }

}  // namespace vostrel
