/*
 * Converts one decoded picture at a time to 5-6-5 pixels at the screen's size, without keeping its
 * aspect ratio. Sizes and format are checked before libswscale sees them, and the result is
 * written straight into the staged frame's own pixels.
 */
#include "audio/video/screen_scaler.h"

#include "audio/video/video_demuxer.h"

namespace vostrel {

ScreenScaler::ScreenScaler(int32_t screenWidth, int32_t screenHeight) : width_(screenWidth), height_(screenHeight) {}

bool ScreenScaler::scale(const AVFrame& picture, platform::StagedFrame& screen) {
  // Multiplied in 64 bits, so that two large sides cannot overflow before the comparison.
  if (width_ <= 0 || height_ <= 0 || int64_t{width_} * height_ > kMaxVideoPixels) return false;
  if (picture.width <= 0 || picture.height <= 0 || int64_t{picture.width} * picture.height > kMaxVideoPixels) {
    return false;
  }
  const auto format = static_cast<AVPixelFormat>(picture.format);
  if (format == AV_PIX_FMT_NONE || !sws_isSupportedInput(format)) return false;
  // Kept while the picture's size and format stay the same.
  SwsContext* scaler = sws_getCachedContext(scaler_.release(), picture.width, picture.height, format, width_, height_,
                                            AV_PIX_FMT_RGB565, SWS_BILINEAR, nullptr, nullptr, nullptr);
  // The call above frees or reuses the context it was given, so ownership is released before it
  // and taken back here, null included.
  scaler_.reset(scaler);
  if (scaler == nullptr) return false;

  screen.frameWidth = width_;
  screen.frameHeight = height_;
  screen.area = {0, 0, width_, height_};
  screen.pixels.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  uint8_t* rows[4] = {reinterpret_cast<uint8_t*>(screen.pixels.data()), nullptr, nullptr, nullptr};
  // One packed plane of two bytes a pixel: a width of 640 gives a pitch of 1280.
  const int pitches[4] = {width_ * 2, 0, 0, 0};
  return sws_scale(scaler, picture.data, picture.linesize, 0, picture.height, rows, pitches) == height_;
}

}  // namespace vostrel
