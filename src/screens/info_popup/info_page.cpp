/*
 * Builds and searches the list of items that makes up a pop-up page; nothing is drawn here. Cells
 * pass from the plain and data variants through the blended one to the general figure function,
 * which appends the item, while text is appended directly. Items keep the order in which they were
 * added.
 */
#include "screens/info_popup/info_page.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace vostrel {

void addInfoText(InfoPage& page, int32_t x, int32_t y, std::string text, const InfoTextStyle& style) {
  InfoItem item;
  item.kind = InfoItemKind::text;
  item.x = x;
  item.y = y;
  item.text = std::move(text);
  item.colour = style.colour;
  item.align = style.align;
  item.font = style.font;
  item.shadow = style.shadow;
  page.items.push_back(std::move(item));
}

void addInfoCell(InfoPage& page, int32_t picture, int32_t cellX, int32_t cellY, int32_t width, int32_t height,
                 int32_t x, int32_t y) {
  addInfoBlendedCell(page, picture, cellX, cellY, width, height, x, y, 0);
}

void addInfoDataCell(InfoPage& page, int32_t picture, int32_t cellX, int32_t cellY, int32_t width, int32_t height,
                     int32_t x, int32_t y) {
  addInfoCell(page, picture, cellX, cellY, width, height, x, y);
  // The call above has just appended the cell, so the last item is the one to mark.
  page.items.back().wholeCell = true;
}

void addInfoBlendedCell(InfoPage& page, int32_t picture, int32_t cellX, int32_t cellY, int32_t width, int32_t height,
                        int32_t x, int32_t y, int32_t level) {
  InfoItem& item = addInfoFigure(page, InfoItemKind::cell, x, y, picture, cellX, cellY);
  item.width = width;
  item.height = height;
  item.blendLevel = level;
}

// The returned reference lets the caller set further fields, but only until the next item is
// added, since the growing vector may move its items.
InfoItem& addInfoFigure(InfoPage& page, InfoItemKind kind, int32_t x, int32_t y, int32_t a, int32_t b, int32_t c) {
  InfoItem item;
  item.kind = kind;
  item.x = x;
  item.y = y;
  item.a = a;
  item.b = b;
  item.c = c;
  page.items.push_back(std::move(item));
  return page.items.back();
}

std::string infoFormat(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  va_list measuring;
  va_copy(measuring, arguments);
  // The first pass only measures. It uses up the argument list it is given, so it works on a copy
  // and leaves the original for the second pass.
  const int length = std::vsnprintf(nullptr, 0, format, measuring);
  va_end(measuring);
  std::string text;
  if (length > 0) {
    // The extra character is room for the terminating zero, cut off again afterwards: "%d" with 12
    // has length 2, is written into 3 and ends as 2. An empty result or a formatting error skips
    // this and returns an empty string.
    text.resize(static_cast<size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    text.resize(static_cast<size_t>(length));
  }
  va_end(arguments);
  return text;
}

const InfoItem* findInfoText(const InfoPage& page, const std::string& text) {
  for (const InfoItem& item : page.items) {
    if (item.kind == InfoItemKind::text && item.text == text) return &item;
  }
  return nullptr;
}

std::vector<const InfoItem*> infoItemsOfKind(const InfoPage& page, InfoItemKind kind) {
  // The pointers refer into the page itself and lose their validity once it grows or is destroyed.
  std::vector<const InfoItem*> items;
  for (const InfoItem& item : page.items) {
    if (item.kind == kind) items.push_back(&item);
  }
  return items;
}

}  // namespace vostrel
