/*
 * Pushes numbered samples into a VideoSound and mixes them out through its Mixer, so that order,
 * loss and silence show in the values. Sizes and counts are in frames, two samples each in stereo.
 */
#include "audio/video/video_sound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace vostrel {
namespace {

constexpr AudioDeviceFormat kStereo{44100, 2};

// Counts upwards through both channels: ramp(3, 50) gives 50 to 55, so a sample's value tells its
// place.
std::vector<int16_t> ramp(int32_t frames, int16_t first) {
  std::vector<int16_t> samples(static_cast<size_t>(frames) * 2);
  std::iota(samples.begin(), samples.end(), first);
  return samples;
}

std::vector<int16_t> play(Mixer& mixer, int frames, const AudioDeviceFormat& format = kStereo) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * static_cast<size_t>(format.channels), 0);
  mixer.mix(out.data(), frames, format);
  return out;
}

TEST(VideoSoundTest, PlaysWhatItHoldsInOrderAcrossTheRingsEnd) {
  Mixer mixer;
  VideoSound sound(mixer, kStereo, 8);
  ASSERT_EQ(sound.push(ramp(6, 1).data(), 6), 6);
  EXPECT_EQ(play(mixer, 5), (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // Four more go in past the ring's end and come out after the one left.
  ASSERT_EQ(sound.push(ramp(4, 100).data(), 4), 4);
  EXPECT_EQ(sound.queuedFrames(), 5);
  // Six frames are asked for and five are held, so the last one stays zero and is not counted:
  // mixedFrames gives 5 + 5 = 10.
  EXPECT_EQ(play(mixer, 6), (std::vector<int16_t>{11, 12, 100, 101, 102, 103, 104, 105, 106, 107, 0, 0}));
  EXPECT_EQ(sound.mixedFrames(), 10);
  EXPECT_EQ(sound.queuedFrames(), 0);
}

TEST(VideoSoundTest, WhatDoesNotFitIsDropped) {
  Mixer mixer;
  VideoSound sound(mixer, kStereo, 4);
  EXPECT_EQ(sound.push(ramp(3, 1).data(), 3), 3);
  // One place of four is left, so the first frame, 50 and 51, goes in and two are dropped.
  EXPECT_EQ(sound.push(ramp(3, 50).data(), 3), 1);
  EXPECT_EQ(sound.push(ramp(3, 90).data(), 3), 0);
  EXPECT_EQ(play(mixer, 4), (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 50, 51}));
}

TEST(VideoSoundTest, AnotherChannelCountIsNotMixedAndGoneSoundIsNotHeard) {
  Mixer mixer;
  {
    VideoSound sound(mixer, kStereo, 4);
    sound.push(ramp(2, 1).data(), 2);
    EXPECT_EQ(play(mixer, 2, {44100, 1}), (std::vector<int16_t>{0, 0}));
    // The frames are still queued here, so the silence after the block comes from the sound's
    // destruction, not from an empty ring.
    EXPECT_EQ(sound.queuedFrames(), 2);
  }
  EXPECT_EQ(play(mixer, 2), (std::vector<int16_t>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace vostrel
