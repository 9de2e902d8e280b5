/*
 * Makes the control records of a data page's fields. Values, item lists and the texts of status
 * and entry fields are kept as the caller's pointers, so they must outlive the table; only
 * captions are copied.
 */
#include "editor/page_grid/fields/field_controls.h"

#include <deque>
#include <string>

namespace vostrel {

namespace {

// The pages' tables point at their captions for the whole run.
char* keptCaption(const char* text) {
  // A deque does not move its strings when it grows at the end, so pointers handed out earlier
  // hold.
  static std::deque<std::string> captions;
  return captions.emplace_back(text).data();
}

}  // namespace

ControlRecord fieldCaption(int16_t page, int16_t x, int16_t y, const char* text) {
  return {.kind = kControlStaticText, .id = page, .x = x, .y = y, .caption = keptCaption(text)};
}

ControlRecord statusField(int16_t page, int16_t x, int16_t y, char* text) {
  return {.kind = kControlStatusText, .id = page, .x = x, .y = y, .caption = text};
}

ControlRecord textField(int16_t page, int16_t x, int16_t y, char* text, int16_t length) {
  return {.kind = kControlTextEntry, .id = page, .x = x, .y = y, .caption = text, .maxLength = length};
}

// The value is one byte, so the maximum must not exceed 255.
ControlRecord numberField(int16_t page, int16_t x, int16_t y, uint8_t* value, int16_t maximum) {
  return {.kind = kControlNumberEntry, .id = page, .x = x, .y = y, .value = value, .minimum = 0, .maximum = maximum};
}

ControlRecord listField(int16_t page, int16_t x, int16_t y, uint8_t* value, PopupMenuItem* items) {
  return {.kind = kControlPopupList, .id = page, .x = x, .y = y, .value = value, .items = items};
}

}  // namespace vostrel
