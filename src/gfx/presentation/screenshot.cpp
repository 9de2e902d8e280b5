#include <string>

#include "gfx/drawing/dumps/bmp_dump.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

bool GraphicsSystem::qvgsSaveScreenshot(int32_t x, int32_t y, int32_t w, int32_t h, std::string_view fileName) {
  const std::string name = fileName.empty() ? firstFreeDumpName("Screen") : std::string(fileName);
  if (name.empty()) return false;
  // The dump takes picture 0 whole, the screen, when x < 0.
  const std::lock_guard lock(displayMutex);
  return qvgsDumpPicture(kBackBufferPicture, x, y, w, h, name);
}

}  // namespace vostrel
