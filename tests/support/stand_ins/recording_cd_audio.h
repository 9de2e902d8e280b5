/*
 * Simulates a one-drive CD layer in memory, so that music code can be tested without a disc. The
 * constructor installs it and the destructor installs null. Calls check the device handle against
 * kDevice, and plays, stops and closes are logged for the test. play() clears playEnded and the
 * test sets it to let a track finish, which mode() then reports.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio/cd_audio.h"

namespace vostrel::test {

// A CD drive with a disc of `trackLengths` (minutes, seconds, frames packed as
// the layer gives them) in place of the platform's CD layer for its lifetime;
// keeps every play and stop. The drive reports stopped once `playEnded` is set.
class RecordingCdAudio : public platform::CdAudioLayer {
public:
  struct Play {
    uint32_t device;
    uint32_t from;
    uint32_t to;
  };
  // Must not be 0, which openDevice returns for any drive number but 0.
  static constexpr uint32_t kDevice = 7;

  explicit RecordingCdAudio(std::vector<uint32_t> trackLengths) : trackLengths(std::move(trackLengths)) {
    platform::installCdAudioLayer(this);
  }
  ~RecordingCdAudio() override { platform::installCdAudioLayer(nullptr); }
  RecordingCdAudio(const RecordingCdAudio&) = delete;
  RecordingCdAudio& operator=(const RecordingCdAudio&) = delete;

  int deviceCount() override { return 1; }
  uint32_t openDevice(int number) override { return number == 0 ? kDevice : 0; }
  void closeDevice(uint32_t device) override { closes.push_back(device); }
  int trackCount(uint32_t device) override { return device == kDevice ? static_cast<int>(trackLengths.size()) : -1; }
  bool setTrackTimeFormat(uint32_t device) override { return device == kDevice; }
  std::optional<uint32_t> trackLength(uint32_t device, int track) override {
    // Tracks count from 1: with two lengths, track 1 reads index 0, and tracks 0 and 3 give none.
    if (device != kDevice || track < 1 || track > static_cast<int>(trackLengths.size())) return std::nullopt;
    return trackLengths[static_cast<size_t>(track - 1)];
  }
  bool play(uint32_t device, uint32_t from, uint32_t to) override {
    // A refused play leaves the log and playEnded untouched.
    if (device != kDevice) return false;
    plays.push_back({device, from, to});
    playEnded = false;
    return true;
  }
  bool stop(uint32_t device) override {
    // Logged before the check, so a stop on a wrong device shows up too. playEnded does not change
    // here.
    stops.push_back(device);
    return device == kDevice;
  }
  std::optional<int> mode(uint32_t device) override {
    if (device != kDevice) return std::nullopt;
    return playEnded ? platform::kCdModeStopped : kModePlaying;
  }

  int mixerCount() override { return 1; }
  std::vector<uint32_t> cdLineLevels() override { return lineLevels; }
  bool setCdLineLevels(const std::vector<uint32_t>& levels) override {
    lineLevels = levels;
    return true;
  }
  // With no auxiliary devices, volume can be set only through the mixer's line levels.
  int auxDeviceCount() override { return 0; }
  bool auxIsCdAudio(int) override { return false; }
  std::optional<uint32_t> auxVolume(int) override { return std::nullopt; }
  bool setAuxVolume(int, uint32_t) override { return false; }

  static constexpr int kModePlaying = 526;

  std::vector<uint32_t> trackLengths;
  // Two lines at 26200 each until setCdLineLevels replaces the whole list.
  std::vector<uint32_t> lineLevels{655u * 40u, 655u * 40u};
  bool playEnded = false;
  std::vector<Play> plays;
  std::vector<uint32_t> stops;
  std::vector<uint32_t> closes;
};

}  // namespace vostrel::test
