#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// What the top bar shows, read from the game: the editor's form with the
// page's title, the form of a finished game, or the form of play.
enum class TopBarForm { Editor, Finished, Play };

struct TopBarContent {
  TopBarForm form = TopBarForm::Play;
  // The first strip's text.
  std::string heading;
  // The editor's page title, "Finished", or the turn of the last turn.
  std::string label;
  // The banners of the turn's ground condition and weather (game-state bits)
  // with their texts; the editor shows neither.
  int16_t groundCondition = 0;
  std::string groundText;
  int16_t weather = 0;
  std::string weatherText;
};

TopBarContent topBarContent();

}  // namespace vostrel
