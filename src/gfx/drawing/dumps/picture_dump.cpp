/*
 * Saves a rectangle of a picture, or the whole of it, as a bitmap file; the bytes are encoded
 * while the picture is locked and written to disk only after the unlock.
 */
#include <string>

#include "gfx/drawing/dumps/bmp_dump.h"
#include "gfx/system/graphics_system.h"
#include "platform/files/whole_file.h"

namespace vostrel {

namespace {

constexpr std::string_view kDefaultDumpFile = "fileDump.bmp";

}  // namespace

bool GraphicsSystem::qvgsDumpPicture(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h,
                                     std::string_view fileName) {
  const PixelView view = lockPixels(picture);
  if (view.pixels == nullptr) return false;
  // A negative x asks for the whole picture, and y, w and h are then ignored.
  const PixelRect area = x < 0 ? PixelRect{0, 0, view.width, view.height} : PixelRect{x, y, w, h};
  if (!viewHolds(view, area.x, area.y, area.w, area.h)) {
    qvgsUnlockPicture(picture);
    return fail(kGraphicsErrorBlitFailed, picture);
  }
  const std::vector<uint8_t> bytes = encodeBmpDump(view, area, rgb555 != 0);
  qvgsUnlockPicture(picture);
  return platform::writeWholeFile(fileName.empty() ? kDefaultDumpFile : fileName, bytes);
}

}  // namespace vostrel
