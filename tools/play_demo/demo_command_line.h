#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vostrel::play_demo {

// The computer playing both sides: the two side numbers together.
inline constexpr uint8_t kBothSidesComputer = 3;

// What vostrel-play-demo is asked to do: the game folder to start in and the
// sides the computer plays (kSideAxis, kSideAllied or kBothSidesComputer), 0
// when people play both.
struct DemoCommandLine {
  std::string gameFolder;
  uint8_t computerSides = 0;
};

// The arguments after the program's name: GAME_FOLDER, with "--computer
// axis", "--computer allied" or "--computer both" before or after it. Empty
// when they do not follow that form.
std::optional<DemoCommandLine> parseDemoCommandLine(const std::vector<std::string>& arguments);

}  // namespace vostrel::play_demo
