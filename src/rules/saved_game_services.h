#pragma once

#include <string>

#include "rules/installed_service.h"

namespace vostrel {

// What the rules ask of the saved games: a game is written or read whole
// under a name and a kind (0 a player's save, 4 the turn script's).
class SavedGameServices {
public:
  virtual ~SavedGameServices() = default;

  // True when the game was written.
  virtual bool saveGameAs(const std::string& name, int kind) = 0;
  // True when the game was read and is in play.
  virtual bool loadGame(const std::string& name, int kind) = 0;
};

// No saved games: nothing is written or read.
class NoSavedGames : public SavedGameServices {
public:
  bool saveGameAs(const std::string&, int) override { return false; }
  bool loadGame(const std::string&, int) override { return false; }
};

inline SavedGameServices& savedGames() { return installedService<SavedGameServices, NoSavedGames>().get(); }
// Null puts the headless one back.
inline void installSavedGames(SavedGameServices* services) { installedService<SavedGameServices, NoSavedGames>().install(services); }

}  // namespace vostrel
