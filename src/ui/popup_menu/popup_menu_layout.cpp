#include "ui/popup_menu/popup_menu_layout.h"

#include <algorithm>
#include <cstring>

#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"

namespace vostrel {

namespace {

constexpr const char* kUnknownItemText = "*****";

constexpr int16_t kTextLeft = 5;
constexpr int16_t kFirstTextTop = 10;
constexpr int16_t kTextGap = 4;
// Added to the widest text or picture area, and below the last row.
constexpr int16_t kMenuExtraWidth = 10;
constexpr int16_t kMenuExtraHeight = 6;

// A list holding picture items shows a fixed area, whatever its items' rectangles.
struct PictureMenuArea {
  int16_t width = 0;
  int16_t height = 0;
  int16_t textLength = 0;
};

PictureMenuArea pictureMenuArea(int16_t type) {
  switch (type) {
    case kPopupUnitCounter: return {586, 509, 13};
    case kPopupFormationBadge: return {495, 442, 8};
    case kPopupStrongPoint: return {212, 217, 16};
    default: return {461, 203, 15};  // side symbols
  }
}

bool isPictureItem(const PopupMenuItem& item) {
  return item.type >= kPopupUnitCounter && item.type <= kPopupSideSymbol;
}

bool isTextItem(const PopupMenuItem& item) {
  return item.type == kPopupText || item.type == kPopupTextRow || item.type == kPopupMarkableText;
}

// Texts, pictures and rows are values the field can take.
bool isChoice(const PopupMenuItem& item) { return item.type >= kPopupText && item.type <= kPopupMarkableText; }

// The type of the last picture item; 0 when the list has none.
int16_t lastPictureType(const PopupMenuItem* items) {
  int16_t type = 0;
  const int16_t count = popupItemCount(items);
  for (int16_t index = 0; index < count; ++index) {
    if (isPictureItem(items[index])) type = items[index].type;
  }
  return type;
}

}  // namespace

int16_t popupItemCount(const PopupMenuItem* items) {
  int16_t count = 0;
  while (items != nullptr && items[count].type != kPopupListEnd) ++count;
  return count;
}

PopupMenuSize layoutPopupTextItems(PopupMenuItem* items, int32_t font) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  // A menu may be measured before any text was drawn, while the glyph widths are still unknown.
  if (graphics != nullptr) graphics->qvgsPrepareBitmapFont(kBitmapFontPicture);
  int16_t width = 0;
  int16_t textLength = 0;
  int16_t top = kFirstTextTop;
  const int16_t count = popupItemCount(items);
  for (int16_t index = 0; index < count; ++index) {
    PopupMenuItem& item = items[index];
    if (!isTextItem(item)) continue;
    const char* text = item.text != nullptr ? item.text : "";
    item.x = kTextLeft;
    item.y = top;
    item.w = 0;
    item.h = 0;
    if (graphics != nullptr) graphics->qvgsMeasureBitmapText(text, font, &item.w, &item.h);
    top = static_cast<int16_t>(top + item.h + kTextGap);
    width = std::max(width, item.w);
    textLength = std::max(textLength, static_cast<int16_t>(std::strlen(text)));
  }
  return {static_cast<int16_t>(width + kMenuExtraWidth), static_cast<int16_t>(top + kMenuExtraHeight), textLength};
}

PopupMenuSize measurePopupMenu(PopupMenuItem* items) {
  const int16_t pictureType = lastPictureType(items);
  if (pictureType == 0) return layoutPopupTextItems(items, kPopupMenuFont);
  const PictureMenuArea area = pictureMenuArea(pictureType);
  return {static_cast<int16_t>(area.width + kMenuExtraWidth), static_cast<int16_t>(area.height + kMenuExtraHeight),
          area.textLength};
}

const char* getPopupItemText(const PopupMenuItem* items, int16_t id) {
  const int16_t count = popupItemCount(items);
  for (int16_t index = 0; index < count; ++index) {
    if (items[index].id == id) return items[index].text != nullptr ? items[index].text : "";
  }
  return kUnknownItemText;
}

int16_t nextPopupItemId(const PopupMenuItem* items, int16_t current, bool up) {
  int16_t next = current;
  const int16_t count = popupItemCount(items);
  for (int16_t index = 0; index < count; ++index) {
    const PopupMenuItem& item = items[index];
    if (!isChoice(item)) continue;
    // The nearest id on the asked side: the first one found there, then any closer one.
    const bool beyond = up ? item.id > current : item.id < current;
    const bool closer = next == current || (up ? item.id < next : item.id > next);
    if (beyond && closer) next = item.id;
  }
  return next;
}

}  // namespace vostrel
