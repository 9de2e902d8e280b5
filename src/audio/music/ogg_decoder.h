#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio_device.h"

namespace vostrel {

// One open Ogg Vorbis file, decoded to 16-bit signed little-endian PCM.
class OggDecoder {
public:
  // The file at `programPath`, or null when it does not open, is no Vorbis
  // stream, or is not of 1 or 2 channels at a rate the mixer can take.
  static std::unique_ptr<OggDecoder> open(const std::string& programPath);
  ~OggDecoder();
  OggDecoder(const OggDecoder&) = delete;
  OggDecoder& operator=(const OggDecoder&) = delete;

  const PcmFormat& format() const { return format_; }
  // Decodes up to `size` bytes of whole frames into `out`; 0 once the stream
  // has ended, also when it failed or a link of another format followed, and
  // from then on.
  std::size_t read(uint8_t* out, std::size_t size);

private:
  struct File;
  explicit OggDecoder(std::unique_ptr<File> file, const PcmFormat& format);

  std::size_t decode(uint8_t* out, std::size_t size);

  std::unique_ptr<File> file_;
  PcmFormat format_;
  bool ended_ = false;
};

}  // namespace vostrel
