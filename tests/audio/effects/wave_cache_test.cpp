/*
 * Checks how WaveCache keeps, ages and replaces loaded files, and how far convertWave lets a
 * sample grow. A load is answered from memory when the name is already held with data; otherwise
 * it reads the file into an entry. ageWaveCache makes entries older, a request makes one fresh
 * again, and a full cache gives up only an idle entry whose file is not playing. Failures return
 * null and leave a code in the lastError_ the fixture shares with the cache.
 */
#include "audio/effects/wave_cache.h"
#include "audio/effects/wave_conversion.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "audio/effects/wave_file_bytes.h"
#include "support/files/temp_folder.h"

namespace vostrel {
namespace {

class WaveCacheTest : public ::testing::Test {
protected:
  std::string writeWave(const std::string& name, int16_t sample = 1000, int frames = 10) {
    return folder_.writeFile(name, test::constantWave(sample, frames)).string();
  }
  // Fills all 25 entries with files 0..24.
  void fillCache() {
    // Files are loaded in order, so file n sits in entry n, which the replacement test relies on.
    for (int index = 0; index < kWaveCacheEntries; ++index) {
      ASSERT_NE(cache_.loadCachedWave(writeWave(std::to_string(index) + ".wav")), nullptr);
    }
  }
  std::string path(const std::string& name) const { return (folder_.path() / name).string(); }

  test::TempFolder folder_;
  int lastError_ = 0;
  std::set<std::string> playing_;
  // The cache writes its codes to lastError_ and asks playing_ through the callback, so both are
  // declared before it and outlive it.
  WaveCache cache_{lastError_, [this](const std::string& name) { return playing_.count(name) > 0; }};
};

TEST_F(WaveCacheTest, AFilePlayedTwiceIsReadOnce) {
  const std::string file = writeWave("shot.wav", 1234);
  ASSERT_NE(cache_.loadCachedWave(file), nullptr);
  // Ages the entry to 1, so the 0 checked below proves that the second request made it fresh.
  cache_.ageWaveCache();
  // The second request comes from memory even though the file is gone.
  std::filesystem::remove(file);
  const std::vector<uint8_t>* data = cache_.loadCachedWave(file);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->size(), 20u);
  // 1234 is 0x04D2, stored low byte first. Ten 16-bit frames make the 20 bytes.
  EXPECT_EQ((*data)[0], 0xD2);
  EXPECT_EQ(cache_.cachedWave(0)->idleAge, 0u);
  EXPECT_EQ(cache_.cachedWaveSize(0), 20);
  EXPECT_EQ(cache_.cachedWaveFormat(0)->samplesPerSecond, 22050u);
  EXPECT_EQ(cache_.cachedWaveSize(1), -1);
}

TEST_F(WaveCacheTest, AFullCacheReplacesTheLongestIdleEntryNoChannelPlays) {
  fillCache();
  for (int tick = 0; tick < 3; ++tick) cache_.ageWaveCache();
  for (int index = 3; index < kWaveCacheEntries; ++index) cache_.loadCachedWave(path(std::to_string(index) + ".wav"));
  // 0..2 are 3 ticks idle, the others just asked for; 0 plays, so the lower
  // of 1 and 2 goes.
  playing_.insert(path("0.wav"));
  ASSERT_NE(cache_.loadCachedWave(writeWave("new.wav")), nullptr);
  EXPECT_EQ(cache_.findCachedWave(path("new.wav")), 1);
  EXPECT_EQ(cache_.findCachedWave(path("1.wav")), -1);
  EXPECT_EQ(cache_.findCachedWave(path("2.wav")), 2);
}

TEST_F(WaveCacheTest, AFullCacheUsedSinceTheLastTickTakesNothingNew) {
  fillCache();
  // With no tick since loading, all the ages are 0 and no entry may be replaced, although nothing
  // is playing.
  EXPECT_EQ(cache_.loadCachedWave(writeWave("new.wav")), nullptr);
  EXPECT_EQ(lastError_, 12);
  EXPECT_EQ(cache_.findCachedWave(path("new.wav")), -1);
}

TEST_F(WaveCacheTest, AFailedFileKeepsItsEntryAndIsTriedAgain) {
  const std::string file =
      folder_.writeFile("float.wav", test::waveFile(test::WaveFields{3, 1, 22050, 16, 2}, "abcd")).string();
  EXPECT_EQ(cache_.loadCachedWave(file), nullptr);
  EXPECT_EQ(lastError_, 7);
  // The entry keeps the name but no data, and the empty data is what makes the next load read the
  // file again.
  ASSERT_EQ(cache_.findCachedWave(file), 0);
  EXPECT_TRUE(cache_.cachedWave(0)->data.empty());
  folder_.writeFile("float.wav", test::constantWave(5, 2));
  EXPECT_NE(cache_.loadCachedWave(file), nullptr);
  EXPECT_EQ(cache_.findCachedWave(file), 0);
}

TEST_F(WaveCacheTest, ADataChunkLongerThanTheFileAllocatesNothing) {
  std::string bytes = test::waveFile(test::WaveFields{}, std::string(16, 'x'));
  // The data chunk's size at bytes 40-43 becomes 0x7fff0010.
  bytes[42] = '\xff';
  bytes[43] = '\x7f';
  const std::string file = folder_.writeFile("long.wav", bytes).string();
  EXPECT_EQ(cache_.loadCachedWave(file), nullptr);
  EXPECT_EQ(lastError_, 8);
  EXPECT_EQ(cache_.cachedWave(0)->data.capacity(), 0u);
  // An entry held without data has size 0, while an unused one gives -1.
  EXPECT_EQ(cache_.cachedWaveSize(0), 0);
}

TEST_F(WaveCacheTest, NamesAreComparedExactly) {
  const std::string lower = writeWave("case.wav");
  std::string upper = lower;
  upper.replace(upper.size() - 8, 4, "CASE");
  ASSERT_NE(cache_.loadCachedWave(lower), nullptr);
  // Only case.wav was written, so this load needs the file lookup to ignore case, while the cache
  // still holds each spelling apart.
  ASSERT_NE(cache_.loadCachedWave(upper), nullptr);
  EXPECT_EQ(cache_.findCachedWave(lower), 0);
  EXPECT_EQ(cache_.findCachedWave(upper), 1);
  EXPECT_EQ(cache_.loadCachedWave(""), nullptr);
  EXPECT_EQ(lastError_, 7);
}

// 8,000 Hz 8-bit mono grows 22-fold at 44,100 Hz stereo: 3 MiB of it would
// take 66 MiB.
TEST(WaveConversion, RefusesToGrowPastTheLimit) {
  WaveSample wave;
  wave.format = WaveFormat{1, 1, 8000, 8000, 1, 8, 0};
  wave.data.assign(3u << 20, 0x80);
  EXPECT_EQ(convertWave(wave, AudioDeviceFormat{44100, 2}), nullptr);
  // 2 MiB grows to about 44 MiB, which is within the limit.
  wave.data.resize(2u << 20);
  const std::shared_ptr<const DeviceSamples> converted = convertWave(wave, AudioDeviceFormat{44100, 2});
  ASSERT_NE(converted, nullptr);
  // The product is about 92 billion, too large for 32 bits, hence the ull.
  EXPECT_EQ(converted->frames(), static_cast<int>((2u << 20) * 44100ull / 8000));
}

}  // namespace
}  // namespace vostrel
