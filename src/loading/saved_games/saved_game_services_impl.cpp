#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>
#include <optional>

#include "data/game_database.h"
#include "loading/saved_games/saved_games.h"
#include "rules/map/map_view_services.h"
#include "rules/saved_game_services.h"

namespace vostrel {

namespace {

constexpr std::string_view kSaveEnding = ".sav";

std::string withoutSaveEnding(std::string name) {
  if (name.size() < kSaveEnding.size()) return name;
  const std::string_view ending = std::string_view(name).substr(name.size() - kSaveEnding.size());
  const bool isSaveEnding = std::equal(ending.begin(), ending.end(), kSaveEnding.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
  if (isSaveEnding) name.resize(name.size() - kSaveEnding.size());
  return name;
}

// The selected hex belongs to the player's screen, not to the game: its
// highlight is lifted while the game is written and shown again after. None
// when no hex is selected.
std::optional<std::pair<int, int>> selectedHex() {
  const HexMap& map = gameDatabase().hexMap;
  for (size_t column = 0; column < map.size(); ++column) {
    for (size_t row = 0; row < map[column].size(); ++row) {
      if (hexField(map[column][row], kSelectedHighlight) != 0) {
        return std::pair<int, int>(static_cast<int>(column), static_cast<int>(row));
      }
    }
  }
  return std::nullopt;
}

class SavedGameFiles : public SavedGameServices {
public:
  bool saveGameAs(const std::string& name, int kind) override {
    int32_t column = 0;
    int32_t row = 0;
    mapView().getViewOrigin(column, row);
    const std::optional<std::pair<int, int>> selected = selectedHex();
    if (selected) markSelectedHex(0, 0);
    const int16_t written = saveGame(static_cast<int16_t>(column), static_cast<int16_t>(row), withoutSaveEnding(name),
                                     static_cast<int16_t>(kind), false);
    if (selected) markSelectedHex(selected->first, selected->second);
    return written == 1;
  }

  bool loadGame(const std::string& name, int kind) override {
    return vostrel::loadGame(name, static_cast<int16_t>(kind), false, false) == 1;
  }
};

}  // namespace

void installSavedGameFiles(bool on) {
  static SavedGameFiles files;
  installSavedGames(on ? &files : nullptr);
}

}  // namespace vostrel
