/*
 * Wraps one libavcodec decoder: open prepares it from the stream's parameters, then decode sends
 * one packet and passes on every frame that comes out.
 */
#include "audio/video/stream_decoder.h"

#include "audio/video/video_demuxer.h"

namespace vostrel {

bool StreamDecoder::open(const AVStream& stream) {
  const AVCodec* decoder = avcodec_find_decoder(stream.codecpar->codec_id);
  if (decoder == nullptr) return false;
  av::CodecContextHandle codec(avcodec_alloc_context3(decoder));
  frame_.reset(av_frame_alloc());
  if (!codec || !frame_) return false;
  if (avcodec_parameters_to_context(codec.get(), stream.codecpar) < 0) return false;
  codec->pkt_timebase = stream.time_base;
  codec->thread_count = 1;
  codec->max_pixels = kMaxVideoPixels;
  if (avcodec_open2(codec.get(), decoder, nullptr) < 0) return false;
  // Stored only once opened, so isOpen stays false after a failure.
  codec_ = std::move(codec);
  return true;
}

void StreamDecoder::decode(const AVPacket* packet, const std::function<void(AVFrame&)>& take) {
  if (!codec_) return;
  if (avcodec_send_packet(codec_.get(), packet) < 0) return;
  // Runs until the decoder needs another packet or is drained; one packet may give no frame or
  // several.
  while (avcodec_receive_frame(codec_.get(), frame_.get()) >= 0) {
    take(*frame_);
    // The same frame is used again, so `take` must add its own reference to keep the data.
    av_frame_unref(frame_.get());
  }
}

}  // namespace vostrel
