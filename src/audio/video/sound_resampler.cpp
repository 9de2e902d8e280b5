/*
 * Converts decoded sound blocks to interleaved 16-bit samples for the device. Each block is first
 * compared with the format the resampler was made for, which is rebuilt on a change, and the
 * converted samples land in one buffer that every call reuses. A null block skips that comparison
 * and drains the resampler.
 */
#include "audio/video/sound_resampler.h"

namespace vostrel {

namespace {

// More than this in one block is not sound a video holds.
constexpr int kMaxBlockFrames = 1 << 20;

}  // namespace

SoundResampler::SoundResampler(const AudioDeviceFormat& device) : device_(device) {}

SoundResampler::~SoundResampler() { av_channel_layout_uninit(&inputLayout_); }

// Sets the resampler up anew whenever the blocks' format changes.
bool SoundResampler::follow(const AVFrame& block) {
  if (resampler_ && block.format == inputFormat_ && block.sample_rate == inputRate_ &&
      av_channel_layout_compare(&block.ch_layout, &inputLayout_) == 0) {
    return true;
  }
  // Samples the old resampler still held are dropped here. If the setup below fails, none is left,
  // so the next block tries again even if its format matches the remembered one.
  resampler_.reset();
  if (block.sample_rate <= 0 || block.ch_layout.nb_channels <= 0 || device_.samplesPerSecond <= 0 ||
      device_.channels <= 0) {
    return false;
  }
  AVChannelLayout outLayout{};
  av_channel_layout_default(&outLayout, device_.channels);
  AVChannelLayout inLayout{};
  if (av_channel_layout_copy(&inLayout, &block.ch_layout) < 0) return false;
  SwrContext* made = nullptr;
  const int set = swr_alloc_set_opts2(&made, &outLayout, AV_SAMPLE_FMT_S16, device_.samplesPerSecond, &inLayout,
                                      static_cast<AVSampleFormat>(block.format), block.sample_rate, 0, nullptr);
  av_channel_layout_uninit(&outLayout);
  av::ResamplerHandle resampler(made);
  if (set < 0 || swr_init(resampler.get()) < 0) {
    av_channel_layout_uninit(&inLayout);
    return false;
  }
  // The layout copy is handed over whole: the old one's memory goes first.
  av_channel_layout_uninit(&inputLayout_);
  // A plain struct copy that moves ownership: inLayout must not be uninitialized after it, as it
  // is on the failure path.
  inputLayout_ = inLayout;
  inputFormat_ = block.format;
  inputRate_ = block.sample_rate;
  resampler_ = std::move(resampler);
  return true;
}

std::span<const int16_t> SoundResampler::convert(const AVFrame* block) {
  if (block != nullptr && (block->nb_samples <= 0 || block->nb_samples > kMaxBlockFrames || !follow(*block))) {
    return {};
  }
  // Draining before any block was converted, or after a failed setup, has nothing to hand out.
  if (!resampler_) return {};
  const int inFrames = block != nullptr ? block->nb_samples : 0;
  // An upper bound that counts samples held from earlier blocks, so it may exceed what is made.
  const int room = swr_get_out_samples(resampler_.get(), inFrames);
  if (room <= 0) return {};
  out_.resize(static_cast<size_t>(room) * static_cast<size_t>(device_.channels));
  uint8_t* outPlanes[1] = {reinterpret_cast<uint8_t*>(out_.data())};
  // extended_data rather than data, since planar sound may have more channels than data has
  // pointers.
  const uint8_t** inPlanes = block != nullptr ? const_cast<const uint8_t**>(block->extended_data) : nullptr;
  const int made = swr_convert(resampler_.get(), outPlanes, room, inPlanes, inFrames);
  if (made <= 0) return {};
  // Only the part filled: 1024 stereo frames make 2048 samples.
  return {out_.data(), static_cast<size_t>(made) * static_cast<size_t>(device_.channels)};
}

}  // namespace vostrel
