#pragma once

#include <cstddef>
#include <string_view>

namespace vostrel {

// The break sequences of proportional text: backslash and n ends a line,
// backslash and p a page; a carriage return with a line feed, and a lone
// carriage return or line feed, also end a line.

inline constexpr std::string_view kLineBreak = "\\n";
inline constexpr std::string_view kPageBreak = "\\p";

enum class TextBreakKind { None, Line, Page };

struct TextBreak {
  TextBreakKind kind = TextBreakKind::None;
  size_t length = 0;  // characters the break takes
};

TextBreak textBreakAt(std::string_view text, size_t at);

// Whether the text holds a break of either kind.
bool holdsTextBreak(std::string_view text);

// A null text counts as empty.
inline std::string_view textView(const char* text) {
  return text != nullptr ? std::string_view(text) : std::string_view();
}

}  // namespace vostrel
