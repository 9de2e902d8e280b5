#pragma once

#include <cstddef>
#include <string>

namespace vostrel {

// The longest plain text the scrambled form holds: its character count is one
// byte and a longer text's stored form would pass 255 bytes.
inline constexpr std::size_t kScrambledTextLongest = 125;

// Replaces a text in place by its scrambled form: (n + 2) pairs of bytes whose
// first pair holds the count n, the next n the characters and the last none,
// each value spread over the masked bits of its pair; every other bit is a
// random filler, so each scramble stores different bytes. No stored byte is
// 0, as the files keep texts as C strings. An empty text stays empty; a text
// longer than kScrambledTextLongest keeps its first kScrambledTextLongest
// characters.
void scrambleText(std::string& text);

// Restores in place a text that scrambleText made. A text shorter than one
// pair stays as it is; a stored form cut short gives the characters its whole
// pairs still hold, and a restored 0 ends the text.
void unscrambleText(std::string& text);

}  // namespace vostrel
