#include "shell/screens/save_game_as.h"

#include "data/game_database.h"
#include "loading/saved_games/game_loader.h"
#include "loading/saved_games/saved_games.h"
#include "rules/saved_game_services.h"
#include "shell/options/options_file.h"

namespace vostrel {

namespace {

class ShellSavedGames : public SavedGameServices {
public:
  bool saveGameAs(const std::string& name, int kind, bool notThePlayers) override {
    return vostrel::saveGameAs(name, static_cast<int16_t>(kind), notThePlayers ? 1 : 0) == 1;
  }

  bool loadGame(const std::string& name, int kind) override {
    return vostrel::loadGame(name, static_cast<int16_t>(kind), false, false) == 1;
  }

  int16_t loadGameWithScenario(int kind, const std::string& name) override {
    return vostrel::loadGameWithScenario(static_cast<int16_t>(kind), name, 0, false, false);
  }
};

}  // namespace

int16_t saveGameAs(const std::string& name, int16_t kind, int16_t notThePlayers) {
  const std::string saveName = withoutSaveEnding(name);
  if (!savedGameWritePath(saveName, kind)) return 0;
  // The options file names the last save only once it is written, so that a
  // save that failed leaves the last real one to load.
  if (saveGameAtView(saveName, kind, notThePlayers != 0) != 1) return 0;
  if (kind == kSaveKindPlayer && notThePlayers == 0) gameSettings().lastSavedGame = saveName;
  writeOptions();
  return 1;
}

void installShellSavedGames(bool on) {
  static ShellSavedGames saves;
  installSavedGames(on ? &saves : nullptr);
}

}  // namespace vostrel
