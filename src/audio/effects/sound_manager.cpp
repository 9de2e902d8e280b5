/*
 * Plays effects by fetching a wave from the cache, converting it to the output's format and
 * placing it in a free slot that the mixer reads. Play and control calls need a successful
 * initSoundManager first and otherwise only record a code. The main thread fills and empties slots
 * under the mixer's lock, while mixing clears a channel's playing flag when its sound ends.
 * serviceSoundManager has to run regularly to notice this, release the channel and report it. The
 * CD calls are passed on to a player that shares the last error.
 */
#include "audio/effects/sound_manager.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "audio/attenuation.h"
#include "audio/audio_output.h"
#include "audio/effects/sound_error.h"
#include "audio/effects/wave_conversion.h"

namespace vostrel {

SoundManager::~SoundManager() { shutdownSoundManager(); }

// Once out of the mixer, the device's callback no longer reads this manager.
void SoundManager::shutdownSoundManager() {
  // Channels are dropped here without a finished report, and the cache and CD player stay.
  ready_ = false;
  noDevice_ = false;
  if (mixer_ == nullptr) return;
  mixer_->remove(&slots_);
  for (auto& channel : slots_.channels) channel.reset();
  mixer_ = nullptr;
}

int SoundManager::fail(int code) {
  lastError_ = code;
  return code;
}

int SoundManager::initSoundManager(int channelCount, int primaryChannels, int samplesPerSecond, int bitsPerSample) {
  // A missing drive does not stop the start, but its code can remain in the last error even when 0
  // is returned.
  cd_ = std::make_unique<CdAudioPlayer>(lastError_);
  channelCount_ = std::clamp(channelCount, 0, kSoundChannelSlots);
  // Leaving the mixer first keeps a repeated start from adding the slots twice.
  shutdownSoundManager();

  AudioOutput& output = audioOutput();
  noDevice_ = !output.open();
  if (noDevice_) return fail(kSoundNoDevice);
  // The output's own format is what plays; the asked one must still be one
  // the device could take.
  const bool formatPlays = (primaryChannels == 1 || primaryChannels == 2) &&
                           (bitsPerSample == 8 || bitsPerSample == 16) && samplesPerSecond >= 8000 &&
                           samplesPerSecond <= 48000;
  if (!formatPlays) {
    fail(kSoundPrimaryFormatRefused);
    // This overwrites the code just recorded, so 3 is what the last error keeps.
    return fail(kSoundBadPrimaryFormat);
  }
  // The cache can ask through this function whether a wave's file is held by a channel.
  cache_ = std::make_unique<WaveCache>(lastError_, [this](const std::string& name) { return isPlaying(name); });
  format_ = output.format();
  mixer_ = &output.mixer();
  mixer_->add(&slots_);
  pausedAll_ = false;
  ready_ = true;
  return kSoundOk;
}

// Any occupied slot counts, including one that is paused or has ended but is not yet released. No
// lock is needed to read, since only the main thread changes which channel a slot holds.
bool SoundManager::isPlaying(const std::string& fileName) const {
  for (int index = 0; index < channelCount_; ++index) {
    if (slots_.channels[index] && slots_.channels[index]->fileName == fileName) return true;
  }
  return false;
}

int SoundManager::playSound(const std::string& path, bool looping, bool releaseWhenDone, int volumePercent, int pan) {
  if (!ready_) {
    fail(kSoundNotReady);
    return -1;
  }
  int slot = -1;
  for (int index = 0; index < channelCount_ && slot < 0; ++index) {
    if (!slots_.channels[index]) slot = index;
  }
  if (slot < 0) {
    fail(kSoundNoFreeChannel);
    return -1;
  }
  // The channel is built outside the slots, so loading and conversion run without holding up the
  // audio thread; only the final move takes the lock.
  auto channel = std::make_unique<SoundChannel>();
  if (loadSoundChannel(*channel, path, looping, releaseWhenDone) != kSoundOk) return -1;
  channel->volume = attenuationOfPercent(volumePercent);
  channel->pan = std::clamp(pan, -100, 100);
  // Must follow the pan, which the gains include. They come from the master volume, not from
  // volumePercent.
  applyMasterVolume(*channel);
  // Set at once, so that a sound short enough to end before the next service call is still seen as
  // finished.
  channel->started = true;
  channel->playing = true;

  std::lock_guard<std::mutex> hold(mixer_->lock());
  slots_.channels[slot] = std::move(channel);
  return slot;
}

int SoundManager::loadSoundChannel(SoundChannel& channel, const std::string& path, bool looping, bool releaseWhenDone) {
  if (path.empty()) return fail(kSoundNotWave);
  if (cache_->loadCachedWave(path) == nullptr) return fail(kSoundNoSamples);
  const int index = cache_->findCachedWave(path);
  WaveSample* wave = cache_->cachedWave(index);
  if (wave == nullptr || wave->size == 0) return fail(kSoundCacheFull);
  // The converted copy stays with the cached wave, so later plays share it; only another rate or
  // channel count converts again. A channel on the old copy keeps it alive through its own
  // pointer.
  if (!wave->deviceSamples || !(wave->deviceSamples->format.samplesPerSecond == format_.samplesPerSecond &&
                                wave->deviceSamples->format.channels == format_.channels)) {
    wave->deviceSamples = convertWave(*wave, format_);
  }
  if (!wave->deviceSamples) return fail(kSoundBufferFailed);
  channel.samples = wave->deviceSamples;
  // Counts the bytes of the wave as loaded, not of the converted copy.
  channel.length = static_cast<int>(wave->size);
  channel.looping = looping;
  channel.releaseWhenDone = releaseWhenDone;
  channel.fileName = path;
  return kSoundOk;
}

// Takes no lock itself: for a channel already in a slot the caller must hold the mixer's lock.
void SoundManager::applyMasterVolume(SoundChannel& channel) const {
  setChannelGains(channel, attenuationOfPercent(masterVolume_));
}

void SoundManager::releaseChannel(int channel) {
  std::unique_ptr<SoundChannel> released;
  {
    std::lock_guard<std::mutex> hold(mixer_->lock());
    // Moving the channel out under the lock is quick; it is destroyed at the end of the function,
    // when the lock is free again.
    released = std::move(slots_.channels[channel]);
  }
  // Called without the lock, because the mutex is not recursive and a callback that plays a sound
  // would block on it forever.
  if (finished_) finished_(channel, true);
}

int SoundManager::stopSound(int channel) {
  if (!ready_) return fail(kSoundNotReady);
  if (channel < 0 || channel >= channelCount_ || !slots_.channels[channel]) return fail(kSoundNoSuchChannel);
  releaseChannel(channel);
  return kSoundOk;
}

int SoundManager::setSoundVolume(int percent) {
  if (!ready_) return fail(kSoundNotReady);
  // A value of 150 is read back as 150 but gives +880, which setChannelGains caps at full volume.
  masterVolume_ = percent;
  std::lock_guard<std::mutex> hold(mixer_->lock());
  for (auto& channel : slots_.channels) {
    if (channel) applyMasterVolume(*channel);
  }
  return kSoundOk;
}

int SoundManager::soundVolume() {
  if (!ready_) {
    fail(kSoundNotReady);
    return -1;
  }
  return masterVolume_;
}

int SoundManager::serviceSoundManager() {
  if (!ready_) return fail(kSoundNotReady);
  if (cd_) cd_->serviceCdAudio();
  // Pausing clears the playing flags, so going on would take every paused sound for a finished one
  // and release it. The CD player is serviced before this and runs on.
  if (pausedAll_) return kSoundOk;

  // Finished slots are collected first and handled after unlocking, since releasing takes the same
  // lock and the callback may call the manager.
  std::vector<int> finished;
  {
    std::lock_guard<std::mutex> hold(mixer_->lock());
    for (int index = 0; index < channelCount_; ++index) {
      SoundChannel* channel = slots_.channels[index].get();
      if (channel == nullptr) continue;
      if (channel->playing) {
        channel->started = true;
      } else if (channel->started && !channel->paused) {
        // Cleared so that a channel that stays in its slot is reported finished only once.
        channel->started = false;
        finished.push_back(index);
      }
    }
  }
  for (int index : finished) {
    // The callback may have played into or stopped the slot meanwhile.
    const SoundChannel* channel = slots_.channels[index].get();
    // A channel not marked for release keeps its slot busy until stopSound. For a released channel
    // 2 the callback gets (2, true) and then (2, false).
    if (channel != nullptr && channel->releaseWhenDone && !channel->started) releaseChannel(index);
    if (finished_) finished_(index, false);
  }
  cache_->ageWaveCache();
  return kSoundOk;
}

int SoundManager::pauseAllSounds() {
  if (!ready_) return fail(kSoundNotReady);
  if (pausedAll_) return fail(kSoundWrongState);
  // Positions are kept, so resuming goes on from where each sound stopped. The channels' own
  // paused flags stay untouched, which is how resumeAllSounds can tell them apart.
  std::lock_guard<std::mutex> hold(mixer_->lock());
  for (auto& channel : slots_.channels) {
    if (channel) channel->playing = false;
  }
  pausedAll_ = true;
  return kSoundOk;
}

int SoundManager::resumeAllSounds() {
  if (!ready_) return fail(kSoundNotReady);
  if (!pausedAll_) return fail(kSoundWrongState);
  std::lock_guard<std::mutex> hold(mixer_->lock());
  for (auto& channel : slots_.channels) {
    if (channel && !channel->paused) {
      channel->playing = true;
      channel->started = true;
    }
  }
  pausedAll_ = false;
  return kSoundOk;
}

const SoundChannel* SoundManager::soundChannel(int channel) const {
  // Checked against the whole slot array, not the channel count in use; slots beyond the count are
  // simply empty.
  if (channel < 0 || channel >= kSoundChannelSlots) return nullptr;
  return slots_.channels[channel].get();
}

int SoundManager::playAllCdTracks() { return ready_ && cd_ ? cd_->playAllCdTracks() : fail(kSoundNotReady); }
int SoundManager::playCdTrack(int track, bool repeat) {
  return ready_ && cd_ ? cd_->playCdTrack(track, repeat) : fail(kSoundNotReady);
}
int SoundManager::nextCdTrack() { return ready_ && cd_ ? cd_->nextCdTrack() : fail(kSoundNotReady); }
int SoundManager::previousCdTrack() { return ready_ && cd_ ? cd_->previousCdTrack() : fail(kSoundNotReady); }
int SoundManager::stopCdAudio() { return ready_ && cd_ ? cd_->stopCdAudio() : fail(kSoundNotReady); }
int SoundManager::setCdVolume(int percent) { return ready_ && cd_ ? cd_->setCdVolume(percent) : fail(kSoundNotReady); }
int SoundManager::cdVolume() {
  if (ready_ && cd_) return cd_->cdVolume();
  fail(kSoundNotReady);
  // Returning the code itself would read as a volume of 6 percent.
  return -1;
}

SoundManager& getSoundManager() {
  // As the destructor never runs for this object, leaving the mixer takes an explicit
  // shutdownSoundManager call.
  static SoundManager* manager = new SoundManager;
  return *manager;
}

}  // namespace vostrel
