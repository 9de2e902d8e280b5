/*
 * Works out where a picture stands in its window, maps points between the two, and draws changes
 * on the window's surface. A change goes first into the whole picture in memory; its rectangle is
 * then mapped to window pixels, which are drawn through a colour table and sent. Drawing and
 * mapping share one rounding rule, so a partial update covers the same pixels as a full one. The
 * place noted last is kept apart from this, for turning event positions into picture pixels.
 */
#include "platform/display/window_surface.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace vostrel::platform {

void preferPlainWindowSurfaces() { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); }

PicturePlace placePicture(int32_t windowWidth, int32_t windowHeight, int32_t width, int32_t height,
                          bool wholeMultiple) {
  if (width < 1 || height < 1 || windowWidth < 1 || windowHeight < 1) return {};
  int32_t shownWidth = 0;
  int32_t shownHeight = 0;
  // A 640 x 480 picture in a 1920 x 1080 window: min(3, 2) = 2, so it is shown at 1280 x 960, with
  // left 320 and top 60.
  if (wholeMultiple && windowWidth >= width && windowHeight >= height) {
    const int32_t times = std::min(windowWidth / width, windowHeight / height);
    shownWidth = times * width;
    shownHeight = times * height;
  } else if (int64_t{windowWidth} * height <= int64_t{windowHeight} * width) {
    shownWidth = windowWidth;
    shownHeight = static_cast<int32_t>(int64_t{windowWidth} * height / width);
  } else {
    shownHeight = windowHeight;
    shownWidth = static_cast<int32_t>(int64_t{windowHeight} * width / height);
  }
  return {(windowWidth - shownWidth) / 2, (windowHeight - shownHeight) / 2, shownWidth, shownHeight};
}

namespace {

// The picture column (or row) a window pixel `offset` from the picture's
// edge stands on.
int32_t pictureIndexOf(int32_t offset, int32_t pictureSize, int32_t shownSize) {
  return static_cast<int32_t>(int64_t{offset} * pictureSize / shownSize);
}

// The first window pixel, from the picture's edge, that stands on picture
// column (or row) `index` or a later one.
int32_t firstShownOf(int32_t index, int32_t pictureSize, int32_t shownSize) {
  // Rounds up where pictureIndexOf rounds down: 3 picture columns on 8 window pixels begin at 0, 3
  // and 6, and pixels 3 to 5 map back to column 1.
  return static_cast<int32_t>((int64_t{index} * shownSize + pictureSize - 1) / pictureSize);
}

}  // namespace

ScreenPoint windowToPicture(const PicturePlace& place, int32_t width, int32_t height, ScreenPoint window) {
  // Placing a picture in a tiny window can round one side to 0, which would be a divisor below.
  if (place.width < 1 || place.height < 1) return window;
  const auto along = [](int32_t offset, int32_t size, int32_t shown) {
    // Division truncates towards zero, which would fold pixels just outside the near edge onto
    // column 0. Mirroring avoids that: with 640 columns on 1280 pixels, offset -1 gives -1 and
    // offset -3 gives -2.
    return offset >= 0 ? pictureIndexOf(offset, size, shown) : -1 - pictureIndexOf(-1 - offset, size, shown);
  };
  return {along(window.x - place.left, width, place.width), along(window.y - place.top, height, place.height)};
}

ScreenPoint pictureToWindow(const PicturePlace& place, int32_t width, int32_t height, ScreenPoint picture) {
  if (width < 1 || height < 1) return picture;
  return {place.left + firstShownOf(picture.x, width, place.width),
          place.top + firstShownOf(picture.y, height, place.height)};
}

namespace {

// Id 0 means that no window is noted. There is one record, so noting another window drops the one
// before.
struct NotedPlace {
  uint32_t windowId = 0;
  PicturePlace place;
  int32_t width = 0;
  int32_t height = 0;
};

NotedPlace& notedPlace() {
  static NotedPlace noted;
  return noted;
}

}  // namespace

void notePicturePlace(SDL_Window* window, const PicturePlace& place, int32_t width, int32_t height) {
  notedPlace() = {window != nullptr ? SDL_GetWindowID(window) : 0, place, width, height};
}

ScreenPoint windowPointInPicture(uint32_t windowId, ScreenPoint point) {
  const NotedPlace& noted = notedPlace();
  // Without the first test, a caller passing id 0 would match a forgotten window.
  if (noted.windowId == 0 || noted.windowId != windowId) return point;
  return windowToPicture(noted.place, noted.width, noted.height, point);
}

namespace {

// The area was clipped to the staged frame, not to the picture, so both must have the same size
// and picture.pixels must already hold width x height values.
void takeStagedRows(WindowPicture& picture, const StagedFrame& staged) {
  const FrameRect& area = staged.area;
  for (int32_t row = 0; row < area.h; ++row) {
    std::memcpy(&picture.pixels[static_cast<size_t>(area.y + row) * static_cast<size_t>(picture.width) +
                                static_cast<size_t>(area.x)],
                &staged.pixels[static_cast<size_t>(row) * static_cast<size_t>(area.w)],
                static_cast<size_t>(area.w) * sizeof(uint16_t));
  }
}

void prepareColours(WindowPicture& picture, const SDL_PixelFormat& shown) {
  // Only the surface's format is compared, so code that changes picture.format must also empty the
  // colours to get a new table.
  if (picture.colourFormat == shown.format && !picture.colours.empty()) return;
  SDL_PixelFormat* source = SDL_AllocFormat(picture.format);
  if (source == nullptr) {
    picture.colours.clear();
    return;
  }
  picture.colours.resize(0x10000);
  for (uint32_t value = 0; value < 0x10000; ++value) {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    SDL_GetRGB(value, source, &red, &green, &blue);
    picture.colours[value] = SDL_MapRGB(&shown, red, green, blue);
  }
  SDL_FreeFormat(source);
  picture.colourFormat = shown.format;
}

// Draws the window pixels [x0, x1) x [y0, y1) of the surface from the picture.
void drawScaled(SDL_Surface& shown, const WindowPicture& picture, const PicturePlace& place, SDL_Rect area) {
  const int bytes = shown.format->BytesPerPixel;
  // Columns map alike on each row, so the division is done once per column. The area must lie
  // inside both the place and the surface, as the indexes are not checked here.
  std::vector<int32_t> columns(static_cast<size_t>(area.w));
  for (int32_t x = 0; x < area.w; ++x) {
    columns[static_cast<size_t>(x)] = pictureIndexOf(area.x + x - place.left, picture.width, place.width);
  }
  for (int32_t y = area.y; y < area.y + area.h; ++y) {
    const uint16_t* source =
        &picture.pixels[static_cast<size_t>(pictureIndexOf(y - place.top, picture.height, place.height)) *
                        static_cast<size_t>(picture.width)];
    uint8_t* target = static_cast<uint8_t*>(shown.pixels) + static_cast<ptrdiff_t>(y) * shown.pitch +
                      static_cast<ptrdiff_t>(area.x) * bytes;
    for (int32_t x = 0; x < area.w; ++x) {
      const uint32_t colour = picture.colours[source[columns[static_cast<size_t>(x)]]];
      std::memcpy(target + static_cast<ptrdiff_t>(x) * bytes, &colour, static_cast<size_t>(bytes));
    }
  }
}

}  // namespace

bool showOnWindowSurface(SDL_Window* window, SDL_Surface& shown, WindowPicture& picture, const PicturePlace& place,
                         const StagedFrame& staged, bool whole) {
  const FrameRect& area = staged.area;
  const bool changed = area.w > 0 && area.h > 0;
  // Taken before the tests that can fail, so that a later whole draw includes this change even if
  // this call returns false.
  if (changed) takeStagedRows(picture, staged);
  // Pixels of 2 or 4 bytes, written whole from the table's low bytes (the host is little-endian).
  if (shown.format->BytesPerPixel != 2 && shown.format->BytesPerPixel != 4) return false;
  prepareColours(picture, *shown.format);
  if (picture.colours.empty()) return false;
  const SDL_Rect placed{place.left, place.top, place.width, place.height};
  const SDL_Rect surface{0, 0, shown.w, shown.h};
  SDL_Rect inWindow{};
  if (SDL_IntersectRect(&placed, &surface, &inWindow) != SDL_TRUE) inWindow = {};
  if (SDL_MUSTLOCK(&shown) && SDL_LockSurface(&shown) != 0) return false;
  SDL_Rect drawn{};
  if (whole) {
    SDL_FillRect(&shown, nullptr, SDL_MapRGB(shown.format, 0, 0, 0));
    drawn = inWindow;
  } else if (changed) {
    // Each far edge is the first window pixel of the column or row after the change, so
    // neighbouring changes meet without gap or overlap. With 640 columns on 1600 pixels and left
    // 0, changed column 1 gives left 3 and right 5: pixels 3 and 4.
    const int32_t left = place.left + firstShownOf(area.x, picture.width, place.width);
    const int32_t top = place.top + firstShownOf(area.y, picture.height, place.height);
    const int32_t right = place.left + firstShownOf(area.x + area.w, picture.width, place.width);
    const int32_t bottom = place.top + firstShownOf(area.y + area.h, picture.height, place.height);
    const SDL_Rect wanted{left, top, right - left, bottom - top};
    if (SDL_IntersectRect(&wanted, &inWindow, &drawn) != SDL_TRUE) drawn = {};
  }
  if (drawn.w > 0 && drawn.h > 0) drawScaled(shown, picture, place, drawn);
  if (SDL_MUSTLOCK(&shown)) SDL_UnlockSurface(&shown);
  if (whole) return SDL_UpdateWindowSurface(window) == 0;
  // Nothing to draw counts as success. In a shrunk picture a change can fall between window
  // pixels: for column 1 of 8 shown on 3, both edges come out as 1.
  return drawn.w <= 0 || drawn.h <= 0 || SDL_UpdateWindowSurfaceRects(window, &drawn, 1) == 0;
}

bool readWindowSurface(SDL_Window* window, std::vector<uint32_t>& pixels, int32_t& width, int32_t& height) {
  SDL_Surface* shown = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  // Failing here leaves the outputs untouched; a failed conversion below leaves them already
  // resized.
  if (shown == nullptr || shown->w < 1 || shown->h < 1) return false;
  width = shown->w;
  height = shown->h;
  pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  return SDL_ConvertPixels(width, height, shown->format->format, shown->pixels, shown->pitch, SDL_PIXELFORMAT_ARGB8888,
                           pixels.data(), width * 4) == 0;
}

}  // namespace vostrel::platform
