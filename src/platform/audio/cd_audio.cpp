/*
 * Routes CD-audio calls to an installed layer, or to a built-in fallback that finds no devices and
 * refuses each command. The choice is made on each cdAudioLayer call, so a reference kept from
 * before an install still points at the earlier layer.
 */
#include "platform/audio/cd_audio.h"

namespace vostrel::platform {

namespace {

// Linux gives no MCI CD-audio device, no mixer line and no auxiliary device.
class AbsentCdAudio : public CdAudioLayer {
public:
  int deviceCount() override { return 0; }
  uint32_t openDevice(int) override { return 0; }
  void closeDevice(uint32_t) override {}
  int trackCount(uint32_t) override { return -1; }
  bool setTrackTimeFormat(uint32_t) override { return false; }
  std::optional<uint32_t> trackLength(uint32_t, int) override { return std::nullopt; }
  bool play(uint32_t, uint32_t, uint32_t) override { return false; }
  bool stop(uint32_t) override { return false; }
  std::optional<int> mode(uint32_t) override { return std::nullopt; }
  int mixerCount() override { return 0; }
  std::vector<uint32_t> cdLineLevels() override { return {}; }
  bool setCdLineLevels(const std::vector<uint32_t>&) override { return false; }
  int auxDeviceCount() override { return 0; }
  bool auxIsCdAudio(int) override { return false; }
  std::optional<uint32_t> auxVolume(int) override { return std::nullopt; }
  bool setAuxVolume(int, uint32_t) override { return false; }
};

// Returned by reference so that installing writes the very pointer the lookup reads. It is a plain
// pointer, so callers on different threads must order the two themselves.
CdAudioLayer*& installedLayer() {
  static CdAudioLayer* layer = nullptr;
  return layer;
}

}  // namespace

CdAudioLayer& cdAudioLayer() {
  static AbsentCdAudio absent;
  CdAudioLayer* installed = installedLayer();
  return installed != nullptr ? *installed : absent;
}

// The layer is not owned: it must outlive its time as the installed one.
void installCdAudioLayer(CdAudioLayer* layer) { installedLayer() = layer; }

}  // namespace vostrel::platform
