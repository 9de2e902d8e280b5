// vostrel-autoplay: plays the kit's demo battle to its end without a screen.

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "autoplay/autoplay_game.h"
#include "autoplay/state_digest.h"

namespace {

constexpr int kLoadError = 1;
constexpr int kUsageError = 2;
constexpr int kGameUnfinished = 3;

constexpr const char* kUsage =
    "usage: vostrel-autoplay GAME_FOLDER [--seed N] [--scenario FOLDER]\n"
    "  Plays the demo battle written by \"vostrel-kit demo-battle GAME_FOLDER\" (or its\n"
    "  scenario FOLDER, such as Bridgehead) to its end, both sides moved by code.\n"
    "  --seed N  the dice's seed, 0 to 4294967295 (default 1); one seed, one game.\n"
    "Prints a line per side turn and the result with a digest of the final state.\n"
    "Status 0 when the game ended, 1 when the scenario does not load, 3 when the\n"
    "game did not end in the turns it has.\n";

struct Arguments {
  std::string gameFolder;
  std::string scenario;
  uint32_t seed = 1;
};

std::optional<uint32_t> parseSeed(std::string_view text) {
  uint32_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return seed;
}

std::optional<Arguments> parseArguments(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  Arguments arguments;
  arguments.gameFolder = argv[1];
  if (arguments.gameFolder.empty() || arguments.gameFolder.starts_with("--")) return std::nullopt;
  for (int index = 2; index < argc; index += 2) {
    const std::string_view option = argv[index];
    if (index + 1 >= argc) return std::nullopt;
    const std::string_view value = argv[index + 1];
    if (option == "--seed") {
      const std::optional<uint32_t> seed = parseSeed(value);
      if (!seed) return std::nullopt;
      arguments.seed = *seed;
    } else if (option == "--scenario" && !value.empty()) {
      arguments.scenario = value;
    } else {
      return std::nullopt;
    }
  }
  return arguments;
}

void printSideTurn(const vostrel::autoplay::SideTurnReport& report) {
  std::printf("turn %d side %d moves %d battles %d score axis %u allied %u\n", report.turn, report.side, report.moves,
              report.battles, report.axisTotal, report.alliedTotal);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Arguments> arguments = parseArguments(argc, argv);
  if (!arguments) {
    std::cerr << kUsage;
    return kUsageError;
  }
  std::string failure;
  if (!vostrel::autoplay::loadDemoScenario(arguments->gameFolder, arguments->scenario, failure)) {
    std::cerr << "vostrel-autoplay: the scenario does not load: " << failure << "\n";
    return kLoadError;
  }
  const vostrel::autoplay::GameOutcome outcome = vostrel::autoplay::playWholeGame(arguments->seed, {.afterSideTurn = printSideTurn});
  std::printf("%s\n", outcome.resultText.c_str());
  std::printf("ended %s after %d side turns at turn %d, margin %d\n", outcome.finished ? "yes" : "no",
              outcome.sideTurns, outcome.finalTurn, outcome.actualMargin);
  std::printf("digest %016" PRIx64 "\n", vostrel::autoplay::digestGameInPlay());
  if (outcome.finished) return 0;
  std::cerr << "vostrel-autoplay: the game did not end\n";
  return kGameUnfinished;
}
