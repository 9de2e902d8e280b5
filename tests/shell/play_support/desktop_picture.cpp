// Xlib's names are macros that clash with ordinary words; they stay in here.
#include "desktop_picture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace vostrel::test {

namespace {

// Drops whatever a pixel value carries above its low 24 bits: 0xFF102030 becomes 0x102030.
constexpr uint32_t kRgbBits = 0xFFFFFFU;

struct DisplayClose {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

struct ImageRelease {
  void operator()(XImage* image) const { XDestroyImage(image); }
};

}  // namespace

bool readDesktop(DesktopPicture& desktop) {
  // Declared before the image, so that on every return the image is released first and the
  // connection closed last.
  const std::unique_ptr<Display, DisplayClose> display(XOpenDisplay(nullptr));
  if (display == nullptr) return false;
  const Window root = DefaultRootWindow(display.get());
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display.get(), root, &attributes) == 0) return false;
  const std::unique_ptr<XImage, ImageRelease> image(XGetImage(display.get(), root, 0, 0,
                                                              static_cast<unsigned>(attributes.width),
                                                              static_cast<unsigned>(attributes.height), AllPlanes,
                                                              ZPixmap));
  // The caller's picture is written only from here on, so a false answer leaves it as it was.
  if (image == nullptr) return false;
  desktop.width = attributes.width;
  desktop.height = attributes.height;
  desktop.pixels.resize(static_cast<size_t>(desktop.width) * static_cast<size_t>(desktop.height));
  for (int32_t y = 0; y < desktop.height; ++y) {
    for (int32_t x = 0; x < desktop.width; ++x) {
      // XGetPixel allows for the image's own byte order and bits per pixel, which copying its raw
      // rows would not. The index packs rows without padding: at width 1024, pixel (5, 2) goes to
      // 2053.
      desktop.pixels[static_cast<size_t>(y) * static_cast<size_t>(desktop.width) + static_cast<size_t>(x)] =
          static_cast<uint32_t>(XGetPixel(image.get(), x, y)) & kRgbBits;
    }
  }
  return true;
}

}  // namespace vostrel::test
