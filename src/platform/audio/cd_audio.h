#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace vostrel::platform {

// The mode a CD-audio device reports once its play has reached the end.
inline constexpr int kCdModeStopped = 525;

// A CD drive, the CD line of the sound mixer and the auxiliary audio devices,
// as the CD-audio player drives them. Linux has none of them: the default
// reports no drive, no mixer and no auxiliary line. Tests install a double.
class CdAudioLayer {
public:
  virtual ~CdAudioLayer() = default;

  // How many CD-audio devices the system has; -1 when it cannot tell.
  virtual int deviceCount() = 0;
  // Opens device `number`; its id, or 0 when it does not open.
  virtual uint32_t openDevice(int number) = 0;
  virtual void closeDevice(uint32_t device) = 0;
  // The tracks of the disc in the drive; -1 when there is no disc.
  virtual int trackCount(uint32_t device) = 0;
  // Positions from now on are track, minutes, seconds, frames (track in the low byte).
  virtual bool setTrackTimeFormat(uint32_t device) = 0;
  // A track's length: minutes in the low byte, then seconds, then frames.
  virtual std::optional<uint32_t> trackLength(uint32_t device, int track) = 0;
  virtual bool play(uint32_t device, uint32_t from, uint32_t to) = 0;
  virtual bool stop(uint32_t device) = 0;
  virtual std::optional<int> mode(uint32_t device) = 0;

  virtual int mixerCount() = 0;
  // The last mixer's CD line volume, one level per channel; empty when the
  // mixer, the line or its volume control cannot be had.
  virtual std::vector<uint32_t> cdLineLevels() = 0;
  virtual bool setCdLineLevels(const std::vector<uint32_t>& levels) = 0;

  virtual int auxDeviceCount() = 0;
  virtual bool auxIsCdAudio(int device) = 0;
  // Left channel in the low word, right in the high word.
  virtual std::optional<uint32_t> auxVolume(int device) = 0;
  virtual bool setAuxVolume(int device, uint32_t volume) = 0;
};

CdAudioLayer& cdAudioLayer();
// Null puts the system's own layer back.
void installCdAudioLayer(CdAudioLayer* layer);

}  // namespace vostrel::platform
