#pragma once

#include <cstdint>
#include <string_view>

#include "audio/video/video_result_codes.h"
#include "platform/display/frame_staging.h"

namespace vostrel {

// Plays the video file at a program path over the whole window (`window`,
// showing frames of `width` x `height`, the screen's size) with its sound
// through the mixer, and returns when it ends or Enter, Escape or Space
// stops it; meanwhile the program's own loop does not run. The file is
// recognised by its content, whatever its name. Returns kVideoPlayedToEnd,
// kVideoStoppedByKey (each call starts unstopped), or a negative code
// (video_result_codes.h) with nothing shown and nothing heard. The window
// keeps the video's last picture: the caller presents its screen again.
int32_t playVideoFile(std::string_view path, platform::FrameSink& window, int32_t width, int32_t height);

}  // namespace vostrel
