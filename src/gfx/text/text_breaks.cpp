/*
 * Recognises breaks at a given position in a text, testing two-character sequences before single
 * characters.
 */
#include "gfx/text/text_breaks.h"

namespace vostrel {

TextBreak textBreakAt(std::string_view text, size_t at) {
  const std::string_view rest = text.substr(at);
  // A carriage return and its line feed must match as a pair first, or they would end two lines.
  if (rest.starts_with(kLineBreak) || rest.starts_with("\r\n")) return {TextBreakKind::Line, 2};
  if (rest.starts_with(kPageBreak)) return {TextBreakKind::Page, 2};
  if (rest.starts_with('\r') || rest.starts_with('\n')) return {TextBreakKind::Line, 1};
  return {};
}

bool holdsTextBreak(std::string_view text) {
  for (size_t at = 0; at < text.size(); ++at) {
    if (textBreakAt(text, at).kind != TextBreakKind::None) return true;
  }
  return false;
}

}  // namespace vostrel
