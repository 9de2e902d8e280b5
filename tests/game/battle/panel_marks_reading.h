/*
 * Picks texts and copies out of a list of panel marks and finds one by its exact position, so that
 * a test need not know where in the list it stands.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/battle/panel/battle_panel_marks.h"

namespace vostrel::test {

inline std::vector<PanelText> textsOf(const PanelMarks& marks) {
  // Keeps the list's order, which lets a test read texts row by row.
  std::vector<PanelText> texts;
  for (const PanelMark& mark : marks) {
    if (const auto* text = std::get_if<PanelText>(&mark)) texts.push_back(*text);
  }
  return texts;
}

inline std::vector<PanelCopy> copiesOf(const PanelMarks& marks) {
  std::vector<PanelCopy> copies;
  for (const PanelMark& mark : marks) {
    if (const auto* copy = std::get_if<PanelCopy>(&mark)) copies.push_back(*copy);
  }
  return copies;
}

// The text drawn at (x, y), if any.
inline std::optional<PanelText> textAt(const PanelMarks& marks, int32_t x, int32_t y) {
  for (const PanelText& text : textsOf(marks)) {
    // The first match wins; a later text at the same point is not seen.
    if (text.x == x && text.y == y) return text;
  }
  return std::nullopt;
}

// The copy whose top-left lands at (x, y), if any.
inline std::optional<PanelCopy> copyAt(const PanelMarks& marks, int32_t x, int32_t y) {
  for (const PanelCopy& copy : copiesOf(marks)) {
    if (copy.x == x && copy.y == y) return copy;
  }
  return std::nullopt;
}

}  // namespace vostrel::test
