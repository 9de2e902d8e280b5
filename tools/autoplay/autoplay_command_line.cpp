/*
 * Turns the program's arguments into one AutoplayCommandLine, or into nothing at the first one it
 * cannot accept. A loop hands each option and its value to takeOption, which checks that pair
 * alone and stores it. Rules that join several options run after the loop, so the order in which
 * the user gives them does not matter.
 */
#include "autoplay/autoplay_command_line.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string_view>

namespace vostrel::autoplay {

namespace {

// The side-turn limit each test game adds when none is given.
constexpr int kSideTurnsPerTestGame = 200;
constexpr uint32_t kHighestComputerLevel = 4;

std::optional<uint32_t> parseCount(std::string_view text) {
  uint32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be the number: "12x" stops early, "-1" and "+1" do not parse as unsigned,
  // and 4294967296 is out of range.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

// Both bounds are included. The callers' upper bounds are small enough for their later casts to
// int and int16_t to keep the value.
std::optional<uint32_t> parseCountIn(std::string_view text, uint32_t lowest, uint32_t highest) {
  const std::optional<uint32_t> number = parseCount(text);
  if (!number || *number < lowest || *number > highest) return std::nullopt;
  return number;
}

struct NamedSides {
  bool axis = false;
  bool allied = false;
};

std::optional<NamedSides> sidesNamed(std::string_view name) {
  if (name == "axis") return NamedSides{.axis = true};
  if (name == "allied") return NamedSides{.allied = true};
  if (name == "both") return NamedSides{.axis = true, .allied = true};
  return std::nullopt;
}

// Gives the named sides their control; false when one of them has another
// control than the script already.
bool giveSides(GameSetup& setup, const NamedSides& sides, SideControl control) {
  // The slots are pointers into `setup`, so the write below reaches it. With "--computer axis", a
  // later "--passive both" stops at the axis, while "--passive allied" is accepted.
  for (const auto& [named, slot] : {std::pair{sides.axis, &setup.axis}, std::pair{sides.allied, &setup.allied}}) {
    if (!named) continue;
    if (*slot != SideControl::script) return false;
    *slot = control;
  }
  return true;
}

// One option and its value into `line`; false when either is not understood.
bool takeOption(std::string_view option, std::string_view value, AutoplayCommandLine& line) {
  if (option == "--seed") {
    const std::optional<uint32_t> seed = parseCount(value);
    if (seed) line.seed = *seed;
    return seed.has_value();
  }
  if (option == "--side-turns") {
    const std::optional<uint32_t> sideTurns = parseCountIn(value, 1, kMaxSideTurns);
    if (sideTurns) line.sideTurns = static_cast<int>(*sideTurns);
    return sideTurns.has_value();
  }
  if (option == "--scenario" || option == "--resume") {
    (option == "--scenario" ? line.scenario : line.resumeSave) = value;
    // The value is stored even when refused; that does no harm, as the caller then drops the whole
    // line.
    return !value.empty();
  }
  if (option == "--computer" || option == "--passive") {
    const std::optional<NamedSides> sides = sidesNamed(value);
    return sides && giveSides(line.setup, *sides, option == "--computer" ? SideControl::computer : SideControl::passive);
  }
  if (option == "--level") {
    const std::optional<uint32_t> level = parseCountIn(value, 1, kHighestComputerLevel);
    if (level) line.setup.computerLevel = static_cast<int16_t>(*level);
    return level.has_value();
  }
  if (option == "--quality") {
    line.quality = parseSeedRange(value);
    return line.quality.has_value();
  }
  if (option == "--many-games") {
    const std::optional<uint32_t> games = parseCountIn(value, 1, kMaxManyGames);
    if (games) line.manyGames = *games;
    return games.has_value();
  }
  if (option == "--test-games") {
    const std::optional<uint32_t> games = parseCountIn(value, 1, kMaxTestGames);
    if (games) line.setup.testGames = static_cast<int>(*games);
    return games.has_value();
  }
  return false;
}

}  // namespace

std::optional<AutoplayCommandLine> parseAutoplayCommandLine(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return std::nullopt;
  AutoplayCommandLine line;
  line.gameFolder = arguments[0];
  if (line.gameFolder.empty() || line.gameFolder.starts_with("--")) return std::nullopt;
  // The views point into `arguments`, which outlives the set.
  std::set<std::string_view> given;
  for (size_t index = 1; index < arguments.size(); index += 2) {
    const std::string_view option = arguments[index];
    // An option at the very end has no value and is refused; insert reports false for an option
    // already given.
    if (index + 1 >= arguments.size() || !given.insert(option).second) return std::nullopt;
    if (!takeOption(option, arguments[index + 1], line)) return std::nullopt;
  }
  // Asks what was given, not what is stored: "--seed 1" leaves the same value as the default, yet
  // must still be refused here.
  if (line.quality && (given.contains("--seed") || given.contains("--resume") || given.contains("--test-games"))) {
    return std::nullopt;
  }
  // Many games choose their own seeds and sides.
  if (line.manyGames > 0 && std::any_of(given.begin(), given.end(), [](std::string_view option) {
        // This lists what is allowed, so a newly added option is refused with many games until it
        // is named here.
        return option != "--many-games" && option != "--scenario" && option != "--side-turns";
      })) {
    return std::nullopt;
  }
  if (line.setup.testGames > 0) {
    const bool bothComputer =
        line.setup.axis == SideControl::computer && line.setup.allied == SideControl::computer;
    if (!bothComputer || !line.resumeSave.empty()) return std::nullopt;
    // Three test games get 600 side turns and 99 get 19800; kMaxSideTurns bounds only a limit the
    // user gives, which is kept as the total for all the games.
    if (!given.contains("--side-turns")) line.sideTurns = kSideTurnsPerTestGame * line.setup.testGames;
  }
  return line;
}

}  // namespace vostrel::autoplay
