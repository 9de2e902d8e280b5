#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vostrel {

// The credits text of the options screen's second page: plain text, one row
// of the roll per line, in the program folder's "Manuals" folder.
inline constexpr size_t kCreditsLineCharacters = 259;
// Nothing past this is read: the credits are a few kilobytes, and the roll
// reads the file again on every tick.
inline constexpr int64_t kLongestCreditsFile = 1 << 20;

std::string creditsFilePath();

// Hands each line of the file to `take`, without its line end (LF or CR LF),
// cut to its first kCreditsLineCharacters characters and ended by a NUL as
// any text the program keeps, until `take` answers false or the file (or its
// first kLongestCreditsFile bytes) ends. False when the file cannot be opened.
bool readCreditsLines(const std::string& path, const std::function<bool(std::string_view line)>& take);

}  // namespace vostrel
