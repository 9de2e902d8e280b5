#include "screens/options/credits_roll.h"

#include <limits>
#include <string_view>

#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "screens/options/credits_file.h"
#include "screens/options/options_controls.h"
#include "screens/options/options_screen.h"
#include "ui/controls/text_truncation.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int16_t kCreditsFont = 0;
constexpr std::string_view kCreditsColumnMark = "^^";

void placeCreditsLine(std::string_view line, int16_t y, std::vector<CreditsText>& texts) {
  const size_t mark = line.find(kCreditsColumnMark);
  if (mark == std::string_view::npos) {
    if (!line.empty()) texts.push_back({kCreditsLeftColumn, y, std::string(line)});
    return;
  }
  const std::string_view left = line.substr(0, mark);
  const std::string_view right = line.substr(mark + kCreditsColumnMark.size());
  if (!left.empty()) texts.push_back({kCreditsLeftColumn, y, std::string(left)});
  if (!right.empty()) texts.push_back({kCreditsRightColumn, y, std::string(right)});
}

// A text that would reach past the panel would stand black on the darkened
// map, and one past the cleared area would leave a trail as it rolls: each
// is cut short of the panel's right edge, inside the area.
void drawCreditsText(GraphicsSystem& graphics, const CreditsText& placed) {
  std::string text = placed.text;
  truncateTextToWidth(text, kCreditsFont, static_cast<int16_t>(kCreditsTextRight - placed.x));
  const UiColourTable& colours = uiColours();
  graphics.qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, text.c_str(), placed.x, placed.y,
                              colours.colourBlack.packed, colours.colourWhite.packed, kCreditsFont, false,
                              kBitmapAlignLeft, kNoBackground);
}

}  // namespace

std::optional<CreditsRollPlacement> placeCreditsRows(const std::string& path, int16_t counter) {
  int16_t row = static_cast<int16_t>(kCreditsEntryRow - counter / kCreditsRowHeight);
  int16_t linesToSkip = 0;
  if (row < 0) {
    linesToSkip = static_cast<int16_t>(-row);
    row = 0;
  }
  const int16_t offset = static_cast<int16_t>(counter % kCreditsRowHeight);
  CreditsRollPlacement placement;
  const bool opened = readCreditsLines(path, [&](std::string_view line) {
    if (row == 0 && linesToSkip > 0) {
      --linesToSkip;
      return true;
    }
    ++row;
    // Every later line stands lower still.
    if (row > kCreditsLastRow) return false;
    ++placement.linesShown;
    placeCreditsLine(line, static_cast<int16_t>(row * kCreditsRowHeight - offset + kCreditsTop), placement.texts);
    return true;
  });
  if (!opened) return std::nullopt;
  return placement;
}

// The roll belongs to its page: once another screen has opened, by whatever
// way, it would draw over that screen.
bool isCreditsRolling() {
  return optionsScreenState().creditsRolling != 0 && isCurrentScreen(optionsPageControls(kCreditsPage));
}

void stepCreditsRoll() {
  OptionsScreenState& state = optionsScreenState();
  // A roll longer than the counter can count starts again from the bottom.
  if (state.creditsCounter == std::numeric_limits<int16_t>::max()) state.creditsCounter = 0;
  ++state.creditsCounter;
  const std::optional<CreditsRollPlacement> placement = placeCreditsRows(creditsFilePath(), state.creditsCounter);
  if (!placement) return;
  if (placement->linesShown == 0) state.creditsCounter = 0;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  {
    const DisplayLock lock(graphics);
    graphics->qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, 0, 0, kCreditsAreaWidth,
                           kCreditsAreaHeight, 0);
    for (const CreditsText& placed : placement->texts) drawCreditsText(*graphics, placed);
  }
  graphics->qvgsInvalidateRect(0, 0, kCreditsAreaWidth, kCreditsAreaHeight);
}

}  // namespace vostrel
