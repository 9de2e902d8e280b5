// vostrel-autoplay: plays the kit's demo battle to its end without a screen.

#include <cinttypes>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ai/computer_opponent.h"
#include "autoplay/autoplay_command_line.h"
#include "autoplay/autoplay_game.h"
#include "autoplay/state_digest.h"

namespace {

constexpr int kLoadError = 1;
constexpr int kUsageError = 2;
constexpr int kGameUnfinished = 3;
constexpr int kComputerTurnHung = 4;

constexpr const char* kUsage =
    "usage: vostrel-autoplay GAME_FOLDER [--seed N] [--scenario FOLDER] [--side-turns N] [--resume SAVE]\n"
    "                        [--computer SIDES] [--passive SIDES] [--level N] [--test-games N]\n"
    "  Plays the demo battle written by \"vostrel-kit demo-battle GAME_FOLDER\" (or its\n"
    "  scenario FOLDER, such as Bridgehead) to its end, both sides moved by code.\n"
    "  --seed N          the dice's seed, 0 to 4294967295 (default 1); one seed, one game.\n"
    "  --side-turns N    stops after N side turns, 1 to 1000 (default 200).\n"
    "  --resume SAVE     goes on from the hand-over save SAVE (\"TempSave\" is the last\n"
    "                    one taken) in GAME_FOLDER/SaveTemp, played with the same seed\n"
    "                    and the same sides.\n"
    "  --computer SIDES  the computer opponent plays SIDES (axis, allied or both).\n"
    "  --passive SIDES   SIDES give no orders at all: they only hand the turn over.\n"
    "                    Sides named by neither move by a plain script.\n"
    "  --level N         the computer level of the computer sides, 1 to 4 (default 1).\n"
    "  --test-games N    with \"--computer both\": the computer's test games, 1 to 99,\n"
    "                    each result written to GAME_FOLDER/SaveGame/Results.txt with a\n"
    "                    result save; the side-turn limit counts all of them (default\n"
    "                    200 a game).\n"
    "Prints a line per side turn, the result, a digest of the final state and, last,\n"
    "the turn the game ended in. Status 0 when the game ended, 1 when the scenario or\n"
    "the save does not load, 3 when the game did not end in the turns it has, 4 when\n"
    "a computer turn did not hand over.\n";

void printSideTurn(const vostrel::autoplay::SideTurnReport& report) {
  namespace autoplay = vostrel::autoplay;
  std::printf("turn %d side %d ", report.turn, report.side);
  if (report.control == autoplay::SideControl::computer) {
    std::printf("computer ticks %d%s moves %d battles %d fires %d", report.ticks,
                report.handedOver ? "" : " (no hand-over)", report.moves, report.battles, report.fires);
    const autoplay::ComputerAssetsSpent& spent = report.assets;
    std::printf(" air strikes %d replacements %d detachments %d minefields %d strong points %d interdictions %d",
                spent.airStrikes, spent.replacements, spent.detachments, spent.minefields, spent.strongPoints,
                spent.interdictions);
    for (const std::string& objective : report.objectivesTaken) std::printf(" took [%s]", objective.c_str());
    for (const std::string& card : report.cards) std::printf(" card [%s]", card.c_str());
    std::printf(" ops");
    for (const autoplay::FormationOperation& operation : report.operations) {
      std::printf(" [%s: %s]", operation.formation.c_str(), operation.operation.c_str());
    }
  } else if (report.control == autoplay::SideControl::passive) {
    std::printf("passive");
  } else {
    std::printf("moves %d battles %d", report.moves, report.battles);
  }
  std::printf(" score axis %u allied %u\n", report.axisTotal, report.alliedTotal);
}

}  // namespace

int main(int argc, char** argv) {
  namespace autoplay = vostrel::autoplay;
  const std::optional<autoplay::AutoplayCommandLine> line =
      autoplay::parseAutoplayCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!line) {
    std::cerr << kUsage;
    return kUsageError;
  }
  std::string failure;
  if (!autoplay::loadDemoScenario(line->gameFolder, line->scenario, failure)) {
    std::cerr << "vostrel-autoplay: the scenario does not load: " << failure << "\n";
    return kLoadError;
  }
  vostrel::installComputerPlayer();
  const autoplay::SideTurnHooks hooks{.afterSideTurn = printSideTurn};
  const autoplay::GameOutcome outcome =
      line->resumeSave.empty()
          ? autoplay::playWholeGame(line->seed, hooks, line->sideTurns, line->setup)
          : autoplay::resumeWholeGame(line->seed, line->resumeSave, autoplay::kHandOverSaveKind, hooks,
                                      line->sideTurns, line->setup);
  if (!outcome.loaded) {
    std::cerr << "vostrel-autoplay: the save does not load: " << line->resumeSave << "\n";
    return kLoadError;
  }
  if (line->setup.testGames > 0) {
    const autoplay::TestGameTally& tally = outcome.testGames;
    std::printf("test games %d of %d: wins axis %d allied %d draws %d, average margin %d\n", tally.games,
                line->setup.testGames, tally.axisWins, tally.alliedWins, tally.draws, tally.averageMargin);
  } else {
    std::printf("%s\n", outcome.resultText.c_str());
  }
  std::printf("digest %016" PRIx64 "\n", autoplay::digestGameInPlay());
  std::printf("ended %s after %d side turns in turn %d, margin %d\n", outcome.finished ? "yes" : "no",
              outcome.sideTurns, outcome.finalTurn, outcome.actualMargin);
  if (outcome.computerTurnHung) {
    std::cerr << "vostrel-autoplay: a computer turn did not hand over\n";
    return kComputerTurnHung;
  }
  if (outcome.finished) return 0;
  std::cerr << "vostrel-autoplay: the game did not end\n";
  return kGameUnfinished;
}
