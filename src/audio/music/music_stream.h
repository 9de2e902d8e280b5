#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "audio/mixer.h"
#include "platform/audio/audio_device.h"

namespace vostrel {

class FillEvent;

// The looping buffer of the open music file: two halves, each signalling the
// fill event when play reaches its middle.
inline constexpr std::size_t kMusicBufferBytes = 1310720;
inline constexpr std::size_t kMusicHalfBytes = kMusicBufferBytes / 2;
inline constexpr std::array<std::size_t, 2> kMusicNotifyPositions{327680, 983040};

// The music file's PCM in a looping buffer, heard through the mixer while it
// plays. Made stopped, silent and at full volume; while it exists it is one
// of the mixer's sources. Every call but mixInto takes the mixer's lock.
class MusicStream final : public MixerSource {
public:
  MusicStream(Mixer& mixer, const AudioDeviceFormat& deviceFormat, const PcmFormat& format, FillEvent& fillEvent);
  ~MusicStream() override;
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  // False when the file's format cannot be converted for the device.
  bool valid() const;
  // Plays on from the play cursor, looping; a new stream plays from its start.
  void play();
  void stop();
  // Hundredths of a decibel.
  void setAttenuation(int attenuation);
  // The byte the play cursor has reached.
  std::size_t playCursor();
  // Copies `size` bytes to `offset`; a range outside the buffer is ignored.
  void write(std::size_t offset, const uint8_t* bytes, std::size_t size);
  void clear(std::size_t offset, std::size_t size);

  // Silent for a device format other than the one the stream was made for.
  void mixInto(int32_t* mix, int frames, const AudioDeviceFormat& format) override;

private:
  // Hands the converter the buffer from the play cursor up to the next
  // notification position or the buffer's end, about what `frames` device
  // frames need; false when the converter refuses it.
  bool feed(int frames);

  Mixer& mixer_;
  FillEvent& fillEvent_;
  PcmFormat format_;
  std::size_t frameBytes_;
  std::vector<uint8_t> buffer_;
  AudioDeviceFormat deviceFormat_;
  AudioConverter converter_;
  std::vector<int16_t> converted_;
  std::size_t cursor_ = 0;
  bool playing_ = false;
  float gain_ = 1.0f;
};

}  // namespace vostrel
