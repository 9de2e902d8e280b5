#include "platform/display/display_window.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "platform/messages/message_queue.h"
#include "platform/messages/message_wait.h"

namespace vostrel::platform {

namespace {

std::atomic<bool> rgb555Presentation{false};

// Reading the ramp always works (SDL makes up an identity ramp where the
// driver has none); putting it back only works where ramps are supported.
bool windowTakesGammaRamp(SDL_Window* window) {
  GammaRamp red{};
  GammaRamp green{};
  GammaRamp blue{};
  return SDL_GetWindowGammaRamp(window, red.data(), green.data(), blue.data()) == 0 &&
         SDL_SetWindowGammaRamp(window, red.data(), green.data(), blue.data()) == 0;
}

ScreenArea windowedArea(int32_t width, int32_t height) {
  const ScreenPoint origin = desktopWorkAreaOrigin(0);
  return {std::max(0, origin.x), std::max(0, origin.y), width, height};
}

// Full screen asks for the whole display from the start. Only a window
// manager makes a window full screen later; without one the window would
// keep the picture's size while SDL lays the picture out for the display's,
// leaving the right and lower parts off the window and the pointer astray.
ScreenArea fullScreenArea(int32_t width, int32_t height) {
  const ScreenArea display = desktopBounds(0);
  if (display.width < 1 || display.height < 1) return {0, 0, width, height};
  return display;
}

}  // namespace

void setRgb555Presentation(bool rgb555) { rgb555Presentation.store(rgb555); }

DisplayWindow::~DisplayWindow() { close(); }

bool DisplayWindow::open(std::string_view title, int32_t width, int32_t height, bool windowed) {
  close();
  if (!video_.isRunning()) return false;
  const std::string caption(title);
  const ScreenArea area = windowed ? windowedArea(width, height) : fullScreenArea(width, height);
  const uint32_t flags = windowed ? SDL_WINDOW_HIDDEN : SDL_WINDOW_HIDDEN | SDL_WINDOW_FULLSCREEN_DESKTOP;
  preferPlainWindowSurfaces();
  window_ = SDL_CreateWindow(caption.c_str(), area.x, area.y, area.width, area.height, flags);
  if (window_ == nullptr) return false;
  hasGammaRamp_ = windowTakesGammaRamp(window_);
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  watchDesktopOf(window_);
  return true;
}

void DisplayWindow::close() {
  releasePresentation();
  forgetDesktopOf(window_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  window_ = nullptr;
  hasGammaRamp_ = false;
  largestWidth_ = 0;
  largestHeight_ = 0;
}

bool DisplayWindow::createPresentation(int32_t width, int32_t height) {
  releasePresentation();
  if (window_ == nullptr) return false;
  textureFormat_ = rgb555Presentation.load() ? SDL_PIXELFORMAT_RGB555 : SDL_PIXELFORMAT_RGB565;
  if (SDL_GetWindowSurface(window_) != nullptr) {
    picture_ = {.width = width,
                .height = height,
                .format = textureFormat_,
                .pixels = std::vector<uint16_t>(static_cast<size_t>(width) * static_cast<size_t>(height), 0),
                .colours = {},
                .colourFormat = 0};
    onSurface_ = true;
    textureWidth_ = width;
    textureHeight_ = height;
    wholeWindowDue_ = true;
    expectPictureSize(width, height);
    return true;
  }
  // A desktop that gives the window no surface of its own has it rendered.
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) return false;
  texture_ = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (texture_ == nullptr || SDL_RenderSetLogicalSize(renderer_, width, height) != 0) {
    releasePresentation();
    return false;
  }
  textureWidth_ = width;
  textureHeight_ = height;
  expectPictureSize(width, height);
  return true;
}

PicturePlace DisplayWindow::placeIn(int32_t windowWidth, int32_t windowHeight) const {
  const bool smaller = textureWidth_ < largestWidth_ || textureHeight_ < largestHeight_;
  return placePicture(windowWidth, windowHeight, textureWidth_, textureHeight_, smaller);
}

PicturePlace DisplayWindow::placeInWindow() const {
  int windowWidth = 0;
  int windowHeight = 0;
  if (window_ != nullptr) SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  return placeIn(windowWidth, windowHeight);
}

// A picture smaller than one this window has shown or been told of, such as
// a 1024 x 768 screen of the larger layout, stands at a whole multiple of its
// size, centred in black, as the program centres its 1024 x 768 screens in
// the larger layout; the largest picture fills the window as it can.
void DisplayWindow::expectPictureSize(int32_t width, int32_t height) {
  largestWidth_ = std::max(largestWidth_, width);
  largestHeight_ = std::max(largestHeight_, height);
  // The pointer is read where the picture will stand.
  if (onSurface_) notePicturePlace(window_, placeInWindow(), textureWidth_, textureHeight_);
  forgetSampledPointer();
  if (renderer_ == nullptr) return;
  int outputWidth = 0;
  int outputHeight = 0;
  const bool smaller = textureWidth_ < largestWidth_ || textureHeight_ < largestHeight_;
  const bool fits = SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) == 0 &&
                    outputWidth >= textureWidth_ && outputHeight >= textureHeight_;
  SDL_RenderSetIntegerScale(renderer_, smaller && fits ? SDL_TRUE : SDL_FALSE);
}

// The pointer's window pixel stands for another place in a picture laid out
// anew (a 1024 x 768 screen centred where a 1280 x 1024 one filled the
// window): the next sample takes it again even if it did not move.
void DisplayWindow::forgetSampledPointer() { pointerSampled_ = false; }

void DisplayWindow::releasePresentation() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
  if (onSurface_) notePicturePlace(nullptr, {}, 0, 0);
  onSurface_ = false;
  picture_ = {};
  shownOn_ = nullptr;
  textureWidth_ = 0;
  textureHeight_ = 0;
  textureFormat_ = 0;
  forgetSampledPointer();
}

PixelMasks DisplayWindow::pixelMasks() const {
  PixelMasks masks;
  int bitsPerPixel = 0;
  uint32_t alpha = 0;
  if ((texture_ == nullptr && !onSurface_) || SDL_PixelFormatEnumToMasks(textureFormat_, &bitsPerPixel, &masks.red, &masks.green,
                                                        &masks.blue, &alpha) != SDL_TRUE) {
    return {};
  }
  return masks;
}

bool DisplayWindow::show(const StagedFrame& staged) {
  if (staged.frameWidth != textureWidth_ || staged.frameHeight != textureHeight_) return false;
  const FrameRect& area = staged.area;
  if (onSurface_) {
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (shown == nullptr) return false;
    const PicturePlace place = placeIn(shown->w, shown->h);
    const bool moved = place.left != shownAt_.left || place.top != shownAt_.top || place.width != shownAt_.width ||
                       place.height != shownAt_.height;
    // The whole picture changed, as when the window is painted again: the
    // black around it is sent again too.
    const bool wholePicture = area.x == 0 && area.y == 0 && area.w == textureWidth_ && area.h == textureHeight_;
    const bool whole = wholeWindowDue_ || shown != shownOn_ || moved || wholePicture;
    if (!showOnWindowSurface(window_, *shown, picture_, place, staged, whole)) return false;
    if (moved) notePicturePlace(window_, place, textureWidth_, textureHeight_);
    shownOn_ = shown;
    shownAt_ = place;
    wholeWindowDue_ = false;
    noteDesktopRequestsMade();
    return true;
  }
  if (texture_ == nullptr) return false;
  if (area.w > 0 && area.h > 0) {
    const SDL_Rect changed{area.x, area.y, area.w, area.h};
    if (SDL_UpdateTexture(texture_, &changed, staged.pixels.data(), area.w * 2) != 0) return false;
  }
  if (SDL_RenderClear(renderer_) != 0 || SDL_RenderCopy(renderer_, texture_, nullptr, nullptr) != 0) return false;
  SDL_RenderPresent(renderer_);
  // What the picture asked of the display server may still wait to be sent.
  noteDesktopRequestsMade();
  return true;
}

bool DisplayWindow::present(const FrameView& frame, const FrameRect& changed) {
  if (frame.pixels == nullptr) return false;
  stageFrameChange(frame, changed, staged_);
  return show(staged_);
}

bool DisplayWindow::setGammaRamp(const GammaRamp& red, const GammaRamp& green, const GammaRamp& blue) {
  return window_ != nullptr && hasGammaRamp_ &&
         SDL_SetWindowGammaRamp(window_, red.data(), green.data(), blue.data()) == 0;
}

bool DisplayWindow::readPixels(std::vector<uint32_t>& pixels, int32_t& width, int32_t& height) {
  if (onSurface_) return readWindowSurface(window_, pixels, width, height);
  if (texture_ == nullptr || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width < 1 || height < 1) {
    return false;
  }
  // The last frame shown may be gone from the renderer, so it is drawn again
  // from the texture, which still holds it.
  if (SDL_RenderClear(renderer_) != 0 || SDL_RenderCopy(renderer_, texture_, nullptr, nullptr) != 0) return false;
  // SDL reads the picture's area of the window; where the window shows black
  // around it, that area is placed where it stands and the rest left black.
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  float scaleX = 1.0F;
  float scaleY = 1.0F;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  const int left = std::clamp(static_cast<int>(std::lround(static_cast<float>(viewport.x) * scaleX)), 0, width - 1);
  const int top = std::clamp(static_cast<int>(std::lround(static_cast<float>(viewport.y) * scaleY)), 0, height - 1);
  pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  uint32_t* const corner = pixels.data() + static_cast<size_t>(top) * static_cast<size_t>(width) + left;
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, corner, width * 4) == 0;
}

bool DisplayWindow::pointerPosition(ScreenPoint& position) const {
  if (!pointerKnown_.load()) return false;
  const uint64_t packed = pointer_.load();
  position = {static_cast<int32_t>(static_cast<uint32_t>(packed)), static_cast<int32_t>(packed >> 32)};
  return true;
}

bool DisplayWindow::samplePointer() {
  if (window_ == nullptr || SDL_GetMouseFocus() != window_) return false;
  ScreenPoint seen;
  SDL_GetMouseState(&seen.x, &seen.y);
  // Unchanged: a move made since then has not reached SDL yet and stands.
  if (pointerSampled_ && seen.x == sampledPointer_.x && seen.y == sampledPointer_.y) return false;
  sampledPointer_ = seen;
  pointerSampled_ = true;
  float x = static_cast<float>(seen.x);
  float y = static_cast<float>(seen.y);
  if (renderer_ != nullptr) SDL_RenderWindowToLogical(renderer_, seen.x, seen.y, &x, &y);
  if (onSurface_) {
    const ScreenPoint inPicture = windowToPicture(placeInWindow(), textureWidth_, textureHeight_, seen);
    x = static_cast<float>(inPicture.x);
    y = static_cast<float>(inPicture.y);
  }
  const ScreenPoint origin = clientOrigin();
  storePointer({origin.x + static_cast<int32_t>(x), origin.y + static_cast<int32_t>(y)});
  return true;
}

void DisplayWindow::movePointerTo(ScreenPoint position) {
  if (window_ == nullptr) return;
  const ScreenPoint origin = clientOrigin();
  const int32_t x = position.x - origin.x;
  const int32_t y = position.y - origin.y;
  int windowX = x;
  int windowY = y;
  if (renderer_ != nullptr) {
    SDL_RenderLogicalToWindow(renderer_, static_cast<float>(x), static_cast<float>(y), &windowX, &windowY);
  }
  if (onSurface_) {
    const ScreenPoint inWindow = pictureToWindow(placeInWindow(), textureWidth_, textureHeight_, {x, y});
    windowX = inWindow.x;
    windowY = inWindow.y;
  }
  SDL_WarpMouseInWindow(window_, windowX, windowY);
  storePointer(position);
}

void DisplayWindow::storePointer(ScreenPoint position) {
  pointer_.store(static_cast<uint64_t>(static_cast<uint32_t>(position.x)) |
                 static_cast<uint64_t>(static_cast<uint32_t>(position.y)) << 32);
  pointerKnown_.store(true);
}

void DisplayWindow::showSystemPointer(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

void DisplayWindow::minimise() {
  if (window_ != nullptr) SDL_MinimizeWindow(window_);
}

void DisplayWindow::setClientSize(int32_t width, int32_t height) {
  if (window_ != nullptr) SDL_SetWindowSize(window_, width, height);
  wholeWindowDue_ = true;
}

void DisplayWindow::moveClientTo(ScreenPoint origin) {
  if (window_ != nullptr) SDL_SetWindowPosition(window_, origin.x, origin.y);
}

ScreenPoint DisplayWindow::clientOrigin() const {
  ScreenPoint origin;
  if (window_ != nullptr) SDL_GetWindowPosition(window_, &origin.x, &origin.y);
  return origin;
}

int32_t DisplayWindow::displayIndex() const {
  return window_ != nullptr ? std::max(SDL_GetWindowDisplayIndex(window_), 0) : 0;
}

}  // namespace vostrel::platform
