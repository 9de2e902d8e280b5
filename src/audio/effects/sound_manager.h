#pragma once

#include <functional>
#include <memory>
#include <string>

#include "audio/cd/cd_audio_player.h"
#include "audio/effects/sound_channel.h"
#include "audio/effects/wave_cache.h"

namespace vostrel {

// Told when a channel stops: (channel, 1) when it was released, then
// (channel, 0) for every channel the service saw finished.
using SoundFinishedCallback = std::function<void(int channel, bool released)>;

// Plays every sound effect on a few channels of the audio output, from waves
// held in its cache. Main thread only; the channels are heard on the audio
// thread, which shares them under the mixer's lock.
class SoundManager {
public:
  SoundManager() = default;
  ~SoundManager();
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  // 0, or 1 when no output opens, 3 when the primary format is not one of
  // 1-2 channels, 8 or 16 bits at 8,000-48,000 Hz.
  int initSoundManager(int channelCount, int primaryChannels, int samplesPerSecond, int bitsPerSample);
  // The channel number, or -1 (6, 16 or the loading's code).
  int playSound(const std::string& path, bool looping, bool releaseWhenDone, int volumePercent, int pan);
  // Releases the channel at once and reports it released; 0, or 6 or 18.
  int stopSound(int channel);
  // Stored unclamped and applied to every busy channel; 0, or 6.
  int setSoundVolume(int percent);
  // The master volume, or -1 (6).
  int soundVolume();
  // Per tick: releases and reports the channels that finished, ages the cache.
  int serviceSoundManager();
  void setSoundFinishedCallback(SoundFinishedCallback callback) { finished_ = std::move(callback); }
  // Stops every channel without marking it paused; 20 when already paused.
  int pauseAllSounds();
  // Plays again every channel not itself paused; 20 when not paused-all.
  int resumeAllSounds();
  // Silences every channel and leaves the output's mixer, so that the output
  // may close or go; initSoundManager joins it again.
  void shutdownSoundManager();

  // The CD-audio player's operations; 6 when the manager is not ready.
  int playAllCdTracks();
  int playCdTrack(int track, bool repeat);
  int nextCdTrack();
  int previousCdTrack();
  int stopCdAudio();
  int setCdVolume(int percent);
  int cdVolume();

  bool isReady() const { return ready_; }
  int lastError() const { return lastError_; }
  // Whether the last start found no sound device: nothing plays this run,
  // the music included, which shares the device.
  bool foundNoDevice() const { return noDevice_; }
  int channelCount() const { return channelCount_; }
  // The channel in slot `channel`; null when the slot is empty.
  const SoundChannel* soundChannel(int channel) const;
  WaveCache* waveCache() { return cache_.get(); }
  CdAudioPlayer* cdAudioPlayer() { return cd_.get(); }

private:
  int fail(int code);
  int loadSoundChannel(SoundChannel& channel, const std::string& path, bool looping, bool releaseWhenDone);
  bool isPlaying(const std::string& fileName) const;
  void releaseChannel(int channel);
  void applyMasterVolume(SoundChannel& channel) const;

  bool ready_ = false;
  bool noDevice_ = false;
  bool pausedAll_ = false;
  int masterVolume_ = 100;
  int channelCount_ = 5;
  int lastError_ = 0;
  Mixer* mixer_ = nullptr;
  AudioDeviceFormat format_;
  SoundChannelSlots slots_;
  std::unique_ptr<WaveCache> cache_;
  std::unique_ptr<CdAudioPlayer> cd_;
  SoundFinishedCallback finished_;
};

// The program's one manager, made on first use and never destroyed.
SoundManager& getSoundManager();

}  // namespace vostrel
