/*
 * Passes one text record to the graphics system as a bitmap-font draw into the screen's work
 * picture, with no background behind the letters.
 */
#include "screens/scenario_check/scenario_check_text.h"

#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr int32_t kScenarioCheckFont = 0;

}  // namespace

void drawScenarioCheckText(const ScenarioCheckText& text) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  // Without a ready graphics system the text is dropped; nothing is kept for a later draw.
  if (graphics == nullptr) return;
  graphics->qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, text.text.c_str(), text.x, text.y,
                                   uiColours().colourBlack.packed, text.secondColour, kScenarioCheckFont, text.shadow,
                                   text.alignment, kNoBackground);
}

}  // namespace vostrel
