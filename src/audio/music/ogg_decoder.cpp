#include "audio/music/ogg_decoder.h"

#include <vorbis/vorbisfile.h>

#include <climits>
#include <cstdio>

#include "platform/files/host_path.h"

namespace vostrel {

namespace {

constexpr long kLowestRate = 8000;
constexpr long kHighestRate = 192000;

bool isPlayable(const vorbis_info* info) {
  return info != nullptr && (info->channels == 1 || info->channels == 2) && info->rate >= kLowestRate &&
         info->rate <= kHighestRate;
}

}  // namespace

struct OggDecoder::File {
  OggVorbis_File vorbis{};
  bool open = false;
  ~File() {
    if (open) ov_clear(&vorbis);
  }
};

OggDecoder::OggDecoder(std::unique_ptr<File> file, const PcmFormat& format)
    : file_(std::move(file)), format_(format) {}

OggDecoder::~OggDecoder() = default;

std::unique_ptr<OggDecoder> OggDecoder::open(const std::string& programPath) {
  const std::string hostPath = platform::toHostPath(programPath);
  if (hostPath.empty()) return nullptr;
  std::FILE* stdioFile = std::fopen(hostPath.c_str(), "rb");
  if (stdioFile == nullptr) return nullptr;
  auto file = std::make_unique<File>();
  // A refused file stays ours to close; an accepted one the decoder closes.
  if (ov_open_callbacks(stdioFile, &file->vorbis, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
    std::fclose(stdioFile);
    return nullptr;
  }
  file->open = true;
  const vorbis_info* info = ov_info(&file->vorbis, -1);
  if (!isPlayable(info)) return nullptr;
  const PcmFormat format{static_cast<int>(info->rate), info->channels, 16};
  return std::unique_ptr<OggDecoder>(new OggDecoder(std::move(file), format));
}

std::size_t OggDecoder::read(uint8_t* out, std::size_t size) {
  if (ended_) return 0;
  const std::size_t got = decode(out, size);
  // The decoder may find its feet again after an error; the file ends there all the same.
  ended_ = got == 0;
  return got;
}

std::size_t OggDecoder::decode(uint8_t* out, std::size_t size) {
  if (size > static_cast<std::size_t>(INT_MAX)) size = INT_MAX;
  for (;;) {
    int link = 0;
    const long got = ov_read(&file_->vorbis, reinterpret_cast<char*>(out), static_cast<int>(size), 0, 2, 1, &link);
    // A hole is a gap in the data: decoding goes on after it.
    if (got == OV_HOLE) continue;
    if (got <= 0) return 0;
    // A chained link of another layout would be heard as noise at the wrong speed.
    const vorbis_info* info = ov_info(&file_->vorbis, link);
    if (info == nullptr || info->channels != format_.channels || info->rate != format_.samplesPerSecond) return 0;
    return static_cast<std::size_t>(got);
  }
}

}  // namespace vostrel
