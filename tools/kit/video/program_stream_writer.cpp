/*
 * Draws pictures and sound by formula, encodes them with libav and muxes them into a byte vector
 * in memory. Each stream has its own encoder, one frame that is drawn anew each time, and a
 * counter of what has been drawn. The stream whose counter is earlier in time goes next, until
 * both reach the wanted length. Streams must be added before the header is written, and the
 * encoders emptied before the trailer. A failure at any step gives an empty result, not a partial
 * stream.
 */
#include "kit/video/program_stream_writer.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "audio/video/av_handles.h"

namespace vostrel::kit {

namespace {

constexpr int64_t kVideoBitRate = 900'000;
constexpr int64_t kSoundBitRate = 128'000;
// A group of 12 pictures lasts 0.48 seconds at 25 pictures a second.
constexpr int kGroupOfPictures = 12;
constexpr int kIoBufferSize = 4096;

// libav's write callback took a non-const buffer before version 61.
#if LIBAVFORMAT_VERSION_MAJOR >= 61
using WrittenBytes = const uint8_t*;
#else
using WrittenBytes = uint8_t*;
#endif

// The opaque pointer is the byte vector given to avio_alloc_context. Returning the full size tells
// libav that everything was taken.
int appendBytes(void* opaque, WrittenBytes bytes, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(opaque);
  out->insert(out->end(), bytes, bytes + size);
  return size;
}

// Frees the context and its streams, but not the byte output set as its pb, which has a handle of
// its own.
struct OutputFree {
  void operator()(AVFormatContext* context) const { avformat_free_context(context); }
};
using OutputHandle = std::unique_ptr<AVFormatContext, OutputFree>;

// One encoder feeding one stream of the muxer.
struct EncodedStream {
  av::CodecContextHandle codec;
  // Owned by the muxer and valid only as long as it is.
  AVStream* stream = nullptr;
  av::FrameHandle frame;
  // Counted in the codec's time base: pictures for the picture stream, samples per channel for the
  // sound. One second is 25 in one and 44100 in the other.
  int64_t nextPts = 0;
};

std::optional<EncodedStream> addStream(AVFormatContext* muxer, AVCodecID id,
                                       void (*configure)(AVCodecContext&)) {
  // Null when the libav in use was built without this encoder.
  const AVCodec* encoder = avcodec_find_encoder(id);
  if (encoder == nullptr) return std::nullopt;
  EncodedStream encoded;
  encoded.codec.reset(avcodec_alloc_context3(encoder));
  encoded.frame.reset(av_frame_alloc());
  if (!encoded.codec || !encoded.frame) return std::nullopt;
  AVCodecContext& codec = *encoded.codec;
  configure(codec);
  // Bit-exact and single-threaded: the kit's files are the same bytes every build.
  codec.flags |= AV_CODEC_FLAG_BITEXACT;
  codec.thread_count = 1;
  if (avcodec_open2(&codec, encoder, nullptr) < 0) return std::nullopt;
  encoded.stream = avformat_new_stream(muxer, nullptr);
  if (encoded.stream == nullptr) return std::nullopt;
  // Copied after the codec is opened, since opening can still fill in or change parameters.
  if (avcodec_parameters_from_context(encoded.stream->codecpar, &codec) < 0) return std::nullopt;
  // Only a wish: writing the header may replace it, which is why encodeInto rescales every packet.
  encoded.stream->time_base = codec.time_base;
  return encoded;
}

void configurePicture(AVCodecContext& codec) {
  codec.width = kKitVideoWidth;
  codec.height = kKitVideoHeight;
  codec.pix_fmt = AV_PIX_FMT_YUV420P;
  codec.time_base = {1, kKitVideoFramesPerSecond};
  codec.framerate = {kKitVideoFramesPerSecond, 1};
  codec.gop_size = kGroupOfPictures;
  // Without B-frames the packets leave the encoder in the order the pictures were drawn.
  codec.max_b_frames = 0;
  codec.bit_rate = kVideoBitRate;
}

void configureSound(AVCodecContext& codec) {
  codec.sample_fmt = AV_SAMPLE_FMT_S16;
  codec.sample_rate = kKitSoundRate;
  codec.time_base = {1, kKitSoundRate};
  codec.bit_rate = kSoundBitRate;
  av_channel_layout_default(&codec.ch_layout, 2);
}

// A dark field in the variant's colour, brightening from the left, with a
// light band sweeping across and a fade at either end.
void drawPicture(AVFrame& frame, int64_t index, int64_t frames, int32_t variant) {
  // The distance to the nearer end sets the fade in percent, 16 a picture: pictures 0, 1 and 6 get
  // 0, 16 and 96, and from picture 7 it stays at 100. In a video of 75 pictures, picture 74 is at
  // 0 again.
  const int64_t edge = std::min(index, frames - 1 - index);
  const int fade = static_cast<int>(std::min<int64_t>(edge * 16, 100));
  for (int y = 0; y < kKitVideoHeight; ++y) {
    // Rows are linesize bytes apart, which can be more than the width because of padding.
    uint8_t* row = frame.data[0] + static_cast<ptrdiff_t>(y) * frame.linesize[0];
    for (int x = 0; x < kKitVideoWidth; ++x) {
      // Slanted bands 24 pixels wide, 160 apart, that move 8 pixels to the left with each picture.
      const bool band = (x + y + index * 8) % 160 < 24;
      const int luma = band ? 235 : 32 + x * 96 / kKitVideoWidth;
      // Fades towards 16, which is black in video range, not towards 0. Unfaded, the field runs
      // from 32 at the left to 127 at the right.
      row[x] = static_cast<uint8_t>(16 + (luma - 16) * fade / 100);
    }
  }
  const uint8_t blue = static_cast<uint8_t>(96 + 48 * (variant % 3));
  const uint8_t red = static_cast<uint8_t>(160 - 40 * (variant % 3));
  // In 4:2:0 one colour value covers two by two pixels, so both planes have half the width and
  // height.
  for (int y = 0; y < kKitVideoHeight / 2; ++y) {
    std::fill_n(frame.data[1] + static_cast<ptrdiff_t>(y) * frame.linesize[1], kKitVideoWidth / 2, blue);
    std::fill_n(frame.data[2] + static_cast<ptrdiff_t>(y) * frame.linesize[2], kKitVideoWidth / 2, red);
  }
}

double tone(double seconds, double frequency) { return std::sin(2 * std::numbers::pi * frequency * seconds); }

// A soft chord on the variant's root, swelling in and out.
void drawSound(AVFrame& frame, int64_t firstSample, int64_t samples, int32_t variant) {
  // Each variant is four semitones above the one before: 220, about 277 and about 349 Hz.
  const double root = 220.0 * std::pow(2.0, (variant % 3) * 4 / 12.0);
  auto* out = reinterpret_cast<int16_t*>(frame.data[0]);
  for (int i = 0; i < frame.nb_samples; ++i) {
    const int64_t n = firstSample + i;
    const double t = static_cast<double>(n) / kKitSoundRate;
    // The last block can reach past the end and is silent there. Three seconds are 132300 samples;
    // 115 MP2 blocks of 1152 make 132480, so the last 180 are zero.
    const double envelope = n < samples ? std::sin(std::numbers::pi * static_cast<double>(n) / samples) : 0.0;
    const double left = tone(t, root) + 0.5 * tone(t, root * 1.5);
    const double right = tone(t, root * 1.25) + 0.5 * tone(t, root * 2);
    // Left and right alternate in one plane. Each side peaks at no more than 1.5 times 6000, well
    // within 16 bits.
    out[2 * i] = static_cast<int16_t>(std::lrint(6000 * envelope * left));
    out[2 * i + 1] = static_cast<int16_t>(std::lrint(6000 * envelope * right));
  }
}

// Sends a frame (null to flush) and muxes every packet it gives.
bool encodeInto(AVFormatContext* muxer, EncodedStream& encoded, const AVFrame* frame) {
  // All waiting packets are drained after each frame, so the encoder can take the next one. EAGAIN
  // means it wants more input and EOF that a flush is complete; both are success.
  if (avcodec_send_frame(encoded.codec.get(), frame) < 0) return false;
  av::PacketHandle packet(av_packet_alloc());
  if (!packet) return false;
  for (;;) {
    const int received = avcodec_receive_packet(encoded.codec.get(), packet.get());
    if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return true;
    if (received < 0) return false;
    av_packet_rescale_ts(packet.get(), encoded.codec->time_base, encoded.stream->time_base);
    packet->stream_index = encoded.stream->index;
    // Takes over the packet's data and leaves the packet blank, so the loop can use it again.
    if (av_interleaved_write_frame(muxer, packet.get()) < 0) return false;
  }
}

bool preparePictureFrame(EncodedStream& encoded) {
  AVFrame& frame = *encoded.frame;
  frame.format = AV_PIX_FMT_YUV420P;
  frame.width = kKitVideoWidth;
  frame.height = kKitVideoHeight;
  return av_frame_get_buffer(&frame, 0) >= 0;
}

bool prepareSoundFrame(EncodedStream& encoded) {
  AVFrame& frame = *encoded.frame;
  frame.format = AV_SAMPLE_FMT_S16;
  frame.sample_rate = kKitSoundRate;
  // The encoder sets its block size when it is opened, so addStream has to come first.
  frame.nb_samples = encoded.codec->frame_size;
  if (av_channel_layout_copy(&frame.ch_layout, &encoded.codec->ch_layout) < 0) return false;
  return av_frame_get_buffer(&frame, 0) >= 0;
}

// Encodes the next picture or block of sound; false on a failure.
bool encodeNext(AVFormatContext* muxer, EncodedStream& encoded, bool picture, const ProgramStreamContent& content) {
  AVFrame& frame = *encoded.frame;
  // The encoder may still refer to the last picture or block; this gives the frame a buffer of its
  // own before it is drawn over.
  if (av_frame_make_writable(&frame) < 0) return false;
  if (picture) {
    drawPicture(frame, encoded.nextPts, int64_t{content.seconds} * kKitVideoFramesPerSecond, content.variant);
    frame.pts = encoded.nextPts++;
  } else {
    drawSound(frame, encoded.nextPts, int64_t{content.seconds} * kKitSoundRate, content.variant);
    frame.pts = encoded.nextPts;
    encoded.nextPts += frame.nb_samples;
  }
  return encodeInto(muxer, encoded, &frame);
}

bool encodeAll(AVFormatContext* muxer, std::optional<EncodedStream>& picture, std::optional<EncodedStream>& sound,
               const ProgramStreamContent& content) {
  const int64_t frames = int64_t{content.seconds} * kKitVideoFramesPerSecond;
  const int64_t samples = int64_t{content.seconds} * kKitSoundRate;
  // On a tie the picture goes first. Picture 0 is followed by sound blocks at 0 and 0.026 seconds;
  // the next block would start at 0.052, so picture 1 at 0.04 comes before it.
  for (;;) {
    const bool pictureLeft = picture && picture->nextPts < frames;
    const bool soundLeft = sound && sound->nextPts < samples;
    if (!pictureLeft && !soundLeft) break;
    // The earlier of the two streams goes next, so the muxer interleaves them.
    const bool pictureNext =
        pictureLeft && (!soundLeft || av_compare_ts(picture->nextPts, picture->codec->time_base, sound->nextPts,
                                                    sound->codec->time_base) <= 0);
    if (!encodeNext(muxer, pictureNext ? *picture : *sound, pictureNext, content)) return false;
  }
  // A null frame makes the encoder give up packets it still holds, which would otherwise be
  // missing at the end.
  if (picture && !encodeInto(muxer, *picture, nullptr)) return false;
  return !sound || encodeInto(muxer, *sound, nullptr);
}

}  // namespace

std::vector<uint8_t> encodeProgramStream(const ProgramStreamContent& content) {
  // This level holds for the whole process, not just for this stream.
  av_log_set_level(AV_LOG_ERROR);
  // Declared before the muxer and its output, so that it outlives both.
  std::vector<uint8_t> bytes;
  AVFormatContext* allocated = nullptr;
  if (avformat_alloc_output_context2(&allocated, nullptr, "mpeg", nullptr) < 0) return {};
  OutputHandle muxer(allocated);
  muxer->flags |= AVFMT_FLAG_BITEXACT;
  auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
  if (buffer == nullptr) return {};
  // Set up for writing without a seek callback, so the muxer can only append. Until this succeeds
  // no handle owns the buffer, hence the av_free below.
  av::IoContextHandle io(avio_alloc_context(buffer, kIoBufferSize, 1, &bytes, nullptr, appendBytes, nullptr));
  if (!io) {
    av_free(buffer);
    return {};
  }
  muxer->pb = io.get();
  muxer->flags |= AVFMT_FLAG_CUSTOM_IO;

  std::optional<EncodedStream> picture;
  std::optional<EncodedStream> sound;
  if (content.picture) {
    picture = addStream(muxer.get(), AV_CODEC_ID_MPEG1VIDEO, configurePicture);
    if (!picture || !preparePictureFrame(*picture)) return {};
  }
  if (content.sound) {
    sound = addStream(muxer.get(), AV_CODEC_ID_MP2, configureSound);
    if (!sound || !prepareSoundFrame(*sound)) return {};
  }
  if (avformat_write_header(muxer.get(), nullptr) < 0) return {};
  if (!encodeAll(muxer.get(), picture, sound, content)) return {};
  if (av_write_trailer(muxer.get()) < 0) return {};
  // Makes sure nothing is left in the 4096-byte buffer when the vector is returned.
  avio_flush(io.get());
  return bytes;
}

}  // namespace vostrel::kit
