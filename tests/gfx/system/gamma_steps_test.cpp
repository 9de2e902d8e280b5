#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "gfx/system/gamma_ramp.h"

using namespace vostrel;

namespace {

// Stands in for the window and the clock: notes every level set and every
// pause, in order, so that the pauses' places between the steps show.
struct GammaRecorder {
  std::vector<std::string> events;

  void run(const GammaLevels& from, const GammaLevels& to, int32_t duration) {
    stepGammaLevels(
        from, to, duration,
        [this](const GammaLevels& levels) {
          events.push_back(std::to_string(levels[0]) + "," + std::to_string(levels[1]) + "," +
                           std::to_string(levels[2]));
        },
        [this](std::chrono::milliseconds pause) { events.push_back("pause " + std::to_string(pause.count())); });
  }
};

}  // namespace

TEST(GammaSteps, AStepEveryFortyMillisecondsAndNoPauseAfterTheLast) {
  GammaRecorder recorder;
  // 200 / 40 = 5 steps; step s = from + s (to - from) / 5, truncated toward zero.
  recorder.run({65535, 1000, 0}, {0, 3000, 100}, 200);
  const std::vector<std::string> expected = {"52428,1400,20", "pause 40", "39321,1800,40", "pause 40",
                                             "26214,2200,60", "pause 40", "13107,2600,80", "pause 40",
                                             "0,3000,100"};
  EXPECT_EQ(recorder.events, expected);
}

TEST(GammaSteps, DurationsOfAtMostOneStepSetTheTargetAtOnce) {
  for (const int32_t duration : {0, 39, 40, 79, -200}) {
    GammaRecorder recorder;
    recorder.run({65535, 65535, 65535}, {100, 200, 300}, duration);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"100,200,300"}) << duration << " ms";
  }
}

TEST(GammaSteps, TheStepCountDropsTheRemainderOfTheDuration) {
  GammaRecorder recorder;
  // 119 ms is 2 steps, not 3: the halfway level, one pause, the target.
  recorder.run({0, 0, 0}, {65535, 3, 65535}, 119);
  const std::vector<std::string> expected = {"32767,1,32767", "pause 40", "65535,3,65535"};
  EXPECT_EQ(recorder.events, expected);
}
