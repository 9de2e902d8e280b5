#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <string>

#include "ai/computer_opponent.h"
#include "ai/matrices/attack_matrix.h"
#include "ai/matrices/fire_matrix.h"
#include "autoplay/autoplay_game.h"
#include "autoplay/computer_side_turn.h"
#include "autoplay/side_turn_actions.h"
#include "data/game_database.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/computer_opponent_services.h"
#include "rules/dice.h"
#include "rules/front_end_services.h"
#include "rules/game_panel_services.h"
#include "rules/turns/side_turn/player_phase.h"
#include "rules/turns/start/scenario_start.h"
#include "support/files/temp_folder.h"

using namespace vostrel;

namespace {

// The main loop's tick: each step of the computer's turn must leave most of
// it to drawing and input.
constexpr double kTickSeconds = 0.025;

// The turn ends at its hand-over; what follows belongs to the turn rules.
class HandOverWatch : public HeadlessGamePanels {
public:
  void handOffTurn() override { handedOver = true; }
  bool handedOver = false;
};

struct TickTimes {
  double totalSeconds = 0;
  double worstSeconds = 0;
  int ticks = 0;
  int turns = 0;

  void add(double seconds) {
    totalSeconds += seconds;
    worstSeconds = std::max(worstSeconds, seconds);
    ++ticks;
  }
};

double threadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The computer opponent with each of its steps timed by the CPU time of this
// thread, so that a loaded machine neither hides a heavy step nor makes a
// light one look heavy. The tick that hands the turn over runs the turn
// rules' end of turn, which is not the computer's step, and is left out.
class CpuTimedComputer : public ComputerOpponent {
public:
  void aiTick() override {
    const double start = threadCpuSeconds();
    ComputerOpponent::aiTick();
    if (times != nullptr && isComputerTurnOpen() != 0) times->add(threadCpuSeconds() - start);
  }
  TickTimes* times = nullptr;
};

// The kit's demo battle written to a folder of its own, with the computer
// opponent and the hand-over watch installed for as long as it lives.
class ComputerBench {
public:
  explicit ComputerBench(benchmark::State& state) {
    const kit::DemoFolderResult written = kit::writeDemoGameFolder(folder_.path());
    if (!written.written) {
      state.SkipWithError(written.failure.c_str());
      return;
    }
    installComputerOpponent(&computer);
    installGamePanels(&panels);
    ready = true;
  }
  ~ComputerBench() {
    installGamePanels(nullptr);
    installComputerOpponent(nullptr);
  }
  ComputerBench(const ComputerBench&) = delete;
  ComputerBench& operator=(const ComputerBench&) = delete;

  std::string gameFolder() const { return folder_.path().string(); }

  HandOverWatch panels;
  CpuTimedComputer computer;
  bool ready = false;

private:
  test::TempFolder folder_;
};

// The demo battle begun with the computer playing the Axis, who moves first,
// against a person, so that its turn is recorded as in a game against the
// computer; the Axis phase opens the computer's turn.
bool openFirstAxisTurn(const std::string& gameFolder, std::string& failure) {
  if (!autoplay::loadDemoScenario(gameFolder, "", failure)) return false;
  SideOptionBlocks& choices = frontEnd().gameStartChoices();
  choices[kSideAxis][kOptionComputerLevel] = 1;
  choices[kSideAllied][kOptionComputerLevel] = 0;
  autoplay::forgetEarlierComputerTurns();
  diceGenerator().diceNeedsSeed = false;
  seedDice(1);
  beginScenarioTurns(false);
  endPlayerPhase();
  failure = "the computer's turn did not open for the Axis";
  return computerOpponent().isComputerTurnOpen() != 0 && gameState().sideToMove == kSideAxis;
}

// Each tick's step is timed by the computer itself: the walk of a move it
// ordered runs over the following ticks in the program, one hex step a
// tick, and is not its work.
void tickToTheHandOver(const HandOverWatch& panels) {
  ComputerOpponentServices& computer = computerOpponent();
  for (int tick = 0; tick < autoplay::kMaxComputerTurnTicks && !panels.handedOver; ++tick) {
    if (computer.isComputerTurnOpen() == 0) return;
    autoplay::pressRunWhenTheTurnWaits();
    computer.aiTick();
    autoplay::walkMoveToItsEnd();
  }
}

// The demo battle's first Axis turn played by the computer, tick by tick,
// once an iteration; the counters give the mean and the worst step and the
// worst as a share of the tick (x_tick, to stay at or below 0.1), all in
// thread CPU time.
void BM_ComputerFirstAxisTurnTicks(benchmark::State& state) {
  ComputerBench bench(state);
  if (!bench.ready) return;
  HandOverWatch& panels = bench.panels;
  TickTimes times;
  bench.computer.times = &times;
  for (auto _ : state) {
    state.PauseTiming();
    panels.handedOver = false;
    std::string failure;
    if (!openFirstAxisTurn(bench.gameFolder(), failure)) {
      state.SkipWithError(failure.c_str());
      break;
    }
    state.ResumeTiming();
    tickToTheHandOver(panels);
    state.PauseTiming();
    if (!panels.handedOver) state.SkipWithError("the computer's turn did not hand over");
    computerOpponent().endComputerTurn(1, 1);
    ++times.turns;
    state.ResumeTiming();
  }
  if (times.ticks == 0) return;
  state.counters["ticks"] = static_cast<double>(times.ticks) / std::max(times.turns, 1);
  state.counters["mean_ms"] = times.totalSeconds / times.ticks * 1e3;
  state.counters["worst_ms"] = times.worstSeconds * 1e3;
  state.counters["x_tick"] = times.worstSeconds / kTickSeconds;
}
BENCHMARK(BM_ComputerFirstAxisTurnTicks)->Iterations(5)->Unit(benchmark::kMillisecond);

// Whole games with the computer on both sides, one an iteration, each with
// its own seed, on the demo battle (argument 0) or on Bridgehead (1): a
// game's time (goal: 5 s in a Release build) and the worst computer step's
// share of the tick in thread CPU time (x_tick, to stay at or below 0.1).
void BM_WholeComputerGame(benchmark::State& state) {
  ComputerBench bench(state);
  if (!bench.ready) return;
  installGamePanels(nullptr);
  TickTimes times;
  bench.computer.times = &times;
  const autoplay::SideTurnHooks hooks{};
  const autoplay::GameSetup setup{.axis = autoplay::SideControl::computer, .allied = autoplay::SideControl::computer};
  const std::string scenario = state.range(0) == 0 ? "" : "Bridgehead";
  uint32_t seed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::string failure;
    if (!autoplay::loadDemoScenario(bench.gameFolder(), scenario, failure)) {
      state.SkipWithError(failure.c_str());
      break;
    }
    autoplay::forgetEarlierComputerTurns();
    state.ResumeTiming();
    const autoplay::GameOutcome outcome = autoplay::playWholeGame(++seed, hooks, 200, setup);
    if (!outcome.finished) state.SkipWithError("the game did not end");
  }
  if (times.ticks == 0) return;
  state.counters["ticks"] = static_cast<double>(times.ticks) / static_cast<double>(state.iterations());
  state.counters["worst_ms"] = times.worstSeconds * 1e3;
  state.counters["x_tick"] = times.worstSeconds / kTickSeconds;
}
BENCHMARK(BM_WholeComputerGame)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

// The computer's matrices of the whole Axis side at its first turn, as the
// attacks left at the turn's end, the opportunity cards and the map's
// overlays build them: one build an iteration, each from scratch. The
// counter gives builds per second; the entries tell how much each found.
template <typename Build>
void benchmarkMatrixBuilds(benchmark::State& state, const char* counter, Build build) {
  ComputerBench bench(state);
  if (!bench.ready) return;
  std::string failure;
  if (!openFirstAxisTurn(bench.gameFolder(), failure)) {
    state.SkipWithError(failure.c_str());
  } else {
    size_t entries = 0;
    for (auto _ : state) entries = build();
    state.counters[counter] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["entries"] = static_cast<double>(entries);
    computerOpponent().endComputerTurn(1, 1);
  }
}

void BM_WholeAxisAttackMatrixBuilds(benchmark::State& state) {
  benchmarkMatrixBuilds(state, "attack_builds_per_s", [] {
    buildAttackMatrix(1, -1, 0, 0);
    return attackMatrix().size();
  });
}
BENCHMARK(BM_WholeAxisAttackMatrixBuilds)->Unit(benchmark::kMillisecond);

void BM_WholeAxisFireMatrixBuilds(benchmark::State& state) {
  benchmarkMatrixBuilds(state, "fire_builds_per_s", [] {
    buildFireMatrix(1);
    return fireMatrix().size();
  });
}
BENCHMARK(BM_WholeAxisFireMatrixBuilds)->Unit(benchmark::kMillisecond);

}  // namespace
