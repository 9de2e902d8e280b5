// The music volume the options file keeps is the level of the very first
// sound of a tune: the program's start and the demo program's alike.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "audio/music/music_player.h"
#include "play_demo/demo_start.h"
#include "shell/music/music_selection.h"
#include "shell/shell_state.h"
#include "shell/start_up/start_up.h"
#include "start_up_fixture.h"
#include "support/stand_ins/manual_audio_output.h"

namespace vostrel {
namespace {

// One device callback's worth: about a tenth of a second at 44,100 Hz.
constexpr int kDeviceBufferFrames = 4096;

double levelOf(const std::vector<int16_t>& samples) {
  double sum = 0.0;
  for (const int16_t sample : samples) sum += static_cast<double>(sample) * sample;
  return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

struct SavedVolumeCase {
  int percent;
  // 10^(a / 2000) of the percent's attenuation a: -1989 for 40, silence for 0.
  double gain;
};

class StartUpMusicVolumeTest : public test::StartUpTest, public ::testing::WithParamInterface<SavedVolumeCase> {
protected:
  StartUpMusicVolumeTest() { resetMusicSelection(); }
  // The player and the effects play on the test's output: they go before
  // the output does.
  ~StartUpMusicVolumeTest() override {
    shutDown();
    resetShellState();
    resetMusicSelection();
  }

  void SetUp() override {
    test::StartUpTest::SetUp();
    const std::string options = test::readWholeFile(gameFolder() / "options.txt");
    const std::string line = "Music Volume = 100";
    const size_t at = options.find(line);
    ASSERT_NE(at, std::string::npos);
    std::string saved = options;
    saved.replace(at, line.size(), "Music Volume = " + std::to_string(GetParam().percent));
    root_.writeFile("build/game/options.txt", saved);
  }

  // The first buffer the device mixes of the tune just started, as a ratio
  // to the first buffer of the same tune started again at full volume.
  double firstBufferGain() {
    MusicPlayer& player = *mainObjects().musicPlayer;
    player.waitUntilWorkerSettled();
    const double heard = levelOf(output_.play(kDeviceBufferFrames));
    player.stopMusicThread();
    player.setMusicVolume(100);
    player.startMusicThread();
    player.waitUntilWorkerSettled();
    const double full = levelOf(output_.play(kDeviceBufferFrames));
    EXPECT_GT(full, 100.0) << "the tune's start is not heard";
    return full > 0.0 ? heard / full : 0.0;
  }

  ManualAudioOutput output_;
};

TEST_P(StartUpMusicVolumeTest, TheTitleTunesFirstBufferIsAtTheSavedVolume) {
  ASSERT_EQ(startUp(), 0);
  ASSERT_NE(mainObjects().musicPlayer, nullptr);
  EXPECT_EQ(mainObjects().musicPlayer->volume(), GetParam().percent);
  EXPECT_NEAR(firstBufferGain(), GetParam().gain, 0.002);
}

// vostrel-play-demo starts the program and goes straight to the battle: no
// title screen ever opens to apply the volume.
TEST_P(StartUpMusicVolumeTest, TheDemoProgramsInGameTuneIsAtTheSavedVolume) {
  ASSERT_EQ(startUp(), 0);
  std::string failure;
  ASSERT_TRUE(play_demo::startDemoBattle(failure)) << failure;
  // As the battle's main screen chooses the music when it opens.
  playMusic(kMusicInGame);
  ASSERT_NE(mainObjects().musicPlayer, nullptr);
  EXPECT_EQ(mainObjects().musicPlayer->volume(), GetParam().percent);
  EXPECT_NEAR(firstBufferGain(), GetParam().gain, 0.002);
}

INSTANTIATE_TEST_SUITE_P(SavedVolumes, StartUpMusicVolumeTest,
                         ::testing::Values(SavedVolumeCase{40, 0.10127}, SavedVolumeCase{0, 0.0}));

}  // namespace
}  // namespace vostrel
