// The effects through the real device: its callback runs on SDL's audio
// thread while the main thread plays, services and stops channels.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "audio/effects/sound_manager.h"
#include "audio/effects/wave_file_bytes.h"
#include "platform/audio/audio_device.h"
#include "support/files/temp_folder.h"

namespace vostrel {
namespace {

TEST(SoundDevice, AOneShotEndsOnTheAudioThreadAndIsReleased) {
  test::TempFolder folder;
  const std::string shot = folder.writeFile("shot.wav", test::constantWave(1000, 100)).string();
  std::vector<std::pair<int, bool>> reports;
  {
    SoundManager manager;
    if (manager.initSoundManager(5, 2, 22050, 16) != 0) GTEST_SKIP() << "no audio device";
    manager.setSoundFinishedCallback([&reports](int channel, bool released) { reports.emplace_back(channel, released); });
    ASSERT_EQ(manager.playSound(shot, false, true, 100, 0), 0);
    ASSERT_EQ(manager.playSound(shot, true, true, 100, 0), 1);
    // The device plays on its own clock: wait for the state, not a time.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (reports.empty() && std::chrono::steady_clock::now() < giveUp) {
      manager.serviceSoundManager();
      manager.setSoundVolume(80);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}}));
    EXPECT_NE(manager.soundChannel(1), nullptr);
    EXPECT_EQ(manager.stopSound(1), 0);
  }
  closeAudioDevice();
}

}  // namespace
}  // namespace vostrel
