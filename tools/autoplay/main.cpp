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
    "usage: vostrel-autoplay GAME_FOLDER [--seed N] [--scenario FOLDER] [--side-turns N] [--resume SAVE]\n"
    "  Plays the demo battle written by \"vostrel-kit demo-battle GAME_FOLDER\" (or its\n"
    "  scenario FOLDER, such as Bridgehead) to its end, both sides moved by code.\n"
    "  --seed N        the dice's seed, 0 to 4294967295 (default 1); one seed, one game.\n"
    "  --side-turns N  stops after N side turns, 1 to 1000 (default 200).\n"
    "  --resume SAVE   goes on from the hand-over save SAVE (\"TempSave\" is the last\n"
    "                  one taken) in GAME_FOLDER/SaveTemp, played with the same seed.\n"
    "Prints a line per side turn, the result, a digest of the final state and, last,\n"
    "the turn the game ended in. Status 0 when the game ended, 1 when the scenario or\n"
    "the save does not load, 3 when the game did not end in the turns it has.\n";

constexpr uint32_t kMaxSideTurns = 1000;

struct Arguments {
  std::string gameFolder;
  std::string scenario;
  std::string resumeSave;
  uint32_t seed = 1;
  int sideTurns = 200;
};

std::optional<uint32_t> parseNumber(std::string_view text) {
  uint32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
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
      const std::optional<uint32_t> seed = parseNumber(value);
      if (!seed) return std::nullopt;
      arguments.seed = *seed;
    } else if (option == "--side-turns") {
      const std::optional<uint32_t> sideTurns = parseNumber(value);
      if (!sideTurns || *sideTurns == 0 || *sideTurns > kMaxSideTurns) return std::nullopt;
      arguments.sideTurns = static_cast<int>(*sideTurns);
    } else if (option == "--scenario" && !value.empty()) {
      arguments.scenario = value;
    } else if (option == "--resume" && !value.empty()) {
      arguments.resumeSave = value;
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
  namespace autoplay = vostrel::autoplay;
  const autoplay::SideTurnHooks hooks{.afterSideTurn = printSideTurn};
  const autoplay::GameOutcome outcome =
      arguments->resumeSave.empty()
          ? autoplay::playWholeGame(arguments->seed, hooks, arguments->sideTurns)
          : autoplay::resumeWholeGame(arguments->seed, arguments->resumeSave, autoplay::kHandOverSaveKind, hooks,
                                      arguments->sideTurns);
  if (!outcome.loaded) {
    std::cerr << "vostrel-autoplay: the save does not load: " << arguments->resumeSave << "\n";
    return kLoadError;
  }
  std::printf("%s\n", outcome.resultText.c_str());
  std::printf("digest %016" PRIx64 "\n", autoplay::digestGameInPlay());
  std::printf("ended %s after %d side turns in turn %d, margin %d\n", outcome.finished ? "yes" : "no",
              outcome.sideTurns, outcome.finalTurn, outcome.actualMargin);
  if (outcome.finished) return 0;
  std::cerr << "vostrel-autoplay: the game did not end\n";
  return kGameUnfinished;
}
