#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vostrel::play_demo {

// The computer playing both sides: the two side numbers together.
inline constexpr uint8_t kBothSidesComputer = 3;

// What vostrel-play-demo is asked to do: the game folder to start in, the
// sides the computer plays (kSideAxis, kSideAllied or kBothSidesComputer), 0
// when people play both, and whether the people play by e-mail, and
// whether that game is a secure one, bound to the two players' machines.
struct DemoCommandLine {
  std::string gameFolder;
  uint8_t computerSides = 0;
  bool email = false;
  bool secure = false;
};

// The arguments after the program's name: GAME_FOLDER, with "--computer
// axis", "--computer allied" or "--computer both", or "--email" or
// "--secure-email", before or after it. Empty when they do not follow that form: an e-mail game is one
// of two people.
std::optional<DemoCommandLine> parseDemoCommandLine(const std::vector<std::string>& arguments);

}  // namespace vostrel::play_demo
