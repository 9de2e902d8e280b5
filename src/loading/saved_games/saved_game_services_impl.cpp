/*
 * Connects the rules' save and load requests to the saved-game files once the service is
 * installed. A save has its name cut, then goes through the view step that supplies the map
 * origin; loads pass their name on uncut.
 */
#include <algorithm>
#include <cctype>
#include <string_view>

#include "loading/saved_games/game_loader.h"
#include "loading/saved_games/saved_games.h"
#include "rules/map/map_view_services.h"
#include "rules/saved_game_services.h"

namespace vostrel {

namespace {

// Must stay lower case: the search lowers only the name's letters.
constexpr std::string_view kSaveEnding = ".sav";

class SavedGameFiles : public SavedGameServices {
public:
  bool saveGameAs(const std::string& name, int kind, bool notThePlayers) override {
    return saveGameAtView(withoutSaveEnding(name), static_cast<int16_t>(kind), notThePlayers) == 1;
  }

  bool loadGame(const std::string& name, int kind) override {
    return vostrel::loadGame(name, static_cast<int16_t>(kind), false, false) == 1;
  }

  int16_t loadGameWithScenario(int kind, const std::string& name) override {
    return vostrel::loadGameWithScenario(static_cast<int16_t>(kind), name, 0, false, false);
  }
};

}  // namespace

std::string withoutSaveEnding(std::string name) {
  // With no match this is the name's end, so nothing is erased; "Game.SAV.old" matches at index 4
  // and leaves "Game".
  const auto ending = std::search(name.begin(), name.end(), kSaveEnding.begin(), kSaveEnding.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
  name.erase(ending, name.end());
  return name;
}

int16_t saveGameAtView(const std::string& name, int16_t kind, bool notThePlayers) {
  MapViewServices& view = mapView();
  int32_t viewColumn = 0;
  int32_t viewRow = 0;
  view.getViewOrigin(viewColumn, viewRow);
  int32_t selectedColumn = 0;
  int32_t selectedRow = 0;
  view.getSelectedHex(selectedColumn, selectedRow);
  view.selectHex(0, 0);
  const int16_t written =
      saveGame(static_cast<int16_t>(viewColumn), static_cast<int16_t>(viewRow), name, kind, notThePlayers);
  // Runs after a failed save too, since the result is held until the selection is back.
  view.selectHex(selectedColumn, selectedRow);
  return written;
}

void installSavedGameFiles(bool on) {
  // Static, because the installed pointer is used after this call returns.
  static SavedGameFiles files;
  installSavedGames(on ? &files : nullptr);
}

}  // namespace vostrel
