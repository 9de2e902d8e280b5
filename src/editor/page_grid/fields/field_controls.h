#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"
#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

// The controls of a data page's field editor, on control page `page` (-100
// every page, -99 .. -94 one of them). Sizes are measured when first drawn.

// A caption; its text is kept for the whole run.
ControlRecord fieldCaption(int16_t page, int16_t x, int16_t y, const char* text);
// A text the page changes while it runs.
ControlRecord statusField(int16_t page, int16_t x, int16_t y, char* text);
ControlRecord textField(int16_t page, int16_t x, int16_t y, char* text, int16_t length);
ControlRecord numberField(int16_t page, int16_t x, int16_t y, uint8_t* value, int16_t maximum);
ControlRecord listField(int16_t page, int16_t x, int16_t y, uint8_t* value, PopupMenuItem* items);

constexpr PopupMenuItem textItem(int16_t id, const char* text) { return {.type = kPopupText, .id = id, .text = text}; }

}  // namespace vostrel
