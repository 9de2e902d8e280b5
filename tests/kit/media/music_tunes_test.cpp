/*
 * Writes the music tunes to a temporary folder, opens each with the Ogg decoder and works out its
 * length from the number of bytes decoded. It also checks the written names, the test for music
 * paths, and that encoding the first tune again gives the bytes on disk.
 */
#include "kit/music/music_tunes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/music/ogg_decoder.h"
#include "support/files/temp_folder.h"

namespace vostrel {
namespace {

// Seconds of sound the file decodes to, after checking its format.
double decodedSeconds(const std::string& path) {
  std::unique_ptr<OggDecoder> decoder = OggDecoder::open(path);
  // The failure is recorded and 0 returned, so the caller's length check fails too and the loop
  // over the tunes goes on.
  if (!decoder) {
    ADD_FAILURE() << path << " does not open";
    return 0;
  }
  EXPECT_EQ(decoder->format().channels, 2) << path;
  EXPECT_EQ(decoder->format().samplesPerSecond, 44100) << path;
  // The chunk size only sets how much is asked for at a time; reading goes on until a read gives 0
  // bytes.
  std::vector<uint8_t> chunk(65536);
  std::size_t bytes = 0;
  while (const std::size_t got = decoder->read(chunk.data(), chunk.size())) bytes += got;
  // A frame is 4 bytes, two for each of the two channels, so 20 seconds come to 3,528,000 bytes.
  return static_cast<double>(bytes) / (44100 * 4);
}

TEST(MusicTunes, WritesTheFiveTunesThePlayerOpensTheSameOnEveryWrite) {
  const test::TempFolder folder;
  std::vector<std::string> written;
  ASSERT_EQ(kit::writeMusicTunes(folder.path(), written), "");
  EXPECT_EQ(written, (std::vector<std::string>{"Music/Vostrel.ogg", "Music/ingameVs_1.ogg", "Music/ingameVs_2.ogg",
                                               "Music/victory.ogg", "Music/defeat.ogg"}));
  for (const std::string& file : written) {
    EXPECT_TRUE(kit::isMusicFile(file)) << file;
    const double seconds = decodedSeconds((folder.path() / file).string());
    if (file == "Music/Vostrel.ogg") {
      EXPECT_NEAR(seconds, 20.0, 0.5);
    } else {
      EXPECT_GT(seconds, 5.0) << file;
    }
  }
  EXPECT_FALSE(kit::isMusicFile("Sound/tbattle1.WAV"));
  EXPECT_FALSE(kit::isMusicFile("Vostrel.ogg"));

  // Every build writes the same bytes.
  const std::vector<uint8_t> title = kit::encodeMusicTune(0);
  EXPECT_EQ(std::string(title.begin(), title.end()), test::readWholeFile(folder.path() / "Music/Vostrel.ogg"));
}

}  // namespace
}  // namespace vostrel
