/*
 * Plays an opened video to its end or to a stop key, on the calling thread. Each pass of run looks
 * at the keys, reads packets while pictures or sound run short, shows the picture that is due and
 * sleeps until the next is. Decoded pictures wait in a queue with their due times, while sound is
 * resampled and pushed to the mixer's ring at once. Elapsed clock time decides which picture
 * shows, and the sound's fill level only how far to read ahead.
 */
#include "audio/video/video_playback.h"

#include <algorithm>

#include "audio/audio_output.h"
#include "audio/video/video_clock.h"
#include "audio/video/video_input_watch.h"
#include "audio/video/video_result_codes.h"

namespace vostrel {

namespace {

// Decoded pictures held ahead of the clock: each may be large.
constexpr size_t kMaxQueuedPictures = 4;
constexpr size_t kPicturesAhead = 2;
constexpr int64_t kSoundLeadMs = 500;
constexpr int32_t kSoundRingSeconds = 4;
// Packets read between two looks at the keys.
constexpr int kPacketsPerPass = 32;
constexpr int64_t kPollMs = 10;
// Past the sound's end by this much, a device that stopped taking it no
// longer holds the video up.
constexpr int64_t kSoundDrainAllowanceMs = 1000;

}  // namespace

// The demuxer must have been opened successfully: its picture stream is used here without a check.
VideoPlayback::VideoPlayback(const PlaybackParts& parts)
    : parts_(parts),
      timeline_(parts.demuxer.pictureStream()->time_base, parts.demuxer.pictureStream()->avg_frame_rate),
      scaler_(parts.width, parts.height),
      packet_(av_packet_alloc()) {
  format_ = audioOutput().format();
  // An output of no rate or no channels hears nothing.
  if (parts_.sound != nullptr && format_.samplesPerSecond > 0 && format_.channels > 0) {
    sound_.emplace(audioOutput().mixer(), format_, format_.samplesPerSecond * kSoundRingSeconds);
    resampler_.emplace(format_);
  }
}

int32_t VideoPlayback::run() {
  if (!packet_) return kVideoFailed;
  // Its destructor gives the held messages back on either way out of the loop.
  VideoInputWatch input;
  VideoClock& clock = videoClock();
  // The first pictures are decoded before the clock starts, so the first is not late.
  while (wantsMore()) readNext();
  const uint32_t start = clock.now();
  for (;;) {
    if (input.stopKeyPressed()) return kVideoStoppedByKey;
    for (int read = 0; read < kPacketsPerPass && wantsMore(); ++read) readNext();
    // Unsigned subtraction stays right when the millisecond count wraps during the video.
    const int64_t elapsed = static_cast<uint32_t>(clock.now() - start);
    showDuePicture(elapsed);
    if (finished(elapsed)) return kVideoPlayedToEnd;
    // When the packet limit ended the reading early, the next pass follows without a wait.
    if (!wantsMore()) clock.waitUntil(start + static_cast<uint32_t>(nextWake(elapsed)));
  }
}

bool VideoPlayback::wantsMore() {
  if (ended_ || pictures_.size() >= kMaxQueuedPictures) return false;
  // At 48000 frames a second, 24000 queued frames are a lead of 500 ms, which is enough. A full
  // picture queue stops the reading even if sound is short.
  return pictures_.size() < kPicturesAhead || (sound_ && soundLeadMs() < kSoundLeadMs);
}

void VideoPlayback::readNext() {
  const auto picture = [this](AVFrame& frame) { takePicture(frame); };
  const auto sound = [this](AVFrame& block) { takeSound(&block); };
  if (!parts_.demuxer.read(*packet_)) {
    ended_ = true;
    // The decoders give up their held frames first; only then is the resampler drained, as those
    // last blocks pass through it.
    parts_.picture.decode(nullptr, picture);
    if (sound_) {
      parts_.sound->decode(nullptr, sound);
      takeSound(nullptr);
    }
    return;
  }
  if (packet_->stream_index == parts_.demuxer.pictureStream()->index) {
    parts_.picture.decode(packet_.get(), picture);
  } else if (sound_) {
    parts_.sound->decode(packet_.get(), sound);
  }
  av_packet_unref(packet_.get());
}

void VideoPlayback::takePicture(const AVFrame& picture) {
  // Asked for before the clone, so a picture lost to a failed clone still moves the timeline on.
  const int64_t due = timeline_.dueOf(picture.best_effort_timestamp);
  // A new reference, since the decoder releases its frame after this returns.
  av::FrameHandle held(av_frame_clone(&picture));
  if (!held) return;
  pictures_.push_back({std::move(held), due});
  lastPictureEnd_ = due + timeline_.pictureMs();
}

void VideoPlayback::takeSound(const AVFrame* block) {
  const std::span<const int16_t> samples = resampler_->convert(block);
  const auto frames = static_cast<int32_t>(samples.size() / static_cast<size_t>(format_.channels));
  if (frames > 0) soundFramesQueued_ += sound_->push(samples.data(), frames);
}

// Late pictures are dropped unshown: with 0, 40 and 80 queued at 85 ms, only the one due at 80 is
// shown.
void VideoPlayback::showDuePicture(int64_t elapsed) {
  while (pictures_.size() >= 2 && pictures_[1].dueMs <= elapsed) pictures_.pop_front();
  if (pictures_.empty() || pictures_.front().dueMs > elapsed) return;
  if (scaler_.scale(*pictures_.front().frame, screen_)) parts_.window.show(screen_);
  pictures_.pop_front();
}

bool VideoPlayback::finished(int64_t elapsed) {
  // The last picture keeps its full showing time before the video may end.
  if (!ended_ || !pictures_.empty() || elapsed < lastPictureEnd_) return false;
  if (!sound_) return true;
  // 96000 frames at 48000 a second end at 2000 ms, so the wait for an empty ring stops at 3000.
  const int64_t soundEndMs = soundFramesQueued_ * 1000 / format_.samplesPerSecond;
  return sound_->queuedFrames() == 0 || elapsed >= soundEndMs + kSoundDrainAllowanceMs;
}

int64_t VideoPlayback::nextWake(int64_t elapsed) const {
  const int64_t poll = elapsed + kPollMs;
  // At 100 ms, a picture due at 104 wakes the loop then, but one due at 140 only sets a wake at
  // 110, so the keys are still looked at.
  return pictures_.empty() ? poll : std::clamp(pictures_.front().dueMs, elapsed + 1, poll);
}

int64_t VideoPlayback::soundLeadMs() { return int64_t{sound_->queuedFrames()} * 1000 / format_.samplesPerSecond; }

}  // namespace vostrel
