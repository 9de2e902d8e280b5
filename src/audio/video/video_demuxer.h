#pragma once

#include <cstdint>
#include <string_view>

#include "audio/video/av_handles.h"
#include "platform/files/file.h"

namespace vostrel {

// The largest picture a video may have, in pixels: a file claiming more is
// refused before its decoder allocates anything.
inline constexpr int64_t kMaxVideoPixels = int64_t{2048} * 2048;

// A video file opened by its content (never by its name's extension) through
// the program's own file layer: libav sees only the bytes and may open no
// other file or address that the stream names.
class VideoDemuxer {
public:
  VideoDemuxer() = default;
  ~VideoDemuxer();
  VideoDemuxer(const VideoDemuxer&) = delete;
  VideoDemuxer& operator=(const VideoDemuxer&) = delete;

  // 0, or the negative code of why the file does not play (video_result_codes.h).
  int32_t open(std::string_view programPath);

  // After a successful open: the picture stream, never null, and the sound
  // stream that goes with it, null when there is none.
  const AVStream* pictureStream() const { return picture_; }
  const AVStream* soundStream() const { return sound_; }

  // The next packet of the picture or the sound stream (others are skipped);
  // false at the end of the file or when it cannot be read further.
  bool read(AVPacket& packet);

private:
  platform::File file_;
  av::IoContextHandle io_;
  AVFormatContext* format_ = nullptr;
  const AVStream* picture_ = nullptr;
  const AVStream* sound_ = nullptr;
};

}  // namespace vostrel
