/*
 * Plays small generated wave files through SoundManager into an output that the tests step by
 * hand, so the samples heard can be checked exactly. playSound answers with a channel, or with -1
 * and a code in lastError, while most other calls return their code directly, 0 for success.
 * Mixing and bookkeeping are separate steps: output_.play moves a sound forward, but its end is
 * reported and its channel freed only by a later serviceSoundManager. The manager is not handed
 * its output, so one has to exist before initSoundManager.
 */
#include "audio/effects/sound_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/effects/wave_file_bytes.h"
#include "support/files/temp_folder.h"
#include "support/stand_ins/manual_audio_output.h"

namespace vostrel {
namespace {

using Report = std::pair<int, bool>;

class SoundManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running. The arguments allow five sounds at
    // once, which the busy-channel test relies on.
    ASSERT_EQ(manager_.initSoundManager(5, 2, 22050, 16), 0);
    manager_.setSoundFinishedCallback([this](int channel, bool released) { reports_.emplace_back(channel, released); });
  }
  std::string wave(const std::string& name, int16_t sample, int frames) {
    return folder_.writeFile(name, test::constantWave(sample, frames)).string();
  }

  // The output matches the files, so what is heard is the samples times the
  // gain.
  ManualAudioOutput output_{AudioDeviceFormat{22050, 1}};
  test::TempFolder folder_;
  // Declared after output_ and folder_, so it is destroyed before both.
  SoundManager manager_;
  std::vector<Report> reports_;
};

// The sound's own volume of 25 leaves no trace. At master 50 the gain is 10^(-1505/2000), about
// 0.177, and 16000 becomes 2829; a master of 150 is no louder than 100.
TEST_F(SoundManagerTest, PlaysAtTheMasterVolumeAlone) {
  ASSERT_EQ(manager_.playSound(wave("loud.wav", 16000, 50), true, true, 25, 0), 0);
  const struct {
    int master;
    int heard;
  } cases[] = {{50, 2829}, {100, 16000}, {150, 16000}, {0, 0}};
  for (const auto& c : cases) {
    ASSERT_EQ(manager_.setSoundVolume(c.master), 0);
    EXPECT_EQ(manager_.soundVolume(), c.master);
    // Sixty-four frames run past the 50 in the file, so the loop's seam is checked too. The
    // tolerance of 1 covers rounding.
    for (int16_t sample : output_.play(64)) ASSERT_NEAR(sample, c.heard, 1) << c.master;
  }
}

TEST_F(SoundManagerTest, APlayWithEveryChannelBusyIsNotPlayed) {
  for (int channel = 0; channel < 5; ++channel) {
    ASSERT_EQ(manager_.playSound(wave(std::to_string(channel) + ".wav", 1000, 10), true, true, 100, 0), channel);
  }
  // All five channels loop, so none can come free, and the sixth play must fail rather than push
  // one out.
  EXPECT_EQ(manager_.playSound(wave("sixth.wav", 1000, 10), true, true, 100, 0), -1);
  EXPECT_EQ(manager_.lastError(), 16);
  // Five loops of 1000 add up to 5000; a sixth would make it 6000.
  for (int16_t sample : output_.play(32)) ASSERT_EQ(sample, 5000);
  for (int channel = 0; channel < 5; ++channel) {
    EXPECT_EQ(manager_.soundChannel(channel)->fileName, (folder_.path() / (std::to_string(channel) + ".wav")).string());
  }
}

TEST_F(SoundManagerTest, AOneShotIsReleasedByTheFirstServiceAfterItEnds) {
  const std::string shot = wave("shot.wav", 1000, 10);
  ASSERT_EQ(manager_.playSound(shot, false, true, 100, 0), 0);
  // Servicing a sound that has not ended reports nothing.
  EXPECT_EQ(manager_.serviceSoundManager(), 0);
  EXPECT_TRUE(reports_.empty());
  const std::vector<int16_t> heard = output_.play(16);
  EXPECT_EQ(heard[9], 1000);
  EXPECT_EQ(heard[10], 0);
  // The ten frames are over, yet the channel stays taken until the next service.
  EXPECT_NE(manager_.soundChannel(0), nullptr);
  manager_.serviceSoundManager();
  // A natural end makes two reports in this order, first with true and then with false; stopSound
  // makes only the first.
  EXPECT_EQ(reports_, (std::vector<Report>{{0, true}, {0, false}}));
  EXPECT_EQ(manager_.soundChannel(0), nullptr);
  EXPECT_EQ(manager_.playSound(shot, false, true, 100, 0), 0);
}

TEST_F(SoundManagerTest, ALoopKeepsItsSlotUntilStopped) {
  ASSERT_EQ(manager_.playSound(wave("loop.wav", 700, 10), true, true, 100, 0), 0);
  // Thirty-five frames are three and a half passes over the ten in the file.
  for (int16_t sample : output_.play(35)) ASSERT_EQ(sample, 700);
  manager_.serviceSoundManager();
  EXPECT_TRUE(reports_.empty());
  ASSERT_NE(manager_.soundChannel(0), nullptr);
  EXPECT_EQ(manager_.stopSound(0), 0);
  EXPECT_EQ(reports_, (std::vector<Report>{{0, true}}));
  EXPECT_EQ(output_.play(4)[0], 0);
}

// The program's manager outlives any one output: once shut down it neither
// plays into the output it left nor touches it again, and it starts afresh
// on the next output.
TEST_F(SoundManagerTest, AfterShutdownTheOutputMayGoAndTheNextOneIsJoined) {
  ASSERT_EQ(manager_.playSound(wave("loop.wav", 1000, 10), true, true, 100, 0), 0);
  manager_.shutdownSoundManager();
  EXPECT_FALSE(manager_.isReady());
  // The loop was still playing at shutdown, so silence shows that the manager has left this
  // output.
  for (int16_t sample : output_.play(16)) ASSERT_EQ(sample, 0);
  {
    auto passing = std::make_unique<ManualAudioOutput>(AudioDeviceFormat{22050, 1});
    ASSERT_EQ(manager_.initSoundManager(5, 2, 22050, 16), 0);
    manager_.shutdownSoundManager();
  }
  ManualAudioOutput next{AudioDeviceFormat{22050, 1}};
  ASSERT_EQ(manager_.initSoundManager(5, 2, 22050, 16), 0);
  ASSERT_EQ(manager_.playSound(wave("again.wav", 1000, 10), true, true, 100, 0), 0);
  for (int16_t sample : next.play(16)) ASSERT_EQ(sample, 1000);
  // next is a local and is destroyed before the fixture's manager_, so the manager leaves it
  // first.
  manager_.shutdownSoundManager();
}

TEST_F(SoundManagerTest, StopsOnlyBusyChannelsItHas) {
  ASSERT_EQ(manager_.playSound(wave("loop.wav", 700, 10), true, true, 100, 0), 0);
  // Channel 1 exists but is idle, and the others are out of range; both cases give 18 and leave
  // channel 0 playing.
  for (int channel : {-1, 1, 5, 20}) {
    EXPECT_EQ(manager_.stopSound(channel), 18) << channel;
  }
  EXPECT_NE(manager_.soundChannel(0), nullptr);
  EXPECT_TRUE(reports_.empty());
}

TEST_F(SoundManagerTest, PausedAllReportsAndAgesNothing) {
  ASSERT_EQ(manager_.playSound(wave("shot.wav", 1000, 10), false, true, 100, 0), 0);
  ASSERT_EQ(manager_.playSound(wave("loop.wav", 500, 10), true, true, 100, 0), 1);
  // Sixteen frames outlast the ten-frame shot, so it has ended but is still unreported when the
  // pause comes.
  output_.play(16);
  ASSERT_EQ(manager_.pauseAllSounds(), 0);
  EXPECT_EQ(manager_.pauseAllSounds(), 20);
  EXPECT_EQ(output_.play(4)[0], 0);
  manager_.serviceSoundManager();
  EXPECT_TRUE(reports_.empty());
  // Entry 0 is the shot's wave. The paused service does not age it; the one after the resume takes
  // it to 1.
  EXPECT_EQ(manager_.waveCache()->cachedWave(0)->idleAge, 0u);
  ASSERT_EQ(manager_.resumeAllSounds(), 0);
  EXPECT_EQ(manager_.resumeAllSounds(), 20);
  // Only the loop is left to hear, since the shot ended before the pause.
  EXPECT_EQ(output_.play(4)[0], 500);
  manager_.serviceSoundManager();
  EXPECT_EQ(reports_, (std::vector<Report>{{0, true}, {0, false}}));
  EXPECT_EQ(manager_.waveCache()->cachedWave(0)->idleAge, 1u);
}

TEST_F(SoundManagerTest, AFileThatDoesNotLoadTakesNoChannel) {
  const std::string bad = folder_.writeFile("bad.wav", "RIFF").string();
  EXPECT_EQ(manager_.playSound(bad, false, true, 100, 0), -1);
  EXPECT_EQ(manager_.lastError(), 10);
  EXPECT_EQ(manager_.playSound("", false, true, 100, 0), -1);
  EXPECT_EQ(manager_.lastError(), 7);
  // The headers are valid but there are no samples, which has a code of its own, 12.
  const std::string empty = folder_.writeFile("empty.wav", test::waveFile(test::WaveFields{}, "")).string();
  EXPECT_EQ(manager_.playSound(empty, false, true, 100, 0), -1);
  EXPECT_EQ(manager_.lastError(), 12);
  EXPECT_EQ(manager_.soundChannel(0), nullptr);
}

TEST_F(SoundManagerTest, PansTheFarSideDown) {
  // Constructed while the fixture's output_ still exists; the new manager joins this later one.
  ManualAudioOutput stereo(AudioDeviceFormat{22050, 2});
  SoundManager manager;
  ASSERT_EQ(manager.initSoundManager(5, 2, 22050, 16), 0);
  ASSERT_EQ(manager.playSound(wave("pan.wav", 10000, 20), true, true, 100, 20), 0);
  const std::vector<int16_t> heard = stereo.play(8);
  // Pan 20 takes 2000 hundredths of a decibel, a factor of ten, off the left.
  EXPECT_EQ(heard[0], 1000);
  EXPECT_EQ(heard[1], 10000);
}

TEST(SoundManager, NothingPlaysBeforeAGoodInitialisation) {
  SoundManager manager;
  EXPECT_EQ(manager.playSound("any.wav", false, true, 100, 0), -1);
  EXPECT_EQ(manager.lastError(), 6);
  EXPECT_EQ(manager.soundVolume(), -1);
  EXPECT_EQ(manager.serviceSoundManager(), 6);

  // An output made with false makes initialisation fail with 1, and the manager goes on refusing
  // plays with 6.
  ManualAudioOutput silent(AudioDeviceFormat{44100, 2}, false);
  EXPECT_EQ(manager.initSoundManager(5, 2, 22050, 16), 1);
  EXPECT_EQ(manager.playSound("any.wav", false, true, 100, 0), -1);
  EXPECT_EQ(manager.lastError(), 6);
}

TEST(SoundManager, RefusesAPrimaryFormatNoDeviceTakes) {
  ManualAudioOutput output;
  SoundManager manager;
  EXPECT_EQ(manager.initSoundManager(5, 6, 22050, 16), 3);
  EXPECT_FALSE(manager.isReady());
  // The refused format does not stop the same manager from initialising afterwards.
  EXPECT_EQ(manager.initSoundManager(5, 2, 22050, 16), 0);
  EXPECT_TRUE(manager.isReady());
}

}  // namespace
}  // namespace vostrel
