/*
 * Makes the test tunes by computing 16-bit sine samples part by part, encoding them as Ogg Vorbis
 * and, if asked, writing them to a folder.
 */
#include "audio/music/music_files.h"

#include <cmath>
#include <numbers>

#include "kit/music/ogg_vorbis_writer.h"

namespace vostrel::test {

std::string encodeTones(const std::vector<TonePart>& parts, ToneFormat format) {
  std::vector<int16_t> samples;
  // Counts on across the parts, so the sine keeps its phase where the amplitude changes and the
  // joint adds no jump of its own.
  std::size_t frame = 0;
  for (const TonePart& part : parts) {
    // Fractions of a frame are dropped; 0.5 s at 44,100 Hz is 22,050 frames.
    const auto frames = static_cast<std::size_t>(part.seconds * format.samplesPerSecond);
    for (std::size_t i = 0; i < frames; ++i, ++frame) {
      const double phase = 2.0 * std::numbers::pi * 440.0 * static_cast<double>(frame) / format.samplesPerSecond;
      const auto sample = static_cast<int16_t>(std::lround(part.amplitude * std::sin(phase)));
      // All channels get the same sample, interleaved.
      for (int channel = 0; channel < format.channels; ++channel) samples.push_back(sample);
    }
  }
  const std::vector<uint8_t> bytes =
      kit::encodeOggVorbis(samples, format.channels, format.samplesPerSecond, 0.4f, format.streamSerial);
  return std::string(bytes.begin(), bytes.end());
}

std::string writeToneFile(const TempFolder& folder, const std::string& name, const std::vector<TonePart>& parts,
                          ToneFormat format) {
  return folder.writeFile(name, encodeTones(parts, format)).string();
}

}  // namespace vostrel::test
