/*
 * Draws each intro video in memory and writes it to its file, stopping at the first failure.
 */
#include "kit/video/intro_videos.h"

#include <algorithm>

#include "kit/video/program_stream_writer.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"

namespace vostrel::kit {

bool isIntroVideoFile(std::string_view path) {
  return std::find(kIntroVideoFiles.begin(), kIntroVideoFiles.end(), path) != kIntroVideoFiles.end();
}

std::vector<uint8_t> encodeIntroVideo(size_t index) {
  // The index doubles as the variant, so the three files differ in colour and chord.
  return encodeProgramStream(
      {.seconds = kIntroVideoSeconds, .picture = true, .sound = true, .variant = static_cast<int32_t>(index)});
}

std::string writeIntroVideos(const std::filesystem::path& folder, std::vector<std::string>& written) {
  for (size_t index = 0; index < kIntroVideoFiles.size(); ++index) {
    const std::string_view name = kIntroVideoFiles[index];
    const std::filesystem::path file = folder / name;
    const std::vector<uint8_t> bytes = encodeIntroVideo(index);
    // An empty result means failure, and returning here keeps an empty file from being written.
    // Names already in the list stay there, as those files are done.
    if (bytes.empty()) return "cannot encode " + file.string() + ": the video libraries refused";
    if (!platform::writeWholeHostFile(file.string(), bytes)) {
      return "cannot write " + file.string() + ": " + platform::systemErrorText(platform::lastSystemError());
    }
    // Added only after the write succeeded.
    written.emplace_back(name);
  }
  return {};
}

}  // namespace vostrel::kit
