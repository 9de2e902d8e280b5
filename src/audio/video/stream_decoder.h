#pragma once

#include <functional>

#include "audio/video/av_handles.h"

namespace vostrel {

// One stream's decoder, single-threaded, as everything but the audio
// callback runs on the main thread.
class StreamDecoder {
public:
  // False when no decoder opens for the stream's parameters.
  bool open(const AVStream& stream);
  bool isOpen() const { return codec_ != nullptr; }

  // Gives a packet (null: the file ended, hand out what is held) to the
  // decoder and every frame it returns to `take`. A packet the decoder
  // refuses is skipped, as a damaged one should be.
  void decode(const AVPacket* packet, const std::function<void(AVFrame&)>& take);

private:
  av::CodecContextHandle codec_;
  av::FrameHandle frame_;
};

}  // namespace vostrel
