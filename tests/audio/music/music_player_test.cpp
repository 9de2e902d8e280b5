#include "audio/music/music_player.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "audio/music/music_files.h"
#include "support/files/temp_folder.h"
#include "support/stand_ins/manual_audio_output.h"

namespace vostrel {
namespace {

using test::TonePart;

// Device frames the tests mix at a time.
constexpr int kBlockFrames = 4096;
constexpr int kChannels = 2;
// At 44,100 Hz stereo, 16 bits: where play reaches the second notification
// of the second pass over the 1,310,720-byte buffer (1,638,400 bytes).
constexpr int kShortFileEndFrames = 409600;

class MusicPlayerTest : public ::testing::Test {
protected:
  std::string tune(const std::string& name, const std::vector<TonePart>& parts, test::ToneFormat format = {}) {
    return test::writeToneFile(folder_, name, parts, format);
  }

  void start(std::vector<std::string> files, bool repeat) {
    player_.setPlayList(std::move(files), repeat);
    player_.startMusicThread();
    player_.waitUntilWorkerSettled();
  }

  // Mixes `frames` device frames, a block at a time, letting the worker do
  // what each block's notification asked; the root mean square of the left
  // channel of the last `measured` frames.
  double mix(int frames, int measured = kBlockFrames) {
    std::vector<int16_t> out;
    for (int done = 0; done < frames; done += kBlockFrames) {
      out = output_.play(std::min(kBlockFrames, frames - done));
      player_.waitUntilWorkerSettled();
    }
    const int block = static_cast<int>(out.size()) / kChannels;
    const int counted = std::min(measured, block);
    double sum = 0;
    for (int frame = block - counted; frame < block; ++frame) {
      const double sample = out[static_cast<std::size_t>(frame * kChannels)];
      sum += sample * sample;
    }
    return counted > 0 ? std::sqrt(sum / counted) : 0.0;
  }

  // The root mean square of a sine of `amplitude`, within a fifth.
  static void expectTone(double rms, int amplitude) {
    const double expected = amplitude / std::sqrt(2.0);
    EXPECT_NEAR(rms, expected, expected / 5) << "amplitude " << amplitude;
  }

  test::TempFolder folder_;
  ManualAudioOutput output_{AudioDeviceFormat{44100, kChannels}};
  MusicPlayer player_{output_};
};

TEST_F(MusicPlayerTest, AFileShorterThanAHalfEndsAtTheNotificationAfterItsZeros) {
  start({tune("short.ogg", {{0.5, 8000}})}, false);
  ASSERT_TRUE(player_.playing());
  expectTone(mix(kBlockFrames), 8000);

  mix(kShortFileEndFrames - 3 * kBlockFrames);
  EXPECT_EQ(mix(kBlockFrames), 0.0) << "the zeros after the file";
  EXPECT_TRUE(player_.playing()) << "the file plays up to the notification";
  mix(kBlockFrames);
  EXPECT_FALSE(player_.playing());
  EXPECT_EQ(mix(kBlockFrames), 0.0) << "the stream left the mixer";
}

TEST_F(MusicPlayerTest, OneFileWithRepeatPlaysAgainFromAFreshBuffer) {
  start({tune("short.ogg", {{0.5, 8000}})}, true);
  for (int pass = 0; pass < 2; ++pass) {
    expectTone(mix(kBlockFrames), 8000);
    mix(kShortFileEndFrames - kBlockFrames);
    EXPECT_TRUE(player_.playing()) << "pass " << pass;
  }
  expectTone(mix(kBlockFrames), 8000);
}

TEST_F(MusicPlayerTest, ALongFileIsRefilledHalfByHalfWhilePlaying) {
  // The buffer holds 7.4 s: what plays at 9 s came in by a refill.
  start({tune("long.ogg", {{5.0, 3000}, {5.0, 12000}})}, false);
  expectTone(mix(44100 * 4), 3000);
  expectTone(mix(44100 * 5), 12000);
  EXPECT_TRUE(player_.playing());
}

TEST_F(MusicPlayerTest, NextTrackStartsTheSecondAtOnceAndPutsTheFirstLast) {
  const test::ToneFormat mono{1, 22050};
  const std::string first = tune("first.ogg", {{2.0, 3000}}, mono);
  const std::string second = tune("second.ogg", {{2.0, 9000}}, mono);
  const std::string third = tune("third.ogg", {{2.0, 20000}}, mono);
  start({first, second, third}, true);
  expectTone(mix(kBlockFrames), 3000);

  player_.playNextMusicTrack();
  player_.waitUntilWorkerSettled();
  expectTone(mix(kBlockFrames), 9000);
  EXPECT_EQ(player_.playList(), (std::vector<std::string>{second, third, first}));
}

TEST_F(MusicPlayerTest, NextTrackWithOneFileChangesNothing) {
  start({tune("one.ogg", {{0.1, 16000}, {1.0, 0}})}, true);
  mix(2 * kBlockFrames);
  player_.playNextMusicTrack();
  EXPECT_EQ(mix(kBlockFrames), 0.0) << "it plays on past the tone, not from the start";
}

TEST_F(MusicPlayerTest, ResumeGoesOnFromWherePausePutItSilent) {
  start({tune("steps.ogg", {{0.1, 4000}, {0.5, 16000}}, {1, 22050})}, false);
  expectTone(mix(2048, 2048), 4000);
  player_.pauseMusic();
  EXPECT_TRUE(player_.paused());
  EXPECT_EQ(mix(kBlockFrames), 0.0);

  player_.resumeMusic();
  EXPECT_FALSE(player_.paused());
  // 0.1 s is 4,410 device frames: the last 1,024 of the next 4,096 are in the loud part.
  expectTone(mix(kBlockFrames, 1024), 16000);
}

TEST_F(MusicPlayerTest, VolumeIsClampedAndHeardAsItsAttenuation) {
  start({tune("steady.ogg", {{3.0, 16000}})}, false);
  player_.setMusicVolume(150);
  EXPECT_EQ(player_.volume(), 100);
  expectTone(mix(kBlockFrames), 16000);

  player_.setMusicVolume(50);
  // -1505 hundredths of a decibel.
  expectTone(mix(kBlockFrames), static_cast<int>(16000 * std::pow(10.0, -1505 / 2000.0)));

  player_.setMusicVolume(-5);
  EXPECT_EQ(player_.volume(), 0);
  EXPECT_EQ(mix(kBlockFrames), 0.0);
}

TEST_F(MusicPlayerTest, AStopWhilePausedEndsTheWorker) {
  start({tune("steady.ogg", {{3.0, 16000}})}, true);
  player_.pauseMusic();
  player_.stopMusicThread();
  EXPECT_FALSE(player_.playing());
  EXPECT_FALSE(player_.paused());
  player_.resumeMusic();
  EXPECT_EQ(mix(kBlockFrames), 0.0);
}

TEST_F(MusicPlayerTest, FilesThatDoNotPlayAreSkipped) {
  const std::string missing = (folder_.path() / "missing.ogg").string();
  const std::string text = folder_.writeFile("text.ogg", "not an Ogg Vorbis stream").string();
  const std::string fourChannels = tune("four.ogg", {{0.5, 16000}}, {4, 44100});
  start({missing, text, fourChannels, tune("good.ogg", {{1.0, 5000}})}, false);
  EXPECT_TRUE(player_.playing());
  expectTone(mix(kBlockFrames), 5000);
}

TEST_F(MusicPlayerTest, APassThatOpensNothingEndsTheWorkerEvenWithRepeat) {
  const std::string missing = (folder_.path() / "missing.ogg").string();
  const std::string text = folder_.writeFile("text.ogg", "OggS but nothing more").string();
  start({missing, text}, true);  // returns once the worker has ended
  EXPECT_FALSE(player_.playing());

  // A later start finds the ended worker and starts a new one.
  start({tune("good.ogg", {{1.0, 5000}})}, false);
  expectTone(mix(kBlockFrames), 5000);
}

TEST_F(MusicPlayerTest, ATruncatedFilePlaysWhatItHoldsAndEnds) {
  const std::string whole = tune("whole.ogg", {{4.0, 9000}});
  const std::string bytes = test::readWholeFile(whole);
  // Cut inside the sound, past the headers.
  const std::string cut = folder_.writeFile("cut.ogg", bytes.substr(0, bytes.size() * 3 / 4)).string();
  start({cut}, false);
  expectTone(mix(kBlockFrames), 9000);
  mix(kShortFileEndFrames);
  EXPECT_FALSE(player_.playing());
}

TEST_F(MusicPlayerTest, AChainedLinkOfAnotherLayoutEndsTheFile) {
  // Twenty seconds of mono after the stereo would keep the file going long past a buffer.
  const std::string chained = test::encodeTones({{3.0, 8000}}, {2, 44100, 1}) +
                              test::encodeTones({{20.0, 8000}}, {1, 44100, 2});
  start({folder_.writeFile("chained.ogg", chained).string()}, false);
  expectTone(mix(kBlockFrames), 8000);
  mix(kShortFileEndFrames - kBlockFrames);
  EXPECT_FALSE(player_.playing());
}

// Run under the thread sanitizer: the device's thread mixes on while the main
// thread pauses, resumes, sets the volume, stops and starts, and the worker refills.
TEST_F(MusicPlayerTest, TheAudioThreadMixesWhileTheMainThreadControlsThePlayer) {
  const std::string file = tune("steady.ogg", {{6.0, 8000}});
  start({file}, true);
  std::atomic<bool> done{false};
  std::thread audio([&] {
    while (!done) output_.play(kBlockFrames);
  });
  for (int round = 0; round < 100; ++round) {
    player_.pauseMusic();
    player_.setMusicVolume(round);
    player_.resumeMusic();
    if (round % 25 == 0) {
      player_.stopMusicThread();
      player_.startMusicThread();
    }
  }
  player_.stopMusicThread();
  done = true;
  audio.join();
  EXPECT_FALSE(player_.playing());
  EXPECT_EQ(player_.volume(), 99);
}

TEST(MusicPlayerWithoutDevice, DoesNothing) {
  test::TempFolder folder;
  ManualAudioOutput output(AudioDeviceFormat{44100, 2}, false);
  MusicPlayer player(output);
  player.setPlayList({test::writeToneFile(folder, "a.ogg", {{0.5, 8000}})}, true);
  player.startMusicThread();
  player.waitUntilWorkerSettled();
  EXPECT_FALSE(player.playing());
  player.setMusicVolume(40);
  player.stopMusicThread();
}

}  // namespace
}  // namespace vostrel
