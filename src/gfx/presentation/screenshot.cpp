#include <cstdio>
#include <string>

#include "gfx/system/graphics_system.h"
#include "platform/file.h"

namespace vostrel {

namespace {

constexpr int32_t kLastScreenshotNumber = 99;

// The first "Screen%02d.bmp" that cannot be opened; empty when all can.
std::string freeScreenshotName() {
  for (int32_t number = 1; number <= kLastScreenshotNumber; ++number) {
    std::array<char, 16> name{};
    std::snprintf(name.data(), name.size(), "Screen%02d.bmp", number);
    platform::File existing;
    if (!existing.open(name.data(), platform::FileMode::Read)) return name.data();
  }
  return {};
}

}  // namespace

bool GraphicsSystem::qvgsSaveScreenshot(int32_t x, int32_t y, int32_t w, int32_t h, std::string_view fileName) {
  const std::string name = fileName.empty() ? freeScreenshotName() : std::string(fileName);
  if (name.empty()) return false;
  // The dump takes picture 0 whole, the screen, when x < 0.
  const std::lock_guard lock(displayMutex);
  return qvgsDumpPicture(kBackBufferPicture, x, y, w, h, name);
}

}  // namespace vostrel
