#include "screens/text_panels/text_panel.h"

#include <string>

#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "ui/controls/text_truncation.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

// The panel's face at the picture's top left; the same size to its right is
// where the face and the screen under it are blended together.
constexpr int32_t kTextPanelPicture = 27;
constexpr int32_t kTextPanelWidth = 486;
constexpr int32_t kTextPanelHeight = 163;
// 6/16 of the screen shows through the panel.
constexpr int32_t kTextPanelBlendLevel = 10;
constexpr int16_t kTextPanelFont = 1;
constexpr int16_t kTextPanelLineWidth = 470;
constexpr int32_t kTextPanelFirstLineY = 10;
constexpr int32_t kTextPanelLineHeight = 15;

using PanelLines = std::array<std::string, kTurnMessageLines>;
static_assert(kTurnMessageLines == kScenarioDescriptionLines);

const PanelLines* panelLines(int16_t kind, int16_t message) {
  const GameStringTables& strings = gameDatabase().gameStrings;
  if (kind == kScenarioDescriptionPanel) return &strings.scenarioDescription;
  if (kind == kTurnMessagePanel && message >= 0 && message < kTurnMessages) {
    return &strings.messageLines[static_cast<size_t>(message)];
  }
  return nullptr;
}

}  // namespace

// The panel and its lines both go into the screen's background, so that the
// next panel drawn at the same place replaces the lines with it.
void drawTextPanel(int32_t x, int32_t y, int16_t kind, int16_t message) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const PanelLines* lines = panelLines(kind, message);
  if (graphics == nullptr || lines == nullptr) return;
  {
    const DisplayLock lock(graphics);
    if (!graphics->qvgsEnsurePicture(kTextPanelPicture)) return;
    graphics->qvgsBlitFast(kTextPanelPicture, 0, 0, kTextPanelWidth, kTextPanelHeight, kTextPanelPicture,
                           kTextPanelWidth, 0);
    graphics->qvgsBlendBlit(kScreenBackgroundPicture, x, y, kTextPanelWidth, kTextPanelHeight, kTextPanelPicture,
                            kTextPanelWidth, 0, 0, kTextPanelBlendLevel);
    graphics->qvgsBlitFast(kTextPanelPicture, kTextPanelWidth, 0, kTextPanelWidth, kTextPanelHeight,
                           kScreenBackgroundPicture, x, y);
    const UiColourTable& colours = uiColours();
    for (size_t index = 0; index < lines->size(); ++index) {
      std::string line = (*lines)[index];
      if (line.empty()) continue;
      truncateTextToWidth(line, kTextPanelFont, kTextPanelLineWidth);
      graphics->qvgsDrawBitmapText(kBitmapFontPicture, kScreenBackgroundPicture, line.c_str(),
                                   x + kTextPanelWidth / 2,
                                   y + kTextPanelFirstLineY + kTextPanelLineHeight * static_cast<int32_t>(index),
                                   colours.colourBlack.packed, colours.colourOlive.packed, kTextPanelFont, true,
                                   kBitmapAlignCentre, kNoBackground);
    }
  }
  graphics->qvgsInvalidateScreen(0);
}

}  // namespace vostrel
