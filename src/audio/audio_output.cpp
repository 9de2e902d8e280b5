/*
 * Gives callers the installed output, or the sound device while none is installed.
 */
#include "audio/audio_output.h"

namespace vostrel {

namespace {

AudioOutput*& installedOutput() {
  static AudioOutput* output = nullptr;
  return output;
}

}  // namespace

AudioOutput& audioOutput() {
  static DeviceAudioOutput device;
  AudioOutput* installed = installedOutput();
  return installed != nullptr ? *installed : device;
}

// Only the pointer is kept, so the output must outlive its installation.
void installAudioOutput(AudioOutput* output) { installedOutput() = output; }

}  // namespace vostrel
