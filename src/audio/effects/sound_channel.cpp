/*
 * Adds the playing effects to the mixer's 32-bit buffer on top of what is already there. Gains are
 * worked out beforehand by setChannelGains, so the mixing pass only multiplies, advances each
 * channel's position and clears its playing flag at the end.
 */
#include "audio/effects/sound_channel.h"

#include <algorithm>
#include <cmath>

namespace vostrel {

void setChannelGains(SoundChannel& channel, int attenuation) {
  // Above 0 a volume plays as full.
  const int level = std::min(attenuation, 0);
  // Pan right quiets the left side and the reverse: at level 0, pan 50 gives left -5000 and right
  // 0.
  channel.leftGain = gainOfAttenuation(level - std::max(channel.pan, 0) * 100);
  channel.rightGain = gainOfAttenuation(level - std::max(-channel.pan, 0) * 100);
}

namespace {

void addPanned(int32_t* mix, const int16_t* samples, int frames, float leftGain, float rightGain) {
  for (int frame = 0; frame < frames; ++frame) {
    mix[2 * frame] += static_cast<int32_t>(std::lrint(samples[2 * frame] * leftGain));
    mix[2 * frame + 1] += static_cast<int32_t>(std::lrint(samples[2 * frame + 1] * rightGain));
  }
}

}  // namespace

void mixSoundChannel(SoundChannel& channel, int32_t* mix, int frames, const AudioDeviceFormat& format) {
  // Offsets below step by the output's channel count, so samples with another count would be read
  // wrongly.
  if (!channel.playing || !channel.samples || channel.samples->format.channels != format.channels) return;
  const DeviceSamples& samples = *channel.samples;
  const int total = samples.frames();
  const bool panned = format.channels == 2 && channel.leftGain != channel.rightGain;
  int done = 0;
  // One period may need several passes: a 300-frame loop fills 512 frames as 300 + 212 and stays
  // at position 212.
  while (done < frames) {
    if (channel.position >= total) {
      // Without the test for 0 frames, an empty looping sound would never leave this loop.
      if (!channel.looping || total == 0) {
        channel.playing = false;
        return;
      }
      channel.position = 0;
    }
    const int count = std::min(frames - done, total - channel.position);
    int32_t* into = mix + static_cast<std::ptrdiff_t>(done) * format.channels;
    const int16_t* from = samples.samples.data() + static_cast<std::ptrdiff_t>(channel.position) * format.channels;
    if (panned) {
      addPanned(into, from, count, channel.leftGain, channel.rightGain);
    } else {
      // Equal gains need no split, so the left one serves every channel.
      addScaled(into, from, count, format.channels, channel.leftGain);
    }
    channel.position += count;
    done += count;
  }
  // A sound that ends exactly with the period is over as soon as it is heard.
  if (channel.position >= total && !channel.looping) channel.playing = false;
}

void SoundChannelSlots::mixInto(int32_t* mix, int frames, const AudioDeviceFormat& format) {
  for (auto& channel : channels) {
    if (channel) mixSoundChannel(*channel, mix, frames, format);
  }
}

}  // namespace vostrel
