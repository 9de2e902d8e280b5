#include "text_ground_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

#include "gfx/colour_packing.h"
#include "gfx/system/graphics_system.h"
#include "gfx/text/bitmap_font_state.h"
#include "screens/info_popup/info_popup_state.h"
#include "shell/play_support/demo_play_support.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {

namespace {

// A step in brightness this large, on every row (or column) of a text's
// cells, is an edge drawn there: no glyph of the kit's fonts fills its
// cell from top to bottom, and a plain or textured ground has no such line.
constexpr int kEdgeStep = 40;
constexpr int32_t kSmallestCheckedSide = 5;
constexpr uint16_t kBlackPixel = 0;
// The unit and strong-point panels are composed here and copied out whole,
// opaque, to where they are shown: their texts stand on this picture's pixels.
constexpr int32_t kUnitPanelPicture = 46;

int brightness(uint16_t pixel) {
  return (red565To8(pixel) * 299 + green565To8(pixel) * 587 + blue16To8(pixel) * 114) / 1000;
}

double linearChannel(uint8_t channel) {
  const double value = channel / 255.0;
  return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relativeLuminance(uint16_t pixel) {
  return 0.2126 * linearChannel(red565To8(pixel)) + 0.7152 * linearChannel(green565To8(pixel)) +
         0.0722 * linearChannel(blue16To8(pixel));
}

std::string boxOf(const DrawnText& text) {
  return "(" + std::to_string(text.x) + ", " + std::to_string(text.y) + ", " + std::to_string(text.width) + " x " +
         std::to_string(text.height) + ")";
}

// The first column (else row) of the ground that steps from its neighbour
// all along the text's cells.
std::optional<std::string> edgeThrough(const DrawnText& text, const std::vector<uint16_t>& ground) {
  const int32_t w = text.width;
  const int32_t h = text.height;
  const auto at = [&](int32_t x, int32_t y) { return brightness(ground[static_cast<size_t>(y * w + x)]); };
  for (int32_t x = 1; x < w; ++x) {
    bool edge = true;
    for (int32_t y = 0; y < h && edge; ++y) edge = std::abs(at(x, y) - at(x - 1, y)) >= kEdgeStep;
    if (edge) return "an edge runs down through it at x " + std::to_string(text.x + x);
  }
  for (int32_t y = 1; y < h; ++y) {
    bool edge = true;
    for (int32_t x = 0; x < w && edge; ++x) edge = std::abs(at(x, y) - at(x, y - 1)) >= kEdgeStep;
    if (edge) return "an edge runs across it at y " + std::to_string(text.y + y);
  }
  return std::nullopt;
}

std::string colourText(uint16_t pixel) {
  return "(" + std::to_string(red565To8(pixel)) + ", " + std::to_string(green565To8(pixel)) + ", " +
         std::to_string(blue16To8(pixel)) + ")";
}

bool overlaps(const DrawnText& a, const DrawnText& b) {
  return a.picture == b.picture && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
         b.y < a.y + a.height;
}

// The ground's pixel of middle luminance, each pixel's luminance taken once.
uint16_t medianGround(const std::vector<uint16_t>& ground) {
  std::vector<std::pair<double, uint16_t>> lit;
  lit.reserve(ground.size());
  for (const uint16_t pixel : ground) lit.emplace_back(relativeLuminance(pixel), pixel);
  const auto middle = lit.begin() + static_cast<std::ptrdiff_t>(lit.size() / 2);
  std::nth_element(lit.begin(), middle, lit.end());
  return middle->second;
}

// The picture the window shows where a text's picture holds the colour key:
// the screen's background behind the work picture, the pages' backdrop
// behind the information pop-up's picture (its panel lays one over the
// other); none for a picture shown as it stands.
std::optional<int32_t> pictureBehind(int32_t picture) {
  if (picture == kScreenWorkPicture) return kScreenBackgroundPicture;
  if (picture == kInfoPopupPicture) return kInfoPopupBackdropPicture;
  return std::nullopt;
}

// The colour most of the text's glyph pixels take, black aside: black is the
// colour of edges and shadows. The kit's letters have an edge all round, so
// their black edge outnumbers a light face in every font, yet a yellow text
// edged in black reads as yellow; and black letters edged in yellow read as
// yellow too.
uint16_t faceOf(const DrawnText& text) {
  if (text.colour == kBlackPixel) return text.secondColour;
  if (text.secondColour == kBlackPixel) return text.colour;
  return text.secondColourPixels > text.colourPixels ? text.secondColour : text.colour;
}

bool excepted(std::span<const TextException> exceptions, const std::string& screen, const DrawnText& text) {
  return std::any_of(exceptions.begin(), exceptions.end(), [&](const TextException& exception) {
    const bool onScreen = std::string(exception.screen).empty() || screen == exception.screen;
    const bool inFont = exception.font == kAnyFont || exception.font == text.font;
    return onScreen && inFont && text.text.starts_with(exception.text);
  });
}

}  // namespace

double contrastOf(uint16_t first, uint16_t second) {
  const double a = relativeLuminance(first);
  const double b = relativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<std::string> drawnTextFaults(const std::string& screen, const DrawnText& text,
                                         const std::function<uint16_t(int32_t x, int32_t y, uint16_t pixel)>& shownGround) {
  if (text.width <= 0 || text.height <= 0 || text.ground.size() != static_cast<size_t>(text.width * text.height)) {
    return {};
  }
  std::vector<uint16_t> ground(text.ground.size());
  for (int32_t y = 0; y < text.height; ++y) {
    for (int32_t x = 0; x < text.width; ++x) {
      const size_t index = static_cast<size_t>(y * text.width + x);
      ground[index] = shownGround(text.x + x, text.y + y, text.ground[index]);
    }
  }
  const std::string name = screen + ": \"" + text.text + "\" " + boxOf(text) + " in font " + std::to_string(text.font);
  std::vector<std::string> faults;
  const bool filled = text.background != kNoBackground;
  if (!filled && text.width >= kSmallestCheckedSide && text.height >= kSmallestCheckedSide) {
    if (const std::optional<std::string> edge = edgeThrough(text, ground)) faults.push_back(name + ": " + *edge);
  }
  // A text reads by its face, not by the better of face and edge: a thin
  // edge makes out the letters' shape, but a face of its ground's lightness
  // still reads as a smudge.
  const uint16_t behind = filled ? static_cast<uint16_t>(text.background) : medianGround(ground);
  const double contrast = contrastOf(faceOf(text), behind);
  if (contrast < kLeastTextContrast) {
    char ratio[16];
    std::snprintf(ratio, sizeof ratio, "%.1f", contrast);
    faults.push_back(name + ": contrast " + ratio + ":1, " + colourText(text.colour) + " edged " +
                     colourText(text.secondColour) + " on " + colourText(behind));
  }
  return faults;
}

void DrawnTextLog::textDrawn(const DrawnText& text) {
  if (text.picture != kScreenWorkPicture && text.picture != kBackBufferPicture && text.picture != kInfoPopupPicture &&
      text.picture != kUnitPanelPicture && text.picture != kScreenBackgroundPicture) {
    return;
  }
  const std::lock_guard lock(mutex_);
  // A text drawn in black around its own place is its outline or shadow: the
  // text is the one drawn in colour.
  const bool outline = text.colour == kBlackPixel && text.secondColour == kBlackPixel;
  const auto sameText = [&text](const Logged& drawn) { return drawn.text.text == text.text && overlaps(drawn.text, text); };
  if (outline && std::any_of(texts_.begin(), texts_.end(), sameText)) return;
  // What a text is drawn over is gone from the screen, or the screen redraws it after.
  std::erase_if(texts_, [&text](const Logged& drawn) { return overlaps(drawn.text, text); });
  texts_.push_back({screenState().table, text});
}

void DrawnTextLog::clear() {
  const std::lock_guard lock(mutex_);
  texts_.clear();
}

std::vector<DrawnText> DrawnTextLog::textsOfOpenScreen() const {
  const std::lock_guard lock(mutex_);
  std::vector<DrawnText> texts;
  for (const Logged& logged : texts_) {
    if (logged.screen == screenState().table) texts.push_back(logged.text);
  }
  return texts;
}

std::vector<std::string> textsOutsidePanel(const std::string& screen, const std::vector<DrawnText>& texts,
                                           const TextPanel& panel) {
  std::vector<std::string> faults;
  for (const DrawnText& text : texts) {
    const bool inside = text.x >= panel.x && text.y >= panel.y && text.x + text.width <= panel.x + panel.width &&
                        text.y + text.height <= panel.y + panel.height;
    if (inside) continue;
    faults.push_back(screen + ": \"" + text.text + "\" " + boxOf(text) + " in font " + std::to_string(text.font) +
                     " runs out of " + panel.name + " (" + std::to_string(panel.x) + ", " + std::to_string(panel.y) +
                     ", " + std::to_string(panel.width) + " x " + std::to_string(panel.height) + ")");
  }
  return faults;
}

std::vector<std::string> checkDrawnTexts(const std::string& screen, const std::vector<DrawnText>& texts,
                                         std::span<const TextException> exceptions) {
  const uint16_t key = packColour565(255, 0, 255);
  // Each picture behind is looked at once, when a text first needs it.
  std::map<int32_t, PictureSurface> grounds;
  std::vector<std::string> faults;
  for (const DrawnText& text : texts) {
    if (excepted(exceptions, screen, text)) continue;
    const std::optional<int32_t> behind = pictureBehind(text.picture);
    if (behind && !grounds.contains(*behind)) {
      grounds[*behind] = lookAtPicture(*behind, [](const PictureSurface& surface) { return surface; });
    }
    const PictureSurface* ground = behind ? &grounds[*behind] : nullptr;
    const auto shown = [&](int32_t x, int32_t y, uint16_t pixel) {
      if (ground == nullptr || pixel != key || x >= ground->width || y >= ground->height) return pixel;
      return ground->pixels[static_cast<size_t>(y) * static_cast<size_t>(ground->width) + static_cast<size_t>(x)];
    };
    const std::vector<std::string> textFaults = drawnTextFaults(screen, text, shown);
    faults.insert(faults.end(), textFaults.begin(), textFaults.end());
  }
  return faults;
}

}  // namespace vostrel::test
