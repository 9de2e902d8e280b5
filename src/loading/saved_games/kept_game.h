#pragma once

#include "data/game_database.h"
#include "loading/scenario_window.h"

namespace vostrel {

// The game as it stood before a load. A load reads over the data set in
// place; when it is refused, the kept copy goes back whole, so that nothing
// of a file that was not read to its end stays in the game and the game in
// play stays in play.
class KeptGame {
public:
  KeptGame();

  void putBack() const;

private:
  GameGlobals globals_;
  SavedWindowBounds windowBounds_;
  bool inPlay_;
};

}  // namespace vostrel
