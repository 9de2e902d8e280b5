/*
 * Feeds hand-built bytes to the wave file reader and checks the layout, the samples and the error
 * codes. openWaveFile finds the format and the data chunk and leaves the file open; readWaveData
 * then fetches the samples through the same reader. The size limit is tested on readWaveLayout
 * through a read callback, so no large file is needed.
 */
#include "audio/effects/wave_file_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "audio/effects/wave_file_bytes.h"
#include "support/files/temp_folder.h"

namespace vostrel {
namespace {

using test::chunk;
using test::formatChunk;
using test::riffWave;
using test::WaveFields;
using test::waveFile;

int openBytes(const std::string& bytes, WaveFileReader& reader) {
  // Static, so the file outlasts this call: the reader still reads from it afterwards. Each call
  // overwrites the same file.
  static test::TempFolder folder;
  const auto path = folder.writeFile("case.wav", bytes);
  return openWaveFile(reader, path.string());
}

TEST(WaveFileReader, ReadsTheFormatAndTheDataPastOtherChunks) {
  // An odd-sized chunk ahead of the format is padded to a word.
  const std::string bytes =
      riffWave(chunk("LIST", "abc") + formatChunk(WaveFields{1, 2, 44100, 8, 2}) + chunk("data", "\x10\x20\x30\x40"));
  WaveFileReader reader;
  ASSERT_EQ(openBytes(bytes, reader), 0);
  // The byte rate is 44100 frames of 2 bytes, 88200.
  EXPECT_EQ(reader.layout.format, (WaveFormat{1, 2, 44100, 88200, 2, 8, 0}));
  EXPECT_EQ(reader.layout.dataSize, 4u);
  std::vector<uint8_t> samples;
  ASSERT_EQ(readWaveData(reader, samples), 0);
  EXPECT_EQ(samples, (std::vector<uint8_t>{0x10, 0x20, 0x30, 0x40}));
}

TEST(WaveFileReader, RefusesWhatIsNotAPlayableWaveFile) {
  const std::string data(8, '\0');
  // Bad containers and unsupported formats give 7; a data chunk that is missing or cut short gives
  // 8. The rates lie just outside 8,000 to 48,000 Hz, and the alignment case claims 2 bytes a
  // frame where 16-bit stereo needs 4.
  const struct {
    const char* name;
    std::string bytes;
    int code;
  } cases[] = {
      {"empty", "", 7},
      {"cut in the header", waveFile(WaveFields{}, data).substr(0, 10), 7},
      {"not RIFF", "RIFX" + waveFile(WaveFields{}, data).substr(4), 7},
      {"not WAVE", waveFile(WaveFields{}, data).replace(8, 4, "AVI "), 7},
      {"no format", riffWave(chunk("data", data)), 7},
      {"format tag 3", waveFile(WaveFields{3, 1, 22050, 16, 2}, data), 7},
      {"three channels", waveFile(WaveFields{1, 3, 22050, 16, 6}, data), 7},
      {"24 bits", waveFile(WaveFields{1, 1, 22050, 24, 3}, data), 7},
      {"7,999 Hz", waveFile(WaveFields{1, 1, 7999, 16, 2}, data), 7},
      {"48,001 Hz", waveFile(WaveFields{1, 1, 48001, 16, 2}, data), 7},
      {"block alignment", waveFile(WaveFields{1, 2, 22050, 16, 2}, data), 7},
      {"short format", riffWave(chunk("fmt ", std::string(14, '\x01')) + chunk("data", data)), 7},
      {"no data", riffWave(formatChunk(WaveFields{})), 8},
      {"data past the end", waveFile(WaveFields{}, data).substr(0, 44 + 4), 8},
  };
  for (const auto& c : cases) {
    WaveFileReader reader;
    EXPECT_EQ(openBytes(c.bytes, reader), c.code) << c.name;
    // A refused file must not stay open in the reader.
    EXPECT_FALSE(reader.file.isOpen()) << c.name;
  }
}

TEST(WaveFileReader, ChunkSizesRunningPastTheFileEndTheSearch) {
  // A chunk claiming 4 GB ahead of the data, and a RIFF size past the file.
  std::string bytes = riffWave(formatChunk(WaveFields{}) + "junk\xff\xff\xff\xff" + chunk("data", "ab"));
  WaveFileReader reader;
  // Skipping the junk chunk leads past the end of the file, so the data behind it is never found.
  EXPECT_EQ(openBytes(bytes, reader), 8);
  bytes = waveFile(WaveFields{}, "ab");
  // Bytes 4 to 7 hold the RIFF size, which becomes 0x7f0000ff. The file still opens, so that size
  // is not held against the real length.
  bytes[4] = '\xff';
  bytes[7] = '\x7f';
  ASSERT_EQ(openBytes(bytes, reader), 0);
  EXPECT_EQ(reader.layout.dataSize, 2u);
}

TEST(WaveLayout, ADataChunkAboveSixtyFourMegabytesIsRefused) {
  std::string header = test::waveFile(WaveFields{}, "");
  const auto withDataSize = [&header](uint32_t size) {
    std::string bytes = header;
    for (int byte = 0; byte < 4; ++byte) bytes[40 + byte] = static_cast<char>(size >> (8 * byte));
    return bytes;
  };
  // Larger than both data sizes, so a refusal comes from the limit and not from the end of the
  // file.
  const int64_t fileSize = int64_t{80} << 20;  // only the header is ever read
  // Exactly 64 MiB passes, and one 16-bit sample more is refused.
  for (const auto& [size, code] : {std::pair{64u << 20, 0}, std::pair{(64u << 20) + 2, 8}}) {
    const std::string bytes = withDataSize(size);
    const ReadBytesAt readAt = [&bytes](int64_t offset, void* out, std::size_t count) {
      // The sign is tested first because a negative offset would turn into a huge value in the
      // cast.
      if (offset < 0 || static_cast<std::size_t>(offset) + count > bytes.size()) return false;
      std::copy_n(bytes.data() + offset, count, static_cast<char*>(out));
      return true;
    };
    WaveLayout layout;
    EXPECT_EQ(readWaveLayout(readAt, fileSize, layout), code) << size;
  }
}

TEST(WaveFileReader, NothingToReadWithoutAFileOrAPath) {
  WaveFileReader reader;
  std::vector<uint8_t> samples;
  // Without an open file the read gives 10, apart from 11 for an empty path and 8 for a file that
  // does not exist.
  EXPECT_EQ(readWaveData(reader, samples), 10);
  EXPECT_EQ(openWaveFile(reader, ""), 11);
  EXPECT_EQ(openWaveFile(reader, "/nonexistent/a.wav"), 8);
}

}  // namespace
}  // namespace vostrel
