/*
 * Covers the path from a volume to the device: percent to attenuation to gain, sources summed by
 * the Mixer, and AudioConverter bringing samples to the device's format. Sources add into a shared
 * 32-bit buffer, which the mixer clips to 16 bits only after all have been added. The last test
 * opens and closes the real device and is skipped where there is none.
 */
#include "audio/mixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "audio/attenuation.h"

namespace vostrel {
namespace {

TEST(Attenuation, PercentsAsHundredthsOfDecibels) {
  const struct {
    // The values follow 5000 * log10(percent / 100), cut to a whole number: 50 gives -1505.15, so
    // -1505. From 1 percent down the floor of -10000 holds.
    int percent;
    int attenuation;
  } cases[] = {{100, 0}, {50, -1505}, {25, -3010}, {10, -5000}, {1, -10000}, {0, -10000}, {-5, -10000}};
  for (const auto& c : cases) EXPECT_EQ(attenuationOfPercent(c.percent), c.attenuation) << c.percent;
}

TEST(Attenuation, GainIsNeverAboveOneAndSilentAtTheFloor) {
  EXPECT_FLOAT_EQ(gainOfAttenuation(0), 1.0f);
  EXPECT_FLOAT_EQ(gainOfAttenuation(attenuationOfPercent(150)), 1.0f);
  EXPECT_FLOAT_EQ(gainOfAttenuation(-2000), 0.1f);
  // The formula would give 0.00001 here, but the floor counts as exact silence.
  EXPECT_EQ(gainOfAttenuation(-10000), 0.0f);
  EXPECT_EQ(gainOfAttenuation(-12000), 0.0f);
}

// Plays one value forever at a fixed gain, so a mix can be worked out by hand. The mixer is given
// only its address, so the source must outlive its time there.
class ConstantSource : public MixerSource {
public:
  ConstantSource(int16_t sample, int attenuation) : sample_(sample), gain_(gainOfAttenuation(attenuation)) {}
  void mixInto(int32_t* mix, int frames, const AudioDeviceFormat& format) override {
    std::vector<int16_t> samples(static_cast<std::size_t>(frames * format.channels), sample_);
    // Adds to what earlier sources left in the buffer and does not overwrite it.
    addScaled(mix, samples.data(), frames, format.channels, gain_);
  }

private:
  int16_t sample_;
  float gain_;
};

std::vector<int16_t> mixed(Mixer& mixer, int frames, const AudioDeviceFormat& format) {
  std::vector<int16_t> out(static_cast<std::size_t>(frames * format.channels), 0);
  mixer.mix(out.data(), frames, format);
  return out;
}

TEST(Mixer, ConstantSampleAtHalfVolumeMixesToItsGain) {
  Mixer mixer;
  ConstantSource source(16000, attenuationOfPercent(50));
  mixer.add(&source);
  // 16000 times the gain of about 0.177 is 2829.
  for (int16_t sample : mixed(mixer, 64, AudioDeviceFormat{44100, 2})) EXPECT_NEAR(sample, 2829, 1);
}

TEST(Mixer, SumsSourcesAndClipsToSixteenBits) {
  Mixer mixer;
  ConstantSource loud(30000, 0);
  ConstantSource louder(20000, 0);
  ConstantSource negative(-30000, 0);
  mixer.add(&loud);
  mixer.add(&louder);
  // The sum is 50000, which clips to the largest 16-bit value.
  EXPECT_EQ(mixed(mixer, 8, AudioDeviceFormat{22050, 1}).front(), 32767);
  mixer.remove(&loud);
  mixer.remove(&louder);
  mixer.add(&negative);
  mixer.add(&negative);  // added once only
  mixer.add(&loud);
  mixer.add(&negative);
  // One -30000 and one 30000 cancel out. Had the repeated adds counted, the sum of -60000 would
  // clip to -32768.
  EXPECT_EQ(mixed(mixer, 8, AudioDeviceFormat{22050, 1}).back(), 0);
}

TEST(Mixer, RemovedSourceIsNoLongerHeard) {
  Mixer mixer;
  ConstantSource source(1000, 0);
  mixer.add(&source);
  mixer.remove(&source);
  for (int16_t sample : mixed(mixer, 16, AudioDeviceFormat{44100, 2})) EXPECT_EQ(sample, 0);
}

TEST(AudioConverter, MonoEightBitBecomesStereoSixteenBit) {
  AudioConverter converter(PcmFormat{22050, 1, 8}, AudioDeviceFormat{22050, 2});
  ASSERT_TRUE(converter.valid());
  const std::vector<uint8_t> bytes(100, 0xC0);  // unsigned: 64 above the middle
  ASSERT_TRUE(converter.put(bytes.data(), bytes.size()));
  // Marks the end of the input, so that the converter gives out what it still holds.
  converter.flush();
  std::vector<int16_t> out(2 * 200, 0);
  const int frames = converter.get(out.data(), 200);
  ASSERT_EQ(frames, 100);
  // 0xC0 is 192, 64 above the middle of 128, and widening to 16 bits multiplies by 256. Both
  // channels carry the mono sample.
  EXPECT_EQ(out[0], 64 * 256);
  EXPECT_EQ(out[1], 64 * 256);
}

TEST(AudioConverter, ResamplesToTheDeviceRate) {
  AudioConverter converter(PcmFormat{22050, 2, 16}, AudioDeviceFormat{44100, 2});
  ASSERT_TRUE(converter.valid());
  const std::vector<int16_t> samples(2 * 2205, 1000);
  ASSERT_TRUE(converter.put(samples.data(), samples.size() * sizeof(int16_t)));
  converter.flush();
  // After a flush no more input is taken until clear, as the last line shows.
  EXPECT_FALSE(converter.put(samples.data(), 4));
  // Doubling the rate turns 2205 frames into 4410.
  ASSERT_EQ(converter.available(), 4410);
  std::vector<int16_t> out(2 * 5000, 0);
  ASSERT_EQ(converter.get(out.data(), 5000), 4410);
  EXPECT_NEAR(out[2 * 2000], 1000, 4);
  EXPECT_NEAR(out[2 * 4400], 1000, 40);  // the tail is the input's, not padding
  EXPECT_EQ(converter.get(out.data(), 5000), 0);
  converter.clear();
  EXPECT_EQ(converter.available(), 0);
  EXPECT_TRUE(converter.put(samples.data(), 4));
}

TEST(AudioConverter, UnsupportedFormatDoesNothing) {
  AudioConverter converter(PcmFormat{22050, 1, 24}, AudioDeviceFormat{44100, 2});
  EXPECT_FALSE(converter.valid());
  const int16_t sample = 1;
  EXPECT_FALSE(converter.put(&sample, sizeof sample));
  int16_t out[2];
  EXPECT_EQ(converter.get(out, 1), 0);
}

TEST(AudioDevice, OpensOnceWithTheDummyDriverAndCloses) {
  int calls = 0;
  if (!openAudioDevice([&calls](int16_t*, int) { ++calls; })) GTEST_SKIP() << "no audio device";
  EXPECT_TRUE(audioDeviceIsOpen());
  // The device is already open, so this succeeds without a callback.
  EXPECT_TRUE(openAudioDevice(nullptr));
  const AudioDeviceFormat format = audioDeviceFormat();
  EXPECT_GT(format.samplesPerSecond, 0);
  EXPECT_GE(format.channels, 1);
  { AudioDeviceLock hold; }
  closeAudioDevice();
  EXPECT_FALSE(audioDeviceIsOpen());
}

}  // namespace
}  // namespace vostrel
