/*
 * Describes the desktop through SDL and names the display from the environment. Each SDL query
 * holds its own VideoSubsystem for the length of the call, and gives zeros or an empty list when
 * video is not running.
 */
#include "platform/display/display_desktop.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/display/video_subsystem.h"

namespace vostrel::platform {

namespace {

constexpr int32_t kPictureBitsPerPixel = 16;

// An unset variable becomes an empty string, so callers treat unset and empty alike.
std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

}  // namespace

// DISPLAY wins when both variables are set.
std::string namedDisplay() {
  if (const std::string x11 = environmentValue("DISPLAY"); !x11.empty()) return "display \"" + x11 + "\"";
  if (const std::string wayland = environmentValue("WAYLAND_DISPLAY"); !wayland.empty()) {
    return "Wayland display \"" + wayland + "\"";
  }
  return "no display (DISPLAY is not set)";
}

int32_t desktopBitsPerPixel() {
  const VideoSubsystem video;
  SDL_DisplayMode mode{};
  if (!video.isRunning() || SDL_GetDesktopDisplayMode(0, &mode) != 0) return 0;
  return static_cast<int32_t>(SDL_BITSPERPIXEL(mode.format));
}

ScreenPoint desktopWorkAreaOrigin(int32_t displayIndex) {
  const VideoSubsystem video;
  SDL_Rect area{};
  // A failure gives 0, 0, which a caller cannot tell from a work area that really starts there.
  if (!video.isRunning() || SDL_GetDisplayUsableBounds(displayIndex, &area) != 0) return {};
  return {area.x, area.y};
}

ScreenArea desktopBounds(int32_t displayIndex) {
  const VideoSubsystem video;
  SDL_Rect area{};
  if (!video.isRunning() || SDL_GetDisplayBounds(displayIndex, &area) != 0) return {};
  return {area.x, area.y, area.w, area.h};
}

std::vector<DisplayMode> listDisplayModes(int32_t displayIndex) {
  const VideoSubsystem video;
  std::vector<DisplayMode> modes;
  if (!video.isRunning()) return modes;
  const int count = SDL_GetNumDisplayModes(displayIndex);
  // SDL reports failure as a negative count, which skips the loop.
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode{};
    // An unreadable mode is left out. Modes that differ only in refresh rate or depth come out as
    // equal entries.
    if (SDL_GetDisplayMode(displayIndex, i, &mode) == 0) modes.push_back({mode.w, mode.h, kPictureBitsPerPixel});
  }
  return modes;
}

}  // namespace vostrel::platform
