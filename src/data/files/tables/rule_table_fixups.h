#pragma once

namespace vostrel {

// Conversions of rule tables just read from second-extension files, whose
// layout meant some fields differently.

// Every terrain type takes its combat tables from the fields that older files
// kept them in.
void fixupTerrainData();

// Every combat results table: the table type becomes 0 or 1 and each column
// stands for odds level index + 2; then a table whose first odds column is
// not 0 has its columns moved down so that that column (1-based) comes first,
// the columns freed at the end are cleared, and the first odds column is 0.
void fixupCrtData();

}  // namespace vostrel
