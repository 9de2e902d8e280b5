/*
 * Draws one text of the turn status screen through the graphics system's bitmap text call, from
 * the font picture into the work picture and without a background.
 */
#include "screens/turn_status/turn_status_text.h"

#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"

namespace vostrel {

void drawTurnStatusText(GraphicsSystem& graphics, const std::string& text, int32_t x, int32_t y,
                        const TurnStatusTextStyle& style) {
  graphics.qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, text.c_str(), x, y, style.face, style.outline,
                              style.font, style.shadow, style.alignment, kNoBackground);
}

}  // namespace vostrel
