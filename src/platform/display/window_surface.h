#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/display_desktop.h"
#include "platform/display/frame_staging.h"

struct SDL_Window;
struct SDL_Surface;

namespace vostrel::platform {

// The window shows its picture through its own surface and sends the display
// server only the rectangle that changed, scaled as the window shows it. A
// renderer would draw and send the whole window for every change, however
// small: a turning hex cursor would cost the whole screen four times a second.

// Has the window's surface kept in the display server's memory, not in a
// renderer's texture, which SDL would otherwise choose on X11.
void preferPlainWindowSurfaces();

// Where the picture stands in the window, in window pixels.
struct PicturePlace {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// A picture of width x height in a window: at a whole multiple of its size
// when `wholeMultiple` and it fits, else scaled to fill the window with its
// shape kept; centred in black either way.
PicturePlace placePicture(int32_t windowWidth, int32_t windowHeight, int32_t width, int32_t height, bool wholeMultiple);
// A window pixel's place in the picture (outside it when the pixel is), and back.
ScreenPoint windowToPicture(const PicturePlace& place, int32_t width, int32_t height, ScreenPoint window);
ScreenPoint pictureToWindow(const PicturePlace& place, int32_t width, int32_t height, ScreenPoint picture);

// The window whose picture stands at `place` (scaled or centred): the
// pointer's window pixels in that window's events are turned into picture
// pixels from now on. A null window forgets it. Main thread only.
void notePicturePlace(SDL_Window* window, const PicturePlace& place, int32_t width, int32_t height);
// The picture pixel under a window pixel of the window with that id; the
// window pixel itself for another window.
ScreenPoint windowPointInPicture(uint32_t windowId, ScreenPoint point);

// A picture of 16-bit pixels, all of it, and how it is shown.
struct WindowPicture {
  int32_t width = 0;
  int32_t height = 0;
  uint32_t format = 0;  // SDL's pixel format of its pixels
  std::vector<uint16_t> pixels;
  // The window surface's pixel for each picture pixel value, made for the
  // surface's format `colourFormat`.
  std::vector<uint32_t> colours;
  uint32_t colourFormat = 0;
};

// Takes the staged rows into the picture and shows them in the window's
// surface `shown` at `place`; with `whole`, the whole window is drawn and
// sent again, the picture and the black around it, else only the changed
// rectangle. Every window pixel takes the picture pixel it stands on, so a
// rectangle shown alone matches the whole picture shown.
bool showOnWindowSurface(SDL_Window* window, SDL_Surface& shown, WindowPicture& picture, const PicturePlace& place,
                         const StagedFrame& staged, bool whole);

// The window's surface as shown: 0xAARRGGBB pixels row by row.
bool readWindowSurface(SDL_Window* window, std::vector<uint32_t>& pixels, int32_t& width, int32_t& height);

}  // namespace vostrel::platform
