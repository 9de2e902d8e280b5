#include "platform/audio/audio_device.h"

#include <SDL.h>

#include <cstring>

namespace vostrel {

namespace {

struct OpenDevice {
  SDL_AudioDeviceID id = 0;
  AudioDeviceFormat format;
  AudioDeviceFill fill;
};

// Written by the main thread only while the callback is not running (before
// the device starts, after SDL_CloseAudioDevice has waited for it). Never
// destroyed: the callback may still run while statics go at exit.
OpenDevice& openDevice() {
  static OpenDevice* device = new OpenDevice;
  return *device;
}

void SDLCALL fillDevice(void* userdata, Uint8* stream, int length) {
  auto* device = static_cast<OpenDevice*>(userdata);
  std::memset(stream, 0, static_cast<std::size_t>(length));
  const int frameBytes = device->format.channels * static_cast<int>(sizeof(int16_t));
  if (device->fill && frameBytes > 0) {
    device->fill(reinterpret_cast<int16_t*>(stream), length / frameBytes);
  }
}

}  // namespace

bool openAudioDevice(AudioDeviceFill fill) {
  OpenDevice& device = openDevice();
  if (device.id != 0) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;

  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = fillDevice;
  wanted.userdata = &device;
  SDL_AudioSpec granted{};
  // The sample format stays 16-bit signed (SDL converts if the hardware
  // differs); rate and channel count are taken as granted.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(
      nullptr, 0, &wanted, &granted, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (id == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  device.format = AudioDeviceFormat{granted.freq, granted.channels};
  device.fill = std::move(fill);
  device.id = id;
  SDL_PauseAudioDevice(id, 0);
  return true;
}

void closeAudioDevice() {
  OpenDevice& device = openDevice();
  if (device.id == 0) return;
  SDL_CloseAudioDevice(device.id);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device = OpenDevice{};
}

bool audioDeviceIsOpen() { return openDevice().id != 0; }

AudioDeviceFormat audioDeviceFormat() { return openDevice().format; }

AudioDeviceLock::AudioDeviceLock() : locked_(audioDeviceIsOpen()) {
  if (locked_) SDL_LockAudioDevice(openDevice().id);
}

AudioDeviceLock::~AudioDeviceLock() {
  if (locked_) SDL_UnlockAudioDevice(openDevice().id);
}

}  // namespace vostrel
