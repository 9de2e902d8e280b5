#include "ui/popup_menu/popup_menu_drawing.h"

#include <algorithm>

#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/pictures/side_symbols.h"
#include "ui/screen/screen_controls/control_drawing.h"
#include "ui/screen/screen_state.h"
#include "ui/services/map_screen_services.h"
#include "ui/popup_menu/popup_menu_layout.h"
#include "ui/popup_menu/popup_menu_state.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

// The screen under the menu shows through its black ground at this level.
constexpr int32_t kUnderMenuBlend = 7;
constexpr uint16_t kDarkerUnderItems = 1;  // a blended fill: 3/8 black over what is there
// Twice over, so that a bright text of the screen under a row (a list field's
// value, a caption) keeps less than two fifths of its light there and never
// competes with the item's letters.
constexpr int kDarkerUnderItemsPasses = 2;
// The darker band of a text item spans the menu inside its two frames and
// half the gap to the rows above and below.
constexpr int32_t kItemBandInset = 2;
constexpr int32_t kItemBandMargin = 2;
constexpr int32_t kNotKeyed = 0;
constexpr int32_t kKeyed = 1;
// The menu ends at least this far before the display's right and bottom edges.
constexpr int32_t kEdgeMargin = 10;

// Text rows stand one under the other at fixed places of the menu.
constexpr int32_t kRowPitch = 27;
constexpr int32_t kRowFrameX = 7;
constexpr int32_t kRowFrameTop = 4;
constexpr int32_t kRowFrameWidth = 344;
constexpr int32_t kRowFrameHeight = 21;
constexpr int32_t kRowTextX = 11;
constexpr int32_t kRowTextTop = 7;

// Where a picture item without a picture (id 0) says so.
constexpr int32_t kNoPictureDx = 4;
constexpr int32_t kNoPictureDy = 10;
constexpr const char* kNoPictureShort = "No";
constexpr const char* kNoPictureText = "No Picture";

// Side symbols: ids 1 to 8, 9 to 16 and 17 to 24 take rows 2, 3 and 4 of
// the sheet from column 6.
constexpr int16_t kLastSideSymbolId = 24;
constexpr int16_t kSymbolsPerRow = 8;
constexpr int32_t kFirstSymbolCell = 206;
constexpr int32_t kSymbolRowStep = 100;
constexpr int32_t kUnblended = 0;

struct ItemColours {
  const UiColour* text = nullptr;
  const UiColour* alternative = nullptr;  // the text of an item with its alternative flag
  const UiColour* frame = nullptr;
};

ItemColours coloursOf(PopupItemColour colour) {
  UiColourTable& table = uiColours();
  switch (colour) {
    case PopupItemColour::hovered: return {&table.colourYellow, &table.colourRed, &table.colourYellow};
    case PopupItemColour::current: return {&table.colourMidGreen, &table.colourDarkGreen, &table.colourGreen};
    case PopupItemColour::normal: break;
  }
  return {&table.colourGrey, &table.colourPurple, &table.colourGrey};
}

bool isMarked(const PopupMenuItem& item) {
  const PopupMarkCallback mark = popupMenuState().markCallback;
  return item.type == kPopupMarkableText && mark != nullptr && mark(1, item.id) != 0;
}

const UiColour& textColourOf(const PopupMenuItem& item, PopupItemColour colour) {
  ItemColours colours = coloursOf(colour);
  if (isMarked(item)) colours = {&uiColours().colourRed, &uiColours().colourDarkGrey, colours.frame};
  return item.alternative != 0 ? *colours.alternative : *colours.text;
}

// The screen shows through the menu's ground, its own texts among them: an
// item's letters are ringed in black first, so that they stand clear of
// whatever lies under them. Drawing an item again draws the same ring.
void writeText(GraphicsSystem& graphics, const char* text, int32_t x, int32_t y, const UiColour& colour) {
  const uint16_t black = uiColours().colourBlack.packed;
  for (int32_t dy = -1; dy <= 1; ++dy) {
    for (int32_t dx = -1; dx <= 1; ++dx) {
      if (dx == 0 && dy == 0) continue;
      graphics.qvgsDrawBitmapText(kBitmapFontPicture, kPopupMenuPicture, text, x + dx, y + dy, black, black,
                                  kPopupMenuFont, false, kBitmapAlignLeft, kNoBackground);
    }
  }
  graphics.qvgsDrawBitmapText(kBitmapFontPicture, kPopupMenuPicture, text, x, y, colour.packed, black, kPopupMenuFont,
                              true, kBitmapAlignLeft, kNoBackground);
}

void frame(GraphicsSystem& graphics, int32_t x, int32_t y, int32_t w, int32_t h, const UiColour& colour) {
  graphics.qvgsFrameRectRgb(kPopupMenuPicture, x, y, w, h, colour.red, colour.green, colour.blue);
}

// A rectangle of the menu, on the screen.
void repaint(GraphicsSystem& graphics, int32_t x, int32_t y, int32_t w, int32_t h) {
  const PopupMenuState& menu = popupMenuState();
  graphics.qvgsInvalidateRect(menu.x + x, menu.y + y, w, h);
}

void drawItemPicture(GraphicsSystem& graphics, const PopupMenuItem& item) {
  const PopupMenuState& menu = popupMenuState();
  switch (item.type) {
    case kPopupSideSymbol:
      if (item.id == 0) {
        writeText(graphics, kNoPictureText, item.x + kNoPictureDx, item.y + kNoPictureDy, uiColours().colourOlive);
      } else if (item.id <= kLastSideSymbolId) {
        drawSideSymbolCell(menu.side, sideSymbolCellOfItem(item.id), kPopupMenuPicture, item.x + 1, item.y + 1,
                           kUnblended, item.id);
      }
      break;
    case kPopupUnitCounter:
      // A counter stands one pixel lower, to leave room for its strip.
      mapScreen().drawPopupItemPicture(item.type, item.id, kPopupMenuPicture, item.x + 1, item.y + 2,
                                       menu.nationality, menu.side);
      break;
    default:
      mapScreen().drawPopupItemPicture(item.type, item.id, kPopupMenuPicture, item.x + 1, item.y + 1,
                                       menu.nationality, menu.side);
      break;
  }
}

void drawPictureItem(GraphicsSystem& graphics, const PopupMenuItem& item, PopupItemColour colour, bool withPicture) {
  frame(graphics, item.x, item.y, item.w, item.h, *coloursOf(colour).frame);
  if (item.id == 0) {
    writeText(graphics, kNoPictureShort, item.x + kNoPictureDx, item.y + kNoPictureDy, textColourOf(item, colour));
  }
  if (withPicture) drawItemPicture(graphics, item);
  repaint(graphics, item.x, item.y, item.w, item.h);
}

// A row item keeps its row free when its text is empty.
void drawTextRow(GraphicsSystem& graphics, const PopupMenuItem& item, PopupItemColour colour) {
  if (item.text == nullptr || item.text[0] == '\0') return;
  const int32_t top = item.row * kRowPitch;
  frame(graphics, kRowFrameX, top + kRowFrameTop, kRowFrameWidth, kRowFrameHeight, *coloursOf(colour).frame);
  repaint(graphics, kRowFrameX, top + kRowFrameTop, kRowFrameWidth, kRowFrameHeight);
  writeText(graphics, item.text, kRowTextX, top + kRowTextTop, textColourOf(item, colour));
}

// Sizes the menu for its items and keeps it inside the display.
void placeMenu(PopupMenuState& menu, GraphicsSystem* graphics) {
  const PopupMenuSize size = measurePopupMenu(menu.field->items);
  menu.width = size.width;
  menu.height = size.height;
  if (graphics == nullptr) return;
  graphics->qvgsFillRect(kPopupMenuPicture, uiColours().colourKey.packed, -1, -1, -1, -1, 0);
  const int32_t right = graphics->qvgsGetScreenWidth() - kEdgeMargin;
  const int32_t bottom = graphics->qvgsGetScreenHeight() - kEdgeMargin;
  if (menu.x + menu.width > right) menu.x = static_cast<int16_t>(right - menu.width);
  if (menu.y + menu.height > bottom) menu.y = static_cast<int16_t>(bottom - menu.height);
}

// The screen's own ground shows through the menu's, under `area` of the menu.
void blendScreenGround(GraphicsSystem& graphics, const PopupMenuState& menu, const ScreenRect& area) {
  graphics.qvgsFillRect(kPopupMenuPicture, uiColours().colourBlack.packed, area.x, area.y, area.w, area.h, 0);
  graphics.qvgsBlendBlit(kScreenBackgroundPicture, menu.x + area.x, menu.y + area.y, area.w, area.h, kPopupMenuPicture,
                         area.x, area.y, kNotKeyed, kUnderMenuBlend);
}

// Kinds that are panels or pictures of their own rather than fields.
bool isScreenArea(int16_t kind) {
  return kind == kControlMapView || kind == kControlOverviewMap || kind == kControlCommandArea ||
         kind == kControlFileList || kind == kControlFileListScrollBar;
}

// The menu covers the screen's fields beneath it: their frames and values,
// seen through its ground, would run into its items' letters.
void coverFieldsBeneath(GraphicsSystem& graphics, const PopupMenuState& menu) {
  if (screenState().active == 0) return;
  forEachControl(screenState().table, [&](const ControlRecord& control) {
    if (isScreenArea(control.kind) || control.drawnState == kControlStateHidden) return;
    const ScreenRect field = controlDrawnArea(control);
    const int32_t left = std::max(field.x, int32_t{menu.x});
    const int32_t top = std::max(field.y, int32_t{menu.y});
    const int32_t right = std::min(field.x + field.w, menu.x + menu.width);
    const int32_t bottom = std::min(field.y + field.h, menu.y + menu.height);
    if (left >= right || top >= bottom) return;
    blendScreenGround(graphics, menu, {left - menu.x, top - menu.y, right - left, bottom - top});
  });
}

void drawMenuGround(GraphicsSystem& graphics, const PopupMenuState& menu) {
  const UiColourTable& colours = uiColours();
  blendScreenGround(graphics, menu, {0, 0, menu.width, menu.height});
  graphics.qvgsBlendBlit(kScreenWorkPicture, menu.x, menu.y, menu.width, menu.height, kPopupMenuPicture, 0, 0,
                         kKeyed, kUnderMenuBlend);
  coverFieldsBeneath(graphics, menu);
  frame(graphics, 1, 1, menu.width - 1, menu.height - 1, colours.colourBlack);
  frame(graphics, 0, 0, menu.width, menu.height, colours.colourYellow);
  // Across the rows of its text items the ground is darker still, so that
  // the screen's own texts there lie faint behind the items' letters.
  const PopupMenuItem* items = menu.field->items;
  const int16_t count = popupItemCount(items);
  for (int16_t index = 0; index < count; ++index) {
    const PopupMenuItem& item = items[index];
    if (item.type != kPopupText && item.type != kPopupMarkableText) continue;
    for (int pass = 0; pass < kDarkerUnderItemsPasses; ++pass) {
      graphics.qvgsFillRect(kPopupMenuPicture, colours.colourBlack.packed, kItemBandInset, item.y - kItemBandMargin,
                            menu.width - 2 * kItemBandInset, item.h + 2 * kItemBandMargin, kDarkerUnderItems);
    }
  }
}

}  // namespace

int32_t sideSymbolCellOfItem(int16_t id) {
  const int32_t index = id - 1;
  return kFirstSymbolCell + kSymbolRowStep * (index / kSymbolsPerRow) + index % kSymbolsPerRow;
}

PopupItemColour restingPopupItemColour(const PopupMenuItem& item) {
  const ControlRecord* field = popupMenuState().field;
  const bool current = field != nullptr && field->value != nullptr && item.id == *field->value;
  return current ? PopupItemColour::current : PopupItemColour::normal;
}

void drawPopupMenu(bool placement) {
  PopupMenuState& menu = popupMenuState();
  if (menu.field == nullptr) return;
  GraphicsSystem* graphics = readyGraphicsSystem();
  const DisplayLock lock(graphics);
  if (placement) placeMenu(menu, graphics);
  if (graphics == nullptr) return;
  drawMenuGround(*graphics, menu);
  PopupMenuItem* items = menu.field->items;
  const int16_t count = popupItemCount(items);
  for (int16_t index = 0; index < count; ++index) {
    drawPopupItem(items[index], restingPopupItemColour(items[index]), true);
  }
}

void drawPopupItem(const PopupMenuItem& item, PopupItemColour colour, bool withPicture) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  switch (item.type) {
    case kPopupText:
    case kPopupMarkableText:
      writeText(*graphics, item.text, item.x, item.y, textColourOf(item, colour));
      repaint(*graphics, item.x, item.y, item.w, item.h);
      break;
    case kPopupUnitCounter:
    case kPopupFormationBadge:
    case kPopupStrongPoint:
    case kPopupSideSymbol: drawPictureItem(*graphics, item, colour, withPicture); break;
    case kPopupTextRow: drawTextRow(*graphics, item, colour); break;
    default: break;
  }
}

}  // namespace vostrel
