#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/audio/audio_device.h"

namespace vostrel {

struct AudioConverter::Stream {
  SDL_AudioStream* sdl = nullptr;
  PcmFormat from;
  AudioDeviceFormat to;
  int inFrameBytes = 0;
  int64_t framesIn = 0;
  int64_t framesOut = 0;
  bool ended = false;

  // What the input's length gives at the device's rate; nothing past it is
  // handed out after the end, so the padding below is never heard.
  int64_t framesDue() const { return framesIn * to.samplesPerSecond / from.samplesPerSecond; }
  int64_t framesLeft() const { return std::max<int64_t>(0, framesDue() - framesOut); }
};

namespace {

bool isConvertible(const PcmFormat& from, const AudioDeviceFormat& to) {
  return (from.bitsPerSample == 8 || from.bitsPerSample == 16) && from.channels >= 1 && from.channels <= 8 &&
         from.samplesPerSecond > 0 && to.channels >= 1 && to.channels <= 8 && to.samplesPerSecond > 0;
}

}  // namespace

AudioConverter::AudioConverter(const PcmFormat& from, const AudioDeviceFormat& to)
    : stream_(std::make_unique<Stream>()), outChannels_(to.channels) {
  if (!isConvertible(from, to)) return;
  // Files and decoders give little-endian PCM; 8-bit WAV samples are unsigned.
  const SDL_AudioFormat fromFormat = from.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  stream_->sdl = SDL_NewAudioStream(fromFormat, static_cast<Uint8>(from.channels), from.samplesPerSecond,
                                    AUDIO_S16SYS, static_cast<Uint8>(to.channels), to.samplesPerSecond);
  stream_->from = from;
  stream_->to = to;
  stream_->inFrameBytes = from.channels * from.bitsPerSample / 8;
}

AudioConverter::~AudioConverter() {
  if (stream_->sdl != nullptr) SDL_FreeAudioStream(stream_->sdl);
}

bool AudioConverter::valid() const { return stream_->sdl != nullptr; }

bool AudioConverter::put(const void* bytes, std::size_t size) {
  if (!valid() || stream_->ended || size > static_cast<std::size_t>(INT_MAX)) return false;
  // Only whole frames go in: a torn frame would shift every later sample.
  const std::size_t whole = size - size % static_cast<std::size_t>(stream_->inFrameBytes);
  if (whole == 0) return true;
  if (SDL_AudioStreamPut(stream_->sdl, bytes, static_cast<int>(whole)) != 0) return false;
  stream_->framesIn += static_cast<int64_t>(whole) / stream_->inFrameBytes;
  return true;
}

void AudioConverter::flush() {
  if (!valid() || stream_->ended) return;
  stream_->ended = true;
  // SDL_AudioStreamFlush of SDL 2.26 drops what a large put left staged, so
  // the resampler's tail is pushed out with silence instead; at most a second
  // of it, which is far more than the resampler holds back.
  const int padFrames = 1024;
  const std::vector<uint8_t> silence(static_cast<std::size_t>(padFrames * stream_->inFrameBytes),
                                     stream_->from.bitsPerSample == 8 ? 0x80 : 0x00);
  const int outFrameBytes = outChannels_ * static_cast<int>(sizeof(int16_t));
  for (int padded = 0; padded < stream_->from.samplesPerSecond + padFrames; padded += padFrames) {
    if (SDL_AudioStreamAvailable(stream_->sdl) / outFrameBytes >= stream_->framesLeft()) return;
    if (SDL_AudioStreamPut(stream_->sdl, silence.data(), static_cast<int>(silence.size())) != 0) return;
  }
}

int AudioConverter::get(int16_t* out, int frames) {
  if (!valid() || frames <= 0) return 0;
  const int frameBytes = outChannels_ * static_cast<int>(sizeof(int16_t));
  int64_t wanted = std::min<int64_t>(frames, INT_MAX / frameBytes);
  if (stream_->ended) wanted = std::min(wanted, stream_->framesLeft());
  if (wanted == 0) return 0;
  const int got = SDL_AudioStreamGet(stream_->sdl, out, static_cast<int>(wanted) * frameBytes);
  const int gotFrames = got > 0 ? got / frameBytes : 0;
  stream_->framesOut += gotFrames;
  return gotFrames;
}

int AudioConverter::available() const {
  if (!valid()) return 0;
  const int64_t ready = SDL_AudioStreamAvailable(stream_->sdl) / outChannels_ * static_cast<int>(sizeof(int16_t));
  return static_cast<int>(stream_->ended ? std::min(ready, stream_->framesLeft()) : ready);
}

void AudioConverter::clear() {
  if (!valid()) return;
  SDL_AudioStreamClear(stream_->sdl);
  stream_->framesIn = 0;
  stream_->framesOut = 0;
  stream_->ended = false;
}

}  // namespace vostrel
