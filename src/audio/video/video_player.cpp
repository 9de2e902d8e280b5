#include "audio/video/video_player.h"

#include <algorithm>

#include "audio/audio_output.h"
#include "audio/video/stream_decoder.h"
#include "audio/video/video_demuxer.h"
#include "audio/video/video_playback.h"

namespace vostrel {

namespace {

// Characters, not bytes: the continuation bytes of UTF-8 are not counted.
size_t characterCount(std::string_view text) {
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<uint8_t>(c) & 0xC0) != 0x80; }));
}

bool usableScreen(int32_t width, int32_t height) {
  return width > 0 && height > 0 && int64_t{width} * height <= kMaxVideoPixels;
}

}  // namespace

int32_t playVideoFile(std::string_view path, platform::FrameSink& window, int32_t width, int32_t height) {
  if (!usableScreen(width, height)) return kVideoFailed;
  if (characterCount(path) > kMaxVideoPathCharacters) return kVideoPathTooLong;
  VideoDemuxer demuxer;
  if (const int32_t opened = demuxer.open(path); opened != 0) return opened;
  StreamDecoder picture;
  if (!picture.open(*demuxer.pictureStream())) return kVideoUnsupported;
  // Without a sound device, or a sound it can decode, the video plays silent.
  StreamDecoder sound;
  const bool heard = demuxer.soundStream() != nullptr && sound.open(*demuxer.soundStream()) && audioOutput().open();
  VideoPlayback playback({demuxer, picture, heard ? &sound : nullptr, window, width, height});
  return playback.run();
}

}  // namespace vostrel
