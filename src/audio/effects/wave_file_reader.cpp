/*
 * Reads a WAV file in two steps that share one WaveFileReader: opening finds and checks the
 * layout, then reading copies the samples from the place the layout names. The file stays open
 * between the steps, and closing also clears the layout.
 */
#include "audio/effects/wave_file_reader.h"

#include <new>

#include "audio/effects/sound_error.h"

namespace vostrel {

int openWaveFile(WaveFileReader& reader, std::string_view path) {
  if (path.empty()) return kSoundNullArgument;
  if (!reader.file.open(path, platform::FileMode::Read)) return kSoundReadFailed;
  platform::File& file = reader.file;
  // A failed seek and a short read both count as failure, so the layout code never works on
  // half-filled bytes.
  const ReadBytesAt readAt = [&file](int64_t offset, void* out, std::size_t count) {
    return file.seek(offset, platform::SeekOrigin::Begin) && file.read(out, count) == count;
  };
  const int result = readWaveLayout(readAt, file.size(), reader.layout);
  if (result != kSoundOk) closeWaveFile(reader);
  return result;
}

int readWaveData(WaveFileReader& reader, std::vector<uint8_t>& samples) {
  if (!reader.file.isOpen()) return kSoundNoSamples;
  try {
    // The layout has already held this size to the file's length and to kMaxWaveDataBytes.
    samples.resize(reader.layout.dataSize);
  } catch (const std::bad_alloc&) {
    return kSoundOutOfMemory;
  }
  if (!reader.file.seek(reader.layout.dataOffset, platform::SeekOrigin::Begin) ||
      reader.file.read(samples.data(), samples.size()) != samples.size()) {
    // Frees the memory too, so that the caller gets no partly read samples.
    samples.clear();
    samples.shrink_to_fit();
    return kSoundReadFailed;
  }
  return kSoundOk;
}

void closeWaveFile(WaveFileReader& reader) {
  reader.file.close();
  reader.layout = WaveLayout{};
}

}  // namespace vostrel
