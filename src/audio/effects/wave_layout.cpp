/*
 * Walks the chunks of a RIFF file through a caller's read function and reports the format and the
 * position of the samples, without loading them. The outer header is checked first, then the "fmt
 * " chunk, then "data"; each search starts again at the first chunk, so the two may come in either
 * order. Numbers are put together from little-endian bytes, whatever the byte order of the
 * machine.
 */
#include "audio/effects/wave_layout.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "audio/effects/sound_error.h"

namespace vostrel {

namespace {

constexpr int64_t kChunkHeaderSize = 8;
constexpr int64_t kPcmFormatSize = 16;

uint16_t word(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | bytes[1] << 8); }

uint32_t doubleWord(const uint8_t* bytes) {
  // Widened to unsigned before shifting: a high byte of 0x80 or more shifted by 24 would not fit a
  // signed int.
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

struct Chunk {
  int64_t dataOffset = 0;
  uint32_t size = 0;
};

// The first chunk named `id` among the sub-chunks between `begin` and `end`;
// each takes its header, its size and a pad byte after an odd size.
std::optional<Chunk> findChunk(const ReadBytesAt& readAt, int64_t begin, int64_t end, const char* id) {
  for (int64_t at = begin; at + kChunkHeaderSize <= end;) {
    uint8_t header[kChunkHeaderSize];
    if (!readAt(at, header, sizeof header)) return std::nullopt;
    const uint32_t size = doubleWord(header + 4);
    // The size is returned as the header states it, even if it runs past `end`; callers check it.
    if (std::memcmp(header, id, 4) == 0) return Chunk{at + kChunkHeaderSize, size};
    // The sum is 64-bit, so a size near 4 GiB cannot wrap and send the search backwards. A chunk
    // at 12 with size 17 puts the next one at 12 + 8 + 17 + 1 = 38.
    at += kChunkHeaderSize + size + (size & 1U);
  }
  return std::nullopt;
}

bool isPlayablePcm(const WaveFormat& format) {
  // 16-bit stereo needs a block alignment of 2 x 16 / 8 = 4.
  return format.formatTag == 1 && (format.channels == 1 || format.channels == 2) &&
         (format.bitsPerSample == 8 || format.bitsPerSample == 16) && format.samplesPerSecond >= 8000 &&
         format.samplesPerSecond <= 48000 && format.blockAlign == format.channels * format.bitsPerSample / 8;
}

std::optional<WaveFormat> readFormat(const ReadBytesAt& readAt, int64_t riffEnd) {
  // The first chunk starts at 12, after "RIFF", the size and "WAVE".
  const std::optional<Chunk> chunk = findChunk(readAt, 12, riffEnd, "fmt ");
  // A longer chunk is accepted, but only its first 16 bytes are read, so extraSize stays 0.
  if (!chunk || chunk->size < kPcmFormatSize) return std::nullopt;
  uint8_t bytes[kPcmFormatSize];
  if (!readAt(chunk->dataOffset, bytes, sizeof bytes)) return std::nullopt;
  WaveFormat format;
  format.formatTag = word(bytes);
  format.channels = word(bytes + 2);
  format.samplesPerSecond = doubleWord(bytes + 4);
  format.averageBytesPerSecond = doubleWord(bytes + 8);
  format.blockAlign = word(bytes + 12);
  format.bitsPerSample = word(bytes + 14);
  if (!isPlayablePcm(format)) return std::nullopt;
  return format;
}

}  // namespace

int readWaveLayout(const ReadBytesAt& readAt, int64_t fileSize, WaveLayout& layout) {
  uint8_t riff[12];
  if (fileSize < static_cast<int64_t>(sizeof riff) || !readAt(0, riff, sizeof riff)) return kSoundNotWave;
  if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return kSoundNotWave;
  // A RIFF size past the end of the file is taken as the file's end.
  const int64_t riffEnd = std::min<int64_t>(kChunkHeaderSize + doubleWord(riff + 4), fileSize);

  const std::optional<WaveFormat> format = readFormat(readAt, riffEnd);
  if (!format) return kSoundNotWave;

  // The size is checked against the file before anyone allocates it.
  const std::optional<Chunk> data = findChunk(readAt, 12, riffEnd, "data");
  // The subtraction cannot go negative, because findChunk returns only chunks whose header ends
  // within the file.
  if (!data || data->size > fileSize - data->dataOffset || data->size > kMaxWaveDataBytes) return kSoundReadFailed;
  layout = WaveLayout{*format, data->dataOffset, data->size};
  return kSoundOk;
}

}  // namespace vostrel
