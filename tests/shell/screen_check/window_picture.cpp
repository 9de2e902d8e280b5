/*
 * Encodes the front buffer to PNG in memory before it touches the disk, so an empty encoding
 * returns early and creates no folder or file.
 */
#include "shell/screen_check/window_picture.h"

#include <cstdint>
#include <system_error>
#include <vector>

#include "platform/files/whole_file.h"
#include "shell/play_support/demo_play_support.h"
#include "shell/screen_check/png_picture.h"

namespace vostrel::test {

std::string writeWindowPicture(const std::filesystem::path& file) {
  const std::vector<uint8_t> png =
      lookAtPicture(kFrontBuffer, [](const PictureSurface& picture) { return encodePng(picture); });
  if (png.empty()) return "the display could not be pictured";
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // An already existing folder leaves the error clear, so repeated pictures can share one.
  if (error || !platform::writeWholeHostFile(file.string(), png)) return "cannot write " + file.string();
  return "";
}

}  // namespace vostrel::test
