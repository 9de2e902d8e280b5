#include "game/panels/top_bar/top_bar.h"

#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/markers/side_markers.h"
#include "game/panels/transport/country_labels.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_content.h"
#include "game/screen/main_screen_places.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/text_alignment.h"
#include "ui/text_fit/text_fit.h"

namespace vostrel {

namespace {

// The bar's strips wait in the shared work picture: the heading's plain
// strip, and the keyed one under it that carries the editor's page title.
constexpr SheetPoint kHeadingStripCell{203, 292};
constexpr SheetPoint kTitleStripCell{110, 1};
constexpr int32_t kStripWidth = 155;
constexpr int32_t kStripHeight = 18;

constexpr int32_t kTextFont = 1;
// What a strip's light face holds of a text, inside its rounded ends.
constexpr int32_t kStripTextRoom = kStripWidth - 12;
constexpr int32_t kHeadingInset = 4;
constexpr int32_t kTitleCentre = 77;
constexpr int32_t kSecondRow = 20;
constexpr int32_t kThirdRow = 40;
constexpr int32_t kBannerColumn = 78;

// The bar's frame reaches three pixels left of its origin.
constexpr int32_t kInvalidLeft = 3;
constexpr int32_t kInvalidWidth = 160;
constexpr int32_t kInvalidHeight = 64;

// A text too wide for its strip in the bar's font takes the kit's narrower
// one, and loses its last words when even that is too wide, rather than
// running over the strip's ends.
FittedText fitToStrip(GraphicsSystem& graphics, const std::string& text) {
  return fitTextToWidth(graphics, text, kTextFont, kStripTextRoom);
}

void drawStripText(GraphicsSystem& graphics, const FittedText& fitted, int32_t x, int32_t y, int32_t alignment) {
  drawBlackFacedText(graphics, kScreenWorkPicture, fitted.text, x, y, fitted.font,
                     displayColour(graphics, 255, 255, 255), false, alignment);
}

void drawStrip(GraphicsSystem& graphics, SheetPoint cell, int32_t x, int32_t y, bool keyed) {
  copyCell(graphics, kCounterWorkPicture, cell, kStripWidth, kStripHeight, kScreenWorkPicture, x, y, keyed);
}

void drawEditorRows(GraphicsSystem& graphics, const TopBarContent& content, int32_t x, int32_t y) {
  drawStrip(graphics, kTitleStripCell, x, y + kSecondRow, true);
  drawStripText(graphics, fitToStrip(graphics, content.label), x + kTitleCentre, y + kSecondRow + kHeadingInset,
                kBitmapAlignCentre);
}

// The ground banner is the highlighted one, under the weather's.
void drawGameRows(const TopBarContent& content, int32_t x, int32_t y) {
  drawSideBanner(content.groundCondition, true, kScreenWorkPicture, x + kBannerColumn, y + kThirdRow,
                 content.groundText.c_str(), false);
  drawSideBanner(content.weather, false, kScreenWorkPicture, x + kBannerColumn, y + kSecondRow,
                 content.weatherText.c_str(), false);
  drawCountryLabel(kScreenWorkPicture, x, y + kSecondRow, content.label, false);
  if (content.form == TopBarForm::Play) drawTurnConditionLabel(kScreenWorkPicture, x, y + kThirdRow, 0);
}

}  // namespace

TopBarHeading topBarHeading(GraphicsSystem& graphics) {
  const ScreenPlace origin = topBarOrigin();
  return {fitToStrip(graphics, topBarContent().heading), origin.x + kHeadingInset, origin.y + kHeadingInset};
}

void drawTopBar() {
  beginPanelDrawing();
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const ScreenPlace origin = topBarOrigin();
  const TopBarContent content = topBarContent();
  drawStrip(*graphics, kHeadingStripCell, origin.x, origin.y, false);
  const TopBarHeading heading = topBarHeading(*graphics);
  drawStripText(*graphics, heading.shown, heading.x, heading.y, kBitmapAlignLeft);
  if (content.form == TopBarForm::Editor) {
    drawEditorRows(*graphics, content, origin.x, origin.y);
  } else {
    drawGameRows(content, origin.x, origin.y);
  }
  graphics->qvgsInvalidateRect(origin.x - kInvalidLeft, origin.y, kInvalidWidth, kInvalidHeight);
}

}  // namespace vostrel
