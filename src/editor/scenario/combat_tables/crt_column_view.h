#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/records/crt_record.h"

namespace vostrel {

// The page edits the current table a column at a time: the column's fields
// bind to a view of it, and its results and those of its two neighbours are
// shown as text beside the fields.

// What a column shows: its heading and the cell text of each row, marked
// where the row is an overrun. A column outside the table shows the heading
// given and "  .  " in every row.
struct CrtColumnTexts {
  std::string heading;
  std::array<std::string, kCrtRows> rows;
  std::array<bool, kCrtRows> overrun{};
};
CrtColumnTexts crtColumnTexts(int16_t table, int16_t column, const char* missingHeading);

// Selects the column and fills the view from the current table.
void loadCrtColumnView(int16_t column);
// Writes the view into the selected column of the edit copy.
void storeCrtColumnView();
// `live` (at every poll of the page's states): the results and threshold
// chosen in the fields go straight into the current table, and the selected
// column is drawn again when any changed. Otherwise it is drawn; the caller
// holds the display lock.
void syncCrtColumnView(bool live);
// Draws the three columns, unless they stand for the selected column already
// and `force` is not set.
void drawCrtNeighbourColumns(bool force);
// The column before (or after) the selected one, kept within the table.
void stepCrtColumn(bool backwards);

}  // namespace vostrel
