#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vostrel::play_demo {

// What vostrel-play-demo is asked to do: the game folder to start in and the
// side the computer plays (kSideAxis or kSideAllied), 0 when people play both.
struct DemoCommandLine {
  std::string gameFolder;
  uint8_t computerSide = 0;
};

// The arguments after the program's name: GAME_FOLDER, with "--computer
// axis" or "--computer allied" before or after it. Empty when they do not
// follow that form.
std::optional<DemoCommandLine> parseDemoCommandLine(const std::vector<std::string>& arguments);

}  // namespace vostrel::play_demo
