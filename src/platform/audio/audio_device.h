#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace vostrel {

// The one sound output of the program: signed 16-bit interleaved samples at
// the rate and channel count the device granted (44,100 Hz stereo asked).
struct AudioDeviceFormat {
  int samplesPerSecond = 44100;
  int channels = 2;
};

// Fills `frames` frames of the device's format on the audio thread; the
// buffer arrives silent.
using AudioDeviceFill = std::function<void(int16_t* samples, int frames)>;

// Opens the device on first use with `fill` as its only callback and starts
// it; true when it is open (a second call changes nothing). False when no
// device opens, and the program stays silent.
bool openAudioDevice(AudioDeviceFill fill);
// Stops the callback, waits for it to return and closes the device.
void closeAudioDevice();
bool audioDeviceIsOpen();
// The granted format; the asked one while the device is closed.
AudioDeviceFormat audioDeviceFormat();

// Holds the audio callback off while the main thread changes state the
// callback reads; does nothing while the device is closed.
class AudioDeviceLock {
public:
  AudioDeviceLock();
  ~AudioDeviceLock();
  AudioDeviceLock(const AudioDeviceLock&) = delete;
  AudioDeviceLock& operator=(const AudioDeviceLock&) = delete;

private:
  bool locked_;
};

// PCM as a file or decoder gives it: 8-bit unsigned or 16-bit signed
// little-endian, interleaved.
struct PcmFormat {
  int samplesPerSecond = 22050;
  int channels = 1;
  int bitsPerSample = 16;
};

// Converts PCM of one format into the device's (rate, channels, sample
// size), keeping what it has not yet handed out.
class AudioConverter {
public:
  AudioConverter(const PcmFormat& from, const AudioDeviceFormat& to);
  ~AudioConverter();
  AudioConverter(const AudioConverter&) = delete;
  AudioConverter& operator=(const AudioConverter&) = delete;

  // False when the conversion could not be set up; every call then does nothing.
  bool valid() const;
  // Takes whole sample frames of the source format.
  bool put(const void* bytes, std::size_t size);
  // Ends the input, so that get hands out what the resampler still holds and
  // then exactly the input's length at the device's rate; puts are refused
  // until clear.
  void flush();
  // Up to `frames` converted frames into `out`; how many it gave.
  int get(int16_t* out, int frames);
  // Converted frames ready for get.
  int available() const;
  // Drops everything held, for a new start.
  void clear();

private:
  struct Stream;
  std::unique_ptr<Stream> stream_;
  int outChannels_;
};

}  // namespace vostrel
