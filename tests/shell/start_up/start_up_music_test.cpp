/*
 * Runs the program's start against an audio output the test drives by hand, then checks the player
 * that start-up leaves in the main objects. One test follows the title tune through the shell's
 * pause, resume and stop calls, pulling samples to hear the effect. The other breaks the start at
 * a step before or after the player is made. The fixture owns the output, so the shell state must
 * be reset while that output still exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/music/music_player.h"
#include "data/working_folder.h"
#include "shell/music/music_selection.h"
#include "shell/shell_seams.h"
#include "shell/start_up/start_up.h"
#include "start_up_fixture.h"
#include "support/stand_ins/manual_audio_output.h"
#include "support/stand_ins/recording_message_boxes.h"

namespace vostrel {
namespace {

class StartUpMusicTest : public test::StartUpTest {
protected:
  StartUpMusicTest() { resetMusicSelection(); }
  // The player plays on the test's output: it goes before the output does.
  ~StartUpMusicTest() override {
    resetShellState();
    resetMusicSelection();
  }

  ManualAudioOutput output_;
};

// An empty buffer also counts as silent, since any_of over nothing is false.
bool anySound(const std::vector<int16_t>& samples) {
  return std::any_of(samples.begin(), samples.end(), [](int16_t sample) { return sample != 0; });
}

TEST_F(StartUpMusicTest, PlaysTheTitleTuneThroughTheShellsMusicCalls) {
  root_.writeFile("build/game/TEV_window", "");
  ASSERT_EQ(startUp(), 0);
  MusicPlayer* player = mainObjects().musicPlayer.get();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->ready());
  // The tune is started on a worker, so the state and the samples are read only once it has
  // settled.
  player->waitUntilWorkerSettled();
  EXPECT_TRUE(player->playing());
  EXPECT_EQ(player->playList(), std::vector<std::string>{folders().programFolder + "\\Music\\Vostrel.ogg"});
  EXPECT_TRUE(anySound(output_.play(4096)));

  shellSound().pauseMusic();
  EXPECT_TRUE(player->paused());
  EXPECT_FALSE(anySound(output_.play(4096)));
  shellSound().resumeMusic();
  EXPECT_TRUE(anySound(output_.play(4096)));
  shellSound().stopMusicThread();
  EXPECT_FALSE(player->playing());

  EXPECT_EQ(shutDown(), 0);
  EXPECT_EQ(mainObjects().musicPlayer, nullptr);
}

struct GraphicsStepCase {
  const char* missingFile;
  bool graphicsStarted;
};

class StartUpMusicOrderTest : public StartUpMusicTest, public ::testing::WithParamInterface<GraphicsStepCase> {};

// The player is made once the graphics system stands, before the interface.
TEST_P(StartUpMusicOrderTest, MakesThePlayerOnlyAfterTheGraphicsSystem) {
  const GraphicsStepCase& c = GetParam();
  root_.writeFile("build/game/TEV_window", "");
  std::filesystem::remove(gameFolder() / c.missingFile);
  test::RecordingMessageBoxes boxes;
  ::testing::internal::CaptureStderr();
  EXPECT_NE(startUp(), 0);
  ::testing::internal::GetCapturedStderr();
  // Without TEV_Editor.qvg the start stops at the graphics step, with no player and the output
  // never opened. Without TEVI_Editor.qvi it stops later, with the player made and the output
  // opened once.
  EXPECT_EQ(mainObjects().musicPlayer != nullptr, c.graphicsStarted) << c.missingFile;
  EXPECT_EQ(output_.opens, c.graphicsStarted ? 1 : 0) << c.missingFile;
}

INSTANTIATE_TEST_SUITE_P(Steps, StartUpMusicOrderTest,
                         ::testing::Values(GraphicsStepCase{"TEV_Editor.qvg", false},
                                           GraphicsStepCase{"TEVI_Editor.qvi", true}));

}  // namespace
}  // namespace vostrel
