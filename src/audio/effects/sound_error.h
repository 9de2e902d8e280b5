#pragma once

namespace vostrel {

// The sound manager's failure codes, kept as its last error.
enum SoundError : int {
  kSoundOk = 0,
  kSoundNoDevice = 1,
  kSoundBadPrimaryFormat = 3,
  kSoundPrimaryFormatRefused = 5,
  kSoundNotReady = 6,
  kSoundNotWave = 7,
  kSoundReadFailed = 8,
  kSoundOutOfMemory = 9,
  kSoundNoSamples = 10,
  kSoundNullArgument = 11,
  kSoundCacheFull = 12,
  kSoundBufferFailed = 13,
  kSoundNoFreeChannel = 16,
  kSoundNoSuchChannel = 18,
  kSoundWrongState = 20,
};

}  // namespace vostrel
