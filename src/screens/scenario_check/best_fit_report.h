#pragma once

#include <cstdint>
#include <string_view>

namespace vostrel {

// Compares every folder below the program's "Scenarios" folder with the
// check values the loaded save recorded and keeps the folder holding the
// most matching data files (of equal folders the one found first). 1 when
// such a folder was found, else 0.
int16_t findBestFitDataFolder();

// Names the best-fit folder of the last search and, file by file, how it
// compares; the folder becomes the scenario check's best-fit folder text.
void drawBestFitFolderReport();

// What the report says of a data file's compare state.
std::string_view bestFitResultText(int32_t state);

}  // namespace vostrel
