#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/display/display_desktop.h"
#include "platform/display/frame_staging.h"
#include "platform/display/video_subsystem.h"
#include "platform/display/window_surface.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace vostrel::platform {

// The channel masks of the 16-bit pixels a presentation takes.
struct PixelMasks {
  uint32_t red = 0;
  uint32_t green = 0;
  uint32_t blue = 0;
};

// One channel's 256 output levels.
using GammaRamp = std::array<uint16_t, 256>;

// Presentations made from now on take 5-5-5 pixels instead of 5-6-5. The
// display always runs at 5-6-5; this keeps the 5-5-5 paths testable.
void setRgb555Presentation(bool rgb555);

// The program's one window and the presentation that shows its pictures.
// Full screen is the desktop's full screen showing the picture scaled; a
// window has a caption and a minimise box and a client area of the picture's
// size. Pictures are drawn in memory and shown through the window's own
// surface, which sends the display only what changed; where the desktop
// gives the window no surface, through a streaming texture that SDL renders
// whole. Every call here belongs on the main thread.
class DisplayWindow : public FrameSink {
public:
  DisplayWindow() = default;
  ~DisplayWindow() override;
  DisplayWindow(const DisplayWindow&) = delete;
  DisplayWindow& operator=(const DisplayWindow&) = delete;

  // A windowed client area starts at the top left of the work area.
  bool open(std::string_view title, int32_t width, int32_t height, bool windowed);
  bool isOpen() const { return window_ != nullptr; }

  // The presentation of pictures of width x height, scaled to fill the
  // window with their shape kept; one smaller than a picture presented
  // before stands centred at a whole multiple of its size.
  bool createPresentation(int32_t width, int32_t height);
  // Counts a picture of that size as shown before: the program's chosen
  // layout, when it starts on a smaller screen.
  void expectPictureSize(int32_t width, int32_t height);
  void releasePresentation();
  PixelMasks pixelMasks() const;

  // Shows the staged rows: only their rectangle is sent again (the whole
  // window after a new picture or size). False without a presentation of
  // the staged frame's size.
  bool show(const StagedFrame& staged) override;
  // Stages the `changed` part of the frame, clipped to it, and shows it.
  bool present(const FrameView& frame, const FrameRect& changed);

  // Whether the desktop lets the window set a gamma ramp; X11 may, Wayland and
  // the dummy driver do not.
  bool hasGammaRamp() const { return hasGammaRamp_; }
  bool setGammaRamp(const GammaRamp& red, const GammaRamp& green, const GammaRamp& blue);

  // The picture as the window shows it, read back from the renderer or the
  // window's surface: 0xAARRGGBB pixels row by row, the window's size in
  // output pixels.
  bool readPixels(std::vector<uint32_t>& pixels, int32_t& width, int32_t& height);

  // The pointer in screen coordinates: the client origin plus its place in
  // the picture. Any thread may ask; false until the pointer has been seen
  // over the window or moved by movePointerTo.
  bool pointerPosition(ScreenPoint& position) const;
  // Main thread, after events were pumped: takes the pointer's place over the
  // window when it moved since the last look; true when it did.
  bool samplePointer();
  // Main thread: puts the pointer at a screen position.
  void movePointerTo(ScreenPoint position);
  // The desktop's own pointer over the window.
  void showSystemPointer(bool shown);

  void minimise();
  void setClientSize(int32_t width, int32_t height);
  void moveClientTo(ScreenPoint origin);
  ScreenPoint clientOrigin() const;
  int32_t displayIndex() const;

private:
  void close();
  void storePointer(ScreenPoint position);
  void forgetSampledPointer();
  // Where the picture stands in a window of that size.
  PicturePlace placeIn(int32_t windowWidth, int32_t windowHeight) const;
  PicturePlace placeInWindow() const;

  VideoSubsystem video_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  // The picture shown through the window's own surface: the surface and
  // the place it was last shown at, and whether the whole window must be
  // sent again (a new picture, a new size).
  bool onSurface_ = false;
  WindowPicture picture_;
  SDL_Surface* shownOn_ = nullptr;
  PicturePlace shownAt_;
  bool wholeWindowDue_ = true;
  int32_t textureWidth_ = 0;
  int32_t textureHeight_ = 0;
  uint32_t textureFormat_ = 0;
  StagedFrame staged_;
  bool hasGammaRamp_ = false;
  // The largest picture presented since the window opened: a smaller one is
  // shown centred at its own size.
  int32_t largestWidth_ = 0;
  int32_t largestHeight_ = 0;
  // The pointer's screen position, x in the low half, and whether it is known.
  std::atomic<uint64_t> pointer_{0};
  std::atomic<bool> pointerKnown_{false};
  // Where SDL last reported the pointer, in window pixels.
  ScreenPoint sampledPointer_;
  bool pointerSampled_ = false;
};

}  // namespace vostrel::platform
