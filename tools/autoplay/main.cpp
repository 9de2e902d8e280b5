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
#include "autoplay/game_quality.h"
#include "autoplay/many_games.h"
#include "autoplay/state_digest.h"

namespace {

// The usage text lists these statuses by number, so a change here must be made there too. Status 0
// is returned directly when the game, or every game of a series, ended.
constexpr int kLoadError = 1;
constexpr int kUsageError = 2;
constexpr int kGameUnfinished = 3;
constexpr int kComputerTurnHung = 4;

// The limits and defaults named here are plain text that follows no constant, so a change to the
// options' rules has to be copied in by hand.
constexpr const char* kUsage =
    "usage: vostrel-autoplay GAME_FOLDER [--seed N] [--scenario FOLDER] [--side-turns N] [--resume SAVE]\n"
    "                        [--computer SIDES] [--passive SIDES] [--level N] [--test-games N]\n"
    "                        [--quality SEEDS] [--many-games N]\n"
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
    "  --quality SEEDS   plays one game for each seed of SEEDS (N for 1 to N, or A-B)\n"
    "                    and prints a line per game, then the mean margin and for\n"
    "                    each side its battles per turn, the games it fought in, the\n"
    "                    share of its units that went back and forth between two\n"
    "                    hexes over three of its turns, and the objectives it took\n"
    "                    back within two of its turns of losing them.\n"
    "  --many-games N    plays N games, game n with seed n, the computer's four\n"
    "                    configurations in turn (Axis against the script, Allies\n"
    "                    against the script, Allies against a passive Axis, both),\n"
    "                    four at level 1, then four at level 4, and so on; prints a\n"
    "                    line per game and how many ended.\n"
    "Prints a line per side turn, the result, a digest of the final state and, last,\n"
    "the turn the game ended in. Status 0 when the game ended, 1 when the scenario or\n"
    "the save does not load, 3 when the game did not end in the turns it has, 4 when\n"
    "a computer turn did not hand over.\n";

// Builds one output line from several printf calls: the turn and side first, then a middle part
// that depends on who controlled the side, then the score. Anything else printed to standard
// output in between would split the line.
void printSideTurn(const vostrel::autoplay::SideTurnReport& report) {
  namespace autoplay = vostrel::autoplay;
  std::printf("turn %d side %d ", report.turn, report.side);
  if (report.control == autoplay::SideControl::computer) {
    // The note about a missing hand-over sits right after the tick count, so a turn that ran out
    // of ticks can be told from one that was merely long.
    std::printf("computer ticks %d%s moves %d battles %d fires %d", report.ticks,
                report.handedOver ? "" : " (no hand-over)", report.moves, report.battles, report.fires);
    const autoplay::ComputerAssetsSpent& spent = report.assets;
    std::printf(" air strikes %d replacements %d detachments %d minefields %d strong points %d interdictions %d",
                spent.airStrikes, spent.replacements, spent.detachments, spent.minefields, spent.strongPoints,
                spent.interdictions);
    // Each name has its own brackets, so names containing spaces stay apart. With nothing taken
    // and no card played, these two loops print nothing.
    for (const std::string& objective : report.objectivesTaken) std::printf(" took [%s]", objective.c_str());
    for (const std::string& card : report.cards) std::printf(" card [%s]", card.c_str());
    // This word is printed even when no operation follows it.
    std::printf(" ops");
    for (const autoplay::FormationOperation& operation : report.operations) {
      std::printf(" [%s: %s]", operation.formation.c_str(), operation.operation.c_str());
    }
  } else if (report.control == autoplay::SideControl::passive) {
    std::printf("passive");
  } else {
    // What remains is the script's side, for which only moves and battles are shown.
    std::printf("moves %d battles %d", report.moves, report.battles);
  }
  // The line break comes only here, so it closes the line for all three kinds of control.
  std::printf(" score axis %u allied %u\n", report.axisTotal, report.alliedTotal);
}

// Status 4 when a game's computer turn hung, 3 when a game did not end, else 0.
int measureGames(const vostrel::autoplay::AutoplayCommandLine& line) {
  namespace autoplay = vostrel::autoplay;
  std::string failure;
  // Needs line.quality to hold a range, which main checks before calling. The callback prints a
  // game's line before the next scenario load, so the games already played keep their lines even
  // if a later load fails and no tally comes back.
  const std::optional<autoplay::QualityTally> tally = autoplay::measureQuality(
      line.gameFolder, line.scenario, *line.quality, line.setup, line.sideTurns, failure,
      [](uint32_t seed, const autoplay::GameOutcome& outcome) {
        std::printf("seed %u ended %s after %d side turns in turn %d, margin %d%s\n", seed,
                    outcome.finished ? "yes" : "no", outcome.sideTurns, outcome.finalTurn, outcome.actualMargin,
                    outcome.computerTurnHung ? ", a computer turn did not hand over" : "");
      });
  if (!tally) {
    std::cerr << "vostrel-autoplay: the scenario does not load: " << failure << "\n";
    return kLoadError;
  }
  std::printf("%s", autoplay::describeQuality(*tally, line.setup).c_str());
  // A hang outranks an unfinished game. With 97 of 100 games ended, one hung game gives status 4,
  // and none gives status 3.
  if (tally->hung > 0) return kComputerTurnHung;
  return tally->ended == tally->games ? 0 : kGameUnfinished;
}

// Status 4 when a game's computer turn hung, 3 when a game did not end, else 0.
int playManyGames(const vostrel::autoplay::AutoplayCommandLine& line) {
  namespace autoplay = vostrel::autoplay;
  std::string failure;
  // Neither the seed nor the setup of the command line is passed on, since both follow from the
  // game's number. Only the folders, the number of games and the side-turn limit are taken from
  // it.
  const std::optional<autoplay::ManyGamesTally> tally = autoplay::playManyGames(
      line.gameFolder, line.scenario, line.manyGames, line.sideTurns, failure,
      [](uint32_t game, const autoplay::GameSetup& setup, const autoplay::GameOutcome& outcome) {
        // The setup is printed with each game because it changes from one to the next, while in
        // measureGames one setup holds for the whole run.
        std::printf("game %u axis %s allied %s level %d: ended %s after %d side turns in turn %d, margin %d%s\n",
                    game, autoplay::sideControlName(setup.axis), autoplay::sideControlName(setup.allied), setup.computerLevel,
                    outcome.finished ? "yes" : "no", outcome.sideTurns, outcome.finalTurn, outcome.actualMargin,
                    outcome.computerTurnHung ? ", a computer turn did not hand over" : "");
      });
  if (!tally) {
    std::cerr << "vostrel-autoplay: the scenario does not load: " << failure << "\n";
    return kLoadError;
  }
  // Reached only when every scenario load worked, so the first number is the number of games asked
  // for.
  std::printf("many games: %d played, %d ended, %d with a computer turn that did not hand over\n", tally->games,
              tally->ended, tally->hung);
  // The same ranking as in measureGames: a hang first, then games that did not end.
  if (tally->hung > 0) return kComputerTurnHung;
  return tally->ended == tally->games ? 0 : kGameUnfinished;
}

}  // namespace

int main(int argc, char** argv) {
  namespace autoplay = vostrel::autoplay;
  // The program's own name, argv[0], is left out, so the parser sees only the arguments.
  const std::optional<autoplay::AutoplayCommandLine> line =
      autoplay::parseAutoplayCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  // The usage goes to the error stream, which keeps standard output for game results.
  if (!line) {
    std::cerr << kUsage;
    return kUsageError;
  }
  // Done before the modes part ways, so that single games, quality runs and many games all play
  // with it installed.
  vostrel::installComputerPlayer();
  // Both series load the scenario themselves for each game, so they leave before the single load
  // below. A quality range is looked at first and would win over a number of games.
  if (line->quality) return measureGames(*line);
  if (line->manyGames > 0) return playManyGames(*line);
  std::string failure;
  // This load also runs for a resumed game, so the scenario is in place before resumeWholeGame is
  // given the save.
  if (!autoplay::loadDemoScenario(line->gameFolder, line->scenario, failure)) {
    std::cerr << "vostrel-autoplay: the scenario does not load: " << failure << "\n";
    return kLoadError;
  }
  // Only the hook after a side turn is set; the other hooks keep their defaults.
  const autoplay::SideTurnHooks hooks{.afterSideTurn = printSideTurn};
  // Both ways of playing get the same seed, hooks, turn limit and setup. A resumed game differs
  // only in the save it starts from.
  const autoplay::GameOutcome outcome =
      line->resumeSave.empty()
          ? autoplay::playWholeGame(line->seed, hooks, line->sideTurns, line->setup)
          : autoplay::resumeWholeGame(line->seed, line->resumeSave, autoplay::kHandOverSaveKind, hooks,
                                      line->sideTurns, line->setup);
  // The scenario has loaded by now, so a failure here is put down to the save, and the message
  // names it.
  if (!outcome.loaded) {
    std::cerr << "vostrel-autoplay: the save does not load: " << line->resumeSave << "\n";
    return kLoadError;
  }
  // A series of test games has no single result text, so its totals are printed instead. The games
  // played stand before the number asked for: "7 of 10" shows a series that stopped short.
  if (line->setup.testGames > 0) {
    const autoplay::TestGameTally& tally = outcome.testGames;
    std::printf("test games %d of %d: wins axis %d allied %d draws %d, average margin %d\n", tally.games,
                line->setup.testGames, tally.axisWins, tally.alliedWins, tally.draws, tally.averageMargin);
  } else {
    std::printf("%s\n", outcome.resultText.c_str());
  }
  // Printed at a fixed width of 16 hexadecimal digits, so a value of 0x2a appears as
  // 000000000000002a and digests of two runs can be compared as text. PRIx64 supplies the matching
  // format for a 64-bit number on each platform.
  std::printf("digest %016" PRIx64 "\n", autoplay::digestGameInPlay());
  // This line and the digest come before the status is chosen, so a hung or unfinished game still
  // shows where it stopped.
  std::printf("ended %s after %d side turns in turn %d, margin %d\n", outcome.finished ? "yes" : "no",
              outcome.sideTurns, outcome.finalTurn, outcome.actualMargin);
  // Tested before the finished flag, so a hang is reported as such and not as a game that merely
  // ran out of turns.
  if (outcome.computerTurnHung) {
    std::cerr << "vostrel-autoplay: a computer turn did not hand over\n";
    return kComputerTurnHung;
  }
  if (outcome.finished) return 0;
  std::cerr << "vostrel-autoplay: the game did not end\n";
  return kGameUnfinished;
}
