/*
 * Builds wave files in memory for the audio tests, from little-endian numbers up through chunks to
 * a whole RIFF file. The sizes and byte rate are worked out from what is passed in, but the format
 * fields are written unchecked, so a test can describe a file that contradicts itself.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vostrel::test {

inline void putWord(std::string& out, uint16_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8);
}

inline void putDoubleWord(std::string& out, uint32_t value) {
  putWord(out, static_cast<uint16_t>(value & 0xFFFF));
  putWord(out, static_cast<uint16_t>(value >> 16));
}

// The "fmt " chunk's sixteen bytes.
struct WaveFields {
  uint16_t formatTag = 1;
  uint16_t channels = 1;
  uint32_t samplesPerSecond = 22050;
  uint16_t bitsPerSample = 16;
  // Not derived from the channels and bits: a test that changes those sets this too.
  uint16_t blockAlign = 2;
};

inline std::string chunk(std::string_view id, std::string_view body) {
  std::string out(id);
  putDoubleWord(out, static_cast<uint32_t>(body.size()));
  out += body;
  // The pad byte is not counted in the size: "abc" says 3 but takes 4 bytes.
  if (body.size() % 2 != 0) out += '\0';
  return out;
}

inline std::string formatChunk(const WaveFields& fields) {
  std::string body;
  putWord(body, fields.formatTag);
  putWord(body, fields.channels);
  putDoubleWord(body, fields.samplesPerSecond);
  putDoubleWord(body, fields.samplesPerSecond * fields.blockAlign);
  putWord(body, fields.blockAlign);
  putWord(body, fields.bitsPerSample);
  return chunk("fmt ", body);
}

// "RIFF", its size, "WAVE" and the chunks as given.
inline std::string riffWave(std::string_view chunks) {
  std::string out("RIFF");
  // The 4 counts "WAVE".
  putDoubleWord(out, static_cast<uint32_t>(4 + chunks.size()));
  out += "WAVE";
  out += chunks;
  return out;
}

inline std::string waveFile(const WaveFields& fields, std::string_view data) {
  // The headers take 44 bytes, with the data size at 40; some tests patch or cut there.
  return riffWave(formatChunk(fields) + chunk("data", data));
}

// `frames` frames of one 16-bit mono sample at 22,050 Hz.
inline std::string constantWave(int16_t sample, int frames) {
  std::string data;
  for (int frame = 0; frame < frames; ++frame) putWord(data, static_cast<uint16_t>(sample));
  return waveFile(WaveFields{}, data);
}

}  // namespace vostrel::test
