#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "audio/video/av_handles.h"
#include "audio/video/frame_timeline.h"
#include "audio/video/screen_scaler.h"
#include "audio/video/sound_resampler.h"
#include "audio/video/stream_decoder.h"
#include "audio/video/video_demuxer.h"
#include "audio/video/video_sound.h"
#include "platform/display/frame_staging.h"

namespace vostrel {

// What a playback runs on: an opened file and its decoders, and the window.
struct PlaybackParts {
  VideoDemuxer& demuxer;
  StreamDecoder& picture;
  // Null: the video plays silent.
  StreamDecoder* sound;
  platform::FrameSink& window;
  int32_t width;
  int32_t height;
};

// Plays an opened video on the video clock: reads a little ahead of the
// clock, shows each picture when it is due (skipping one that is late while
// the next is due too), feeds the sound to the mixer, and watches the keys.
class VideoPlayback {
public:
  explicit VideoPlayback(const PlaybackParts& parts);

  // kVideoPlayedToEnd once the last picture has had its time and the sound
  // has been heard; kVideoStoppedByKey at once after a stop key.
  int32_t run();

private:
  struct QueuedPicture {
    av::FrameHandle frame;
    int64_t dueMs = 0;
  };

  bool wantsMore();
  void readNext();
  void takePicture(const AVFrame& picture);
  void takeSound(const AVFrame* block);
  void showDuePicture(int64_t elapsed);
  bool finished(int64_t elapsed);
  int64_t nextWake(int64_t elapsed) const;
  int64_t soundLeadMs();

  PlaybackParts parts_;
  FrameTimeline timeline_;
  ScreenScaler scaler_;
  platform::StagedFrame screen_;
  std::deque<QueuedPicture> pictures_;
  AudioDeviceFormat format_;
  std::optional<VideoSound> sound_;
  std::optional<SoundResampler> resampler_;
  av::PacketHandle packet_;
  bool ended_ = false;
  int64_t lastPictureEnd_ = 0;
  int64_t soundFramesQueued_ = 0;
};

}  // namespace vostrel
