/*
 * Times the first draw of four front-end screens and one step of the credits roll, each as a share
 * of the frame. The shared helpers build the demo battle, run the loop and close the screen, so
 * the benchmarks here supply just the opening call and, where there is one, the reset that
 * follows.
 */
#include <benchmark/benchmark.h>

#include "screen_frame_share.h"
#include "screens/game_start/game_start_screen.h"
#include "screens/options/options_screen.h"
#include "screens/title/title_screen.h"
#include "screens/turn_start/turn_start_screen.h"

using namespace vostrel;

namespace {

using bench::measureFirstDraw;
using bench::measureOnDemoBattle;

void BM_TitleFirstDraw(benchmark::State& state) {
  measureFirstDraw(state, [] { openStartScreen(0); });
  resetStartScreenState();
}
BENCHMARK(BM_TitleFirstDraw)->Unit(benchmark::kMillisecond);

void BM_GameStartFirstDraw(benchmark::State& state) {
  measureFirstDraw(state, [] { openGameStartScreen(kGameStartScreenId); });
}
BENCHMARK(BM_GameStartFirstDraw)->Unit(benchmark::kMillisecond);

void BM_OptionsFirstDraw(benchmark::State& state) {
  measureFirstDraw(state, [] { openOptionsScreen(kOptionsPage); });
  resetOptionsScreenState();
}
BENCHMARK(BM_OptionsFirstDraw)->Unit(benchmark::kMillisecond);

void BM_TurnStartFirstDraw(benchmark::State& state) {
  measureFirstDraw(state, [] { openButMainGame(); });
  resetTurnStartScreen();
}
BENCHMARK(BM_TurnStartFirstDraw)->Unit(benchmark::kMillisecond);

// One tick of the credits roll: the file read again and the rows drawn.
void BM_CreditsStep(benchmark::State& state) {
  // The page is opened once in the untimed preparation, so the iterations step one continuing roll
  // instead of timing its opening.
  measureOnDemoBattle(
      state, [] { openOptionsScreen(kCreditsPage); }, [] { stepCreditsRoll(); });
  resetOptionsScreenState();
}
BENCHMARK(BM_CreditsStep)->Unit(benchmark::kMillisecond);

}  // namespace
