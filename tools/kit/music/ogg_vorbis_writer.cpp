/*
 * Encodes interleaved 16-bit samples into an Ogg Vorbis stream held in memory. One Encoder owns
 * the codec state: start must succeed before write, and write runs once, because it also ends the
 * stream. Samples pass through the analysis buffer into blocks, packets and then pages, whose
 * bytes collect in one vector.
 */
#include "kit/music/ogg_vorbis_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstddef>

namespace vostrel::kit {

namespace {

constexpr int kFramesPerBlock = 1024;

class Encoder {
public:
  Encoder() {
    vorbis_info_init(&info_);
    vorbis_comment_init(&comment_);
  }
  ~Encoder() {
    // The stream, block and analysis states exist only after a successful start. They go before
    // info_, which dsp_ was set up from.
    if (started_) {
      ogg_stream_clear(&stream_);
      vorbis_block_clear(&block_);
      vorbis_dsp_clear(&dsp_);
    }
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  // A copy would share the libraries' allocations and free them twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  bool start(int channels, int samplesPerSecond, float quality, int streamSerial) {
    if (vorbis_encode_init_vbr(&info_, channels, samplesPerSecond, quality) != 0) return false;
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, streamSerial);
    started_ = true;
    ogg_packet identification;
    ogg_packet comments;
    ogg_packet codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &identification);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // The audio begins on a page of its own.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) keep(page);
    return true;
  }

  void write(std::span<const int16_t> samples, int channels) {
    // The division drops an incomplete last frame: 7 samples in 2 channels make 3 frames.
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    for (std::size_t first = 0; first < frames; first += kFramesPerBlock) {
      // The last block may be short: 2500 frames go in as 1024, 1024 and 452.
      const int count = static_cast<int>(std::min<std::size_t>(kFramesPerBlock, frames - first));
      float** buffer = vorbis_analysis_buffer(&dsp_, count);
      for (int frame = 0; frame < count; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
          const std::size_t at = (first + static_cast<std::size_t>(frame)) * static_cast<std::size_t>(channels) +
                                 static_cast<std::size_t>(channel);
          // Scales -32768 to exactly -1 and 32767 to just under 1, one buffer per channel.
          buffer[channel][frame] = static_cast<float>(samples[at]) / 32768.0f;
        }
      }
      vorbis_analysis_wrote(&dsp_, count);
      drain();
    }
    // A count of zero tells the encoder that the input has ended, so that its last packet carries
    // the end mark drain looks for.
    vorbis_analysis_wrote(&dsp_, 0);
    drain();
  }

  std::vector<uint8_t> bytes;

private:
  void keep(const ogg_page& page) {
    bytes.insert(bytes.end(), page.header, page.header + page.header_len);
    bytes.insert(bytes.end(), page.body, page.body + page.body_len);
  }

  void drain() {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      // No packet is taken here: the bitrate stage collects the block and hands its packets out
      // below.
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
        ogg_stream_packetin(&stream_, &packet);
        while (ogg_stream_pageout(&stream_, &page) != 0) keep(page);
      }
    }
    // The last packet is out once the stream is marked ended: flush what is left.
    if (ogg_stream_eos(&stream_) != 0) {
      while (ogg_stream_flush(&stream_, &page) != 0) keep(page);
    }
  }

  vorbis_info info_{};
  vorbis_comment comment_{};
  vorbis_dsp_state dsp_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
  bool started_ = false;
};

}  // namespace

std::vector<uint8_t> encodeOggVorbis(std::span<const int16_t> samples, int channels, int samplesPerSecond,
                                     float quality, int streamSerial) {
  // write divides by the channel count, so zero must not get that far.
  if (channels < 1) return {};
  Encoder encoder;
  if (!encoder.start(channels, samplesPerSecond, quality, streamSerial)) return {};
  encoder.write(samples, channels);
  // A member of a local is not moved by itself on return; without the move the whole stream would
  // be copied.
  return std::move(encoder.bytes);
}

}  // namespace vostrel::kit
