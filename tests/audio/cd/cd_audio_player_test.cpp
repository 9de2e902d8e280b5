#include "audio/cd/cd_audio_player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/stand_ins/recording_cd_audio.h"

namespace vostrel {
namespace {

using test::RecordingCdAudio;

// Three tracks: 4:10.5, 3:32.16, 2:05.0 (minutes in the low byte).
const std::vector<uint32_t> kDisc{0x00050A04, 0x00102003, 0x00000502};

// The low byte of a play position is the track number. At least one play must have been recorded,
// since back() needs an entry.
uint32_t lastPlayedTrack(const RecordingCdAudio& cd) { return cd.plays.back().from & 0xFFu; }

TEST(CdAudioPlayer, WithoutADriveRecordsNoDriveAndEveryCommandFails) {
  int lastError = 0;
  CdAudioPlayer player(lastError);
  EXPECT_EQ(lastError, kCdErrorNoDrive);
  EXPECT_EQ(player.driveIndex(), -1);
  EXPECT_EQ(player.device(), 0u);
  EXPECT_EQ(player.volume(), 0xFFFF);

  EXPECT_EQ(player.playAllCdTracks(), kCdErrorDevice);
  EXPECT_EQ(player.stopCdAudio(), kCdErrorControl);
  EXPECT_EQ(player.setCdVolume(50), kCdErrorControl);
  EXPECT_EQ(player.cdVolume(), -1);
  // The shared error holds the latest failure, so the control error has replaced the device error
  // from playAllCdTracks.
  EXPECT_EQ(lastError, kCdErrorControl);
  // Play all is on, but the service finds no device to ask and plays nothing.
  player.serviceCdAudio();
  EXPECT_EQ(player.currentTrack(), 1);
}

TEST(CdAudioPlayer, OpensTheDriveWithADiscAndReadsTheLineVolume) {
  RecordingCdAudio cd(kDisc);
  int lastError = 0;
  CdAudioPlayer player(lastError);
  EXPECT_EQ(lastError, 0);
  EXPECT_EQ(player.driveIndex(), 0);
  EXPECT_EQ(player.device(), RecordingCdAudio::kDevice);
  EXPECT_EQ(player.trackCount(), 3);
  EXPECT_EQ(player.volume(), 40);
}

TEST(CdAudioPlayer, PlaysATrackFromItsStartToItsEnd) {
  RecordingCdAudio cd(kDisc);
  int lastError = 0;
  CdAudioPlayer player(lastError);
  ASSERT_EQ(player.playCdTrack(2, false), 0);
  ASSERT_EQ(cd.plays.size(), 1u);
  EXPECT_EQ(cd.plays[0].from, 0x00000002u);
  // The end is the track length shifted up one byte with the track number below it: 0x00102003
  // becomes 0x10200300, plus 2.
  EXPECT_EQ(cd.plays[0].to, 0x10200302u);
  EXPECT_EQ(player.currentTrack(), 2);
}

TEST(CdAudioPlayer, ATrackThatDoesNotPlayClosesTheDevice) {
  RecordingCdAudio cd(kDisc);
  int lastError = 0;
  CdAudioPlayer player(lastError);
  // Track 9 is past the three on the disc. The failure also gives up the device, so its handle
  // reads 0 afterwards.
  EXPECT_EQ(player.playCdTrack(9, false), kCdErrorDevice);
  EXPECT_EQ(lastError, kCdErrorDevice);
  EXPECT_EQ(player.device(), 0u);
  EXPECT_EQ(cd.closes.back(), RecordingCdAudio::kDevice);
}

TEST(CdAudioPlayer, RepeatPlaysTheTrackAgainAtTheServiceAfterItEnds) {
  RecordingCdAudio cd(kDisc);
  int lastError = 0;
  CdAudioPlayer player(lastError);
  ASSERT_EQ(player.playCdTrack(2, true), 0);
  player.serviceCdAudio();
  EXPECT_EQ(cd.plays.size(), 1u) << "the track still plays";

  // The repeat is polled: nothing restarts at the end itself, only at the next service call.
  cd.playEnded = true;
  player.serviceCdAudio();
  ASSERT_EQ(cd.plays.size(), 2u);
  EXPECT_EQ(cd.plays[1].from, 0x00000002u);
  EXPECT_TRUE(player.repeats());
}

TEST(CdAudioPlayer, PlayAllGoesOnTrackByTrackAndWrapsToTheFirst) {
  RecordingCdAudio cd(kDisc);
  int lastError = 0;
  CdAudioPlayer player(lastError);
  ASSERT_EQ(player.playAllCdTracks(), 0);
  EXPECT_EQ(lastPlayedTrack(cd), 1u);
  // Four rounds go past the wrap: after track 3 comes 1, and then 2 shows that the sequence
  // carries on.
  for (uint32_t expected : {2u, 3u, 1u, 2u}) {
    cd.playEnded = true;
    player.serviceCdAudio();
    EXPECT_EQ(lastPlayedTrack(cd), expected);
    EXPECT_TRUE(player.playsAll());
  }
}

TEST(CdAudioPlayer, StepsWrapAroundTheDiscKeepingRepeatAndPlayAll) {
  struct Case {
    int start;
    bool forward;
    uint32_t expected;
  };
  for (const Case& step : {Case{1, false, 3u}, Case{3, true, 1u}, Case{2, true, 3u}, Case{2, false, 1u}}) {
    RecordingCdAudio cd(kDisc);
    int lastError = 0;
    CdAudioPlayer player(lastError);
    ASSERT_EQ(player.playAllCdTracks(), 0);
    // Playing a single track after play all sets repeat on top of it, so the step starts with both
    // modes on.
    ASSERT_EQ(player.playCdTrack(step.start, true), 0);
    const size_t stopsBefore = cd.stops.size();
    EXPECT_EQ(step.forward ? player.nextCdTrack() : player.previousCdTrack(), 0);
    EXPECT_EQ(lastPlayedTrack(cd), step.expected) << "from " << step.start;
    EXPECT_EQ(cd.stops.size(), stopsBefore + 1) << "stops before it steps";
    EXPECT_TRUE(player.repeats());
  }
}

TEST(CdAudioPlayer, VolumeIsClampedAndScaledOnTheFirstChannel) {
  struct Case {
    int percent;
    int stored;
    uint32_t level;
  };
  // The percentage is clamped to 0 to 100 and multiplied by 655: 150 becomes 100 and 65500, 25
  // becomes 16375. The second channel stays at the 40 percent found on opening.
  for (const Case& volume : {Case{150, 100, 65500u}, Case{-5, 0, 0u}, Case{25, 25, 16375u}}) {
    RecordingCdAudio cd(kDisc);
    int lastError = 0;
    CdAudioPlayer player(lastError);
    EXPECT_EQ(player.setCdVolume(volume.percent), 0);
    EXPECT_EQ(player.volume(), volume.stored);
    EXPECT_EQ(cd.lineLevels[0], volume.level);
    EXPECT_EQ(cd.lineLevels[1], 655u * 40u) << "the second channel keeps its level";
  }
}

}  // namespace
}  // namespace vostrel
