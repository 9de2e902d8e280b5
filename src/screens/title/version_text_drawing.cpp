/*
 * Writes the program's version in the bitmap font into the screen's work picture. Nothing is drawn
 * while the graphics system is not ready.
 */
#include "screens/title/version_text_drawing.h"

#include <string>

#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "shell/shell_state.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr int32_t kProgramVersionX = 40;
constexpr int32_t kProgramVersionY = 690;

}  // namespace

void drawProgramVersion() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const std::string text = "Version " + std::string(versionText().data());
  // The lock is a local object, so it is held until the drawing call below has returned.
  const DisplayLock lock(graphics);
  graphics->qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, text.c_str(), kProgramVersionX,
                                   kProgramVersionY, uiColours().colourOlive.packed, uiColours().colourBlack.packed, 0,
                                   false, kBitmapAlignLeft, kNoBackground);
}

}  // namespace vostrel
