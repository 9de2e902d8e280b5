#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"

namespace vostrel {

// A table may carry up to six pages of fields: id -100 is on every page,
// -99 to -94 are pages 1 to 6.
inline constexpr int16_t kEveryPageId = -100;
inline constexpr int16_t kFirstPageId = -99;
inline constexpr int16_t kLastPageId = -94;

// Hides every page control and the record buttons (ids 36 to 43) of a table.
void resetPageControls(ControlRecord* table);
void resetScreenPageControls();
// Hides and erases the other pages' controls, then shows page 1 to 6.
void showControlPage(int16_t page);
// Marks the page's fields and status texts for drawing, erasing their box
// first when bit 0 of `erase` is set.
void setPageFieldsErase(int16_t erase, int16_t page);

// Modal mode: a page's dialog over the map window.
int16_t isModalMode();
void setModalMode(int16_t on);

}  // namespace vostrel
