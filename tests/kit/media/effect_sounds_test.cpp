/*
 * Encodes the effect sounds in memory, checks their wave layout and the seam of the looping ones,
 * then writes the whole set to a temporary folder and checks its names. The layout goes through
 * the program's own reader, while single samples are fetched at fixed offsets that count on the
 * 44-byte header the first test confirms. Sounds are addressed by their index in kEffectFiles, so
 * reordering that list changes what the tests look at.
 */
#include "kit/sounds/effect_sounds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "audio/effects/effect_files.h"
#include "audio/effects/wave_layout.h"
#include "support/files/temp_folder.h"

namespace vostrel {
namespace {

WaveLayout layoutOf(const std::vector<uint8_t>& bytes) {
  WaveLayout layout;
  const ReadBytesAt readAt = [&bytes](int64_t offset, void* out, std::size_t count) {
    // The sign is tested before the cast, since a negative offset would turn into a huge unsigned
    // number.
    if (offset < 0 || static_cast<std::size_t>(offset) + count > bytes.size()) return false;
    std::memcpy(out, bytes.data() + offset, count);
    return true;
  };
  EXPECT_EQ(readWaveLayout(readAt, static_cast<int64_t>(bytes.size()), layout), 0);
  return layout;
}

// Samples are stored low byte first after the 44-byte header, so frame 1 is bytes 46 and 47. The
// cast restores the sign: bytes FF FF make 65535, which becomes -1.
int16_t sampleAt(const std::vector<uint8_t>& bytes, std::size_t frame) {
  return static_cast<int16_t>(bytes[44 + 2 * frame] | bytes[45 + 2 * frame] << 8);
}

TEST(EffectSounds, EveryEffectIsMono16BitAt22050Hz) {
  for (std::size_t index = 0; index < kEffectFiles.size(); ++index) {
    const std::vector<uint8_t> bytes = kit::encodeEffectSound(index);
    const WaveLayout layout = layoutOf(bytes);
    // PCM with one channel: 2 bytes per frame times 22,050 frames gives the 44,100 bytes per
    // second.
    EXPECT_EQ(layout.format, (WaveFormat{1, 1, 22050, 44100, 2, 16, 0})) << kEffectFiles[index];
    EXPECT_EQ(layout.dataOffset, 44) << kEffectFiles[index];
    EXPECT_EQ(layout.dataSize, bytes.size() - 44) << kEffectFiles[index];
    EXPECT_GT(layout.dataSize, 1000u) << kEffectFiles[index];
    EXPECT_EQ(kit::encodeEffectSound(index), bytes) << kEffectFiles[index];
  }
}

// A loop's last sample leads into its first as any two neighbours do.
TEST(EffectSounds, MovementSoundsLoopWithoutAStep) {
  for (std::size_t index = 17; index <= 23; ++index) {
    const std::vector<uint8_t> bytes = kit::encodeEffectSound(index);
    // Two bytes per frame, so the expected 44,100 frames last two seconds at 22,050 Hz.
    const std::size_t frames = (bytes.size() - 44) / 2;
    EXPECT_EQ(frames, 44100u) << kEffectFiles[index];
    int largestStep = 0;
    for (std::size_t frame = 1; frame < frames; ++frame) {
      largestStep = std::max(largestStep, std::abs(sampleAt(bytes, frame) - sampleAt(bytes, frame - 1)));
    }
    EXPECT_LE(std::abs(sampleAt(bytes, 0) - sampleAt(bytes, frames - 1)), largestStep) << kEffectFiles[index];
    // A silent sound would pass the seam check with 0 against 0, so some real movement is required
    // as well.
    EXPECT_GT(largestStep, 100) << kEffectFiles[index];
  }
}

TEST(EffectSounds, WritesTheSoundFolder) {
  const test::TempFolder folder;
  std::vector<std::string> written;
  ASSERT_EQ(kit::writeEffectSounds(folder.path(), written), "");
  ASSERT_EQ(written.size(), 30u);
  EXPECT_EQ(written[4], "Sound/tbattle5.wav");
  EXPECT_EQ(written[22], "Sound/Landing Craft.wav");
  for (const std::string& file : written) {
    EXPECT_TRUE(kit::isEffectSoundFile(file)) << file;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / file)) << file;
  }
  EXPECT_FALSE(kit::isEffectSoundFile("Sound/other.wav"));
  EXPECT_FALSE(kit::isEffectSoundFile("tbattle5.wav"));
}

}  // namespace
}  // namespace vostrel
