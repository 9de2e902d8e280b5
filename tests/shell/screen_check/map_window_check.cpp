#include "map_window_check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "gfx/colour_packing.h"

namespace vostrel::test {

namespace {

// The hub (5, 6), map editing (7), build map (11), all map functions (30),
// the area painter (37) and the main screen (116).
constexpr std::array<int16_t, 7> kMapScreens = {5, 6, 7, 11, 30, 37, 116};

// A drawn map mixes many colours; a dialog's ground or a cleared window is
// one colour nearly everywhere.
constexpr int kMostOneColourPercent = 80;

}  // namespace

bool showsTheMap(int16_t screen) { return std::find(kMapScreens.begin(), kMapScreens.end(), screen) != kMapScreens.end(); }

std::optional<std::string> plainMapWindow(const PictureSurface& shown, const ScreenRect& window) {
  std::unordered_map<uint16_t, int> counts;
  int total = 0;
  for (int32_t y = window.y; y < std::min(window.y + window.h, shown.height); ++y) {
    for (int32_t x = window.x; x < std::min(window.x + window.w, shown.width); ++x) {
      ++counts[shown.pixels[static_cast<size_t>(y) * static_cast<size_t>(shown.width) + static_cast<size_t>(x)]];
      ++total;
    }
  }
  if (total == 0) return "the map window lies outside the picture";
  const auto most = std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  const int percent = most->second * 100 / total;
  if (percent < kMostOneColourPercent) return std::nullopt;
  return "the map window is " + std::to_string(percent) + "% one colour (" + std::to_string(red565To8(most->first)) +
         ", " + std::to_string(green565To8(most->first)) + ", " + std::to_string(blue16To8(most->first)) + ")";
}

}  // namespace vostrel::test
