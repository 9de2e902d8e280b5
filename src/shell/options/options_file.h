#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vostrel {

// The settings the program keeps between runs, as the text file
// "options.txt" of the program folder: one "key = value" line per setting,
// grouped under banner lines. The settings themselves live in GameSettings,
// the folders and the display switches; the file only mirrors them.
inline constexpr const char* kOptionsFileName = "options.txt";

// Sets the defaults, then reads the file; a missing file leaves the defaults.
// A file that held a value outside its range is written back with the value
// taken instead.
void readOptions();
// Writes the whole file anew from the current values; nothing while a
// tutorial lesson runs or when the file cannot be written (the old file then
// stays as it was).
void writeOptions();
// Every option to its default, on the first call only.
void setDefaultOptions();
// The file's text for the current values, every line ending in CR LF: what
// writeOptions writes, and what the game-folder kit seeds a folder with.
std::string encodeOptionsFile();
// Stores one value by its key index (0-47): 0 for the end key 45, else 1
// (also for an index outside the table, which stores nothing).
int16_t applyOption(const std::string& value, int16_t keyIndex);

// How many values outside their range applyOption has taken at the nearest
// value allowed, since the start.
int outOfRangeOptionValues();

// Applies the lines of an options file's text, up to its end marker, over
// the values as they are (the defaults are not set first). A key counts only
// at the start of a line; the line end (LF, or CR LF) and the blanks at the
// end of the value are not part of it; only the first 259 characters of a
// longer line are read.
void applyOptionsText(std::string_view text);

// Makes the next setDefaultOptions act again, as at start: for tests, and
// for the game-folder kit, which seeds every folder with the same defaults.
void allowDefaultOptionsAgain();

}  // namespace vostrel
