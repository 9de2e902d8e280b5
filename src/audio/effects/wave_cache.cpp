/*
 * Keeps loaded WAV files in a fixed set of slots and reads a file only when its entry holds no
 * samples. A request looks for its name first, then for an empty slot, then for one that may be
 * replaced, and the chosen entry is filled through a WaveFileReader. Ages rise with ageWaveCache
 * and return to zero on a hit or a load, which gives the order of replacement. Returned pointers
 * point into an entry, so they end with it when its slot is reused.
 */
#include "audio/effects/wave_cache.h"

#include "audio/effects/sound_error.h"
#include "audio/effects/wave_file_reader.h"

namespace vostrel {

WaveCache::WaveCache(int& lastError, std::function<bool(const std::string&)> isPlaying)
    : lastError_(lastError), isPlaying_(std::move(isPlaying)) {}

const std::vector<uint8_t>* WaveCache::loadCachedWave(const std::string& path) {
  if (path.empty()) {
    lastError_ = kSoundNotWave;
    return nullptr;
  }
  if (const int found = findCachedWave(path); found >= 0) return loadWaveSample(*entries_[found], path);

  int slot = -1;
  for (int index = 0; index < kWaveCacheEntries && slot < 0; ++index) {
    if (!entries_[index]) slot = index;
  }
  if (slot < 0) slot = replaceableSlot();
  if (slot < 0) {
    lastError_ = kSoundCacheFull;
    return nullptr;
  }
  // Destroys the entry that held the slot, together with its sample vector; device samples still
  // shared by a channel outlive it.
  entries_[slot] = std::make_unique<WaveSample>();
  return loadWaveSample(*entries_[slot], path);
}

// The entry idle longest that no channel plays; one used since the last
// tick never goes, and of equal ages the lowest slot does.
int WaveCache::replaceableSlot() const {
  int slot = -1;
  uint32_t oldest = 0;
  for (int index = 0; index < kWaveCacheEntries; ++index) {
    // Dereferences without a check: call this only once every slot is filled, as loadCachedWave
    // does.
    const WaveSample& entry = *entries_[index];
    if (entry.idleAge > oldest && !isPlaying_(entry.fileName)) {
      oldest = entry.idleAge;
      slot = index;
    }
  }
  return slot;
}

const std::vector<uint8_t>* WaveCache::loadWaveSample(WaveSample& entry, const std::string& path) {
  // An entry with a matching name but no bytes is not a hit and falls through to the disk read.
  if (!entry.data.empty() && entry.size > 0 && entry.fileName == path) {
    entry.idleAge = 0;
    return &entry.data;
  }
  entry.fileName = path;
  WaveFileReader reader;
  if (const int opened = openWaveFile(reader, path); opened != kSoundOk) {
    lastError_ = opened;
    return nullptr;
  }
  // Read into a local vector, so that a failed read puts no partial samples into the entry.
  std::vector<uint8_t> data;
  if (const int read = readWaveData(reader, data); read != kSoundOk) {
    lastError_ = read;
    return nullptr;
  }
  entry.data = std::move(data);
  entry.size = static_cast<uint32_t>(entry.data.size());
  entry.idleAge = 0;
  entry.format = reader.layout.format;
  // Device samples made from earlier data must not outlive that data here.
  entry.deviceSamples.reset();
  closeWaveFile(reader);
  return &entry.data;
}

int WaveCache::findCachedWave(const std::string& path) const {
  for (int index = 0; index < kWaveCacheEntries; ++index) {
    if (entries_[index] && entries_[index]->fileName == path) return index;
  }
  return -1;
}

WaveSample* WaveCache::cachedWave(int index) {
  if (index < 0 || index >= kWaveCacheEntries) return nullptr;
  return entries_[index].get();
}

int64_t WaveCache::cachedWaveSize(int index) const {
  if (index < 0 || index >= kWaveCacheEntries || !entries_[index]) return -1;
  return entries_[index]->size;
}

std::optional<WaveFormat> WaveCache::cachedWaveFormat(int index) const {
  if (index < 0 || index >= kWaveCacheEntries || !entries_[index]) return std::nullopt;
  return entries_[index]->format;
}

void WaveCache::ageWaveCache() {
  for (auto& entry : entries_) {
    if (entry) ++entry->idleAge;
  }
}

}  // namespace vostrel
