#include "audio/video/video_demuxer.h"

#include <cstdio>

#include "audio/video/video_result_codes.h"

namespace vostrel {

namespace {

constexpr int kIoBufferSize = 32 * 1024;
// The one container the game's videos come in (an MPEG program stream, as the
// kit writes them), read from the file alone: no list, playlist or reference
// format that names other files or addresses is even tried.
constexpr const char* kVideoFormatWhitelist = "mpeg";
constexpr const char* kVideoProtocolWhitelist = "file";

int readBytes(void* opaque, uint8_t* buffer, int size) {
  auto& file = *static_cast<platform::File*>(opaque);
  if (size <= 0) return 0;
  const size_t got = file.read(buffer, static_cast<size_t>(size));
  return got == 0 ? AVERROR_EOF : static_cast<int>(got);
}

int64_t seekBytes(void* opaque, int64_t offset, int whence) {
  auto& file = *static_cast<platform::File*>(opaque);
  whence &= ~AVSEEK_FORCE;
  if (whence == AVSEEK_SIZE) return file.size();
  platform::SeekOrigin origin = platform::SeekOrigin::Begin;
  if (whence == SEEK_CUR) {
    origin = platform::SeekOrigin::Current;
  } else if (whence == SEEK_END) {
    origin = platform::SeekOrigin::End;
  } else if (whence != SEEK_SET) {
    return AVERROR(EINVAL);
  }
  if (!file.seek(offset, origin)) return AVERROR(EINVAL);
  return file.tell();
}

// A playlist or reference format would open the files and addresses it
// names; a video plays from its own bytes alone.
int refuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

bool pictureFits(const AVCodecParameters& parameters) {
  return parameters.width > 0 && parameters.height > 0 &&
         int64_t{parameters.width} * parameters.height <= kMaxVideoPixels;
}

}  // namespace

VideoDemuxer::~VideoDemuxer() { avformat_close_input(&format_); }

int32_t VideoDemuxer::open(std::string_view programPath) {
  if (!file_.open(programPath, platform::FileMode::Read)) return kVideoFileMissing;
  // The libraries' diagnostics are for no one: a failure is its code.
  av_log_set_level(AV_LOG_QUIET);
  auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
  if (buffer == nullptr) return kVideoFailed;
  io_.reset(avio_alloc_context(buffer, kIoBufferSize, 0, &file_, readBytes, nullptr, seekBytes));
  if (!io_) {
    av_free(buffer);
    return kVideoFailed;
  }
  format_ = avformat_alloc_context();
  if (format_ == nullptr) return kVideoFailed;
  format_->pb = io_.get();
  format_->flags |= AVFMT_FLAG_CUSTOM_IO;
  format_->io_open = refuseNestedOpen;
  AVDictionary* options = nullptr;
  av_dict_set(&options, "format_whitelist", kVideoFormatWhitelist, 0);
  av_dict_set(&options, "protocol_whitelist", kVideoProtocolWhitelist, 0);
  // Without a name the format is told by the bytes alone; a failed open frees the context.
  const int opened = avformat_open_input(&format_, "", nullptr, &options);
  av_dict_free(&options);
  if (opened < 0) return kVideoUnsupported;
  if (avformat_find_stream_info(format_, nullptr) < 0) return kVideoUnsupported;

  const int pictureIndex = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (pictureIndex < 0) return kVideoNoPicture;
  picture_ = format_->streams[pictureIndex];
  if (!pictureFits(*picture_->codecpar)) return kVideoUnsupported;
  const int soundIndex = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, pictureIndex, nullptr, 0);
  if (soundIndex >= 0) sound_ = format_->streams[soundIndex];
  return 0;
}

bool VideoDemuxer::read(AVPacket& packet) {
  if (format_ == nullptr || picture_ == nullptr) return false;
  for (;;) {
    if (av_read_frame(format_, &packet) < 0) return false;
    if (packet.stream_index == picture_->index || (sound_ != nullptr && packet.stream_index == sound_->index)) {
      return true;
    }
    av_packet_unref(&packet);
  }
}

}  // namespace vostrel
