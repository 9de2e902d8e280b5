#pragma once

#include "data/game_database.h"

namespace vostrel::test {

// The map without the selection highlight and the redraw marks that moving
// the highlight leaves, for comparing what the tools painted.
inline HexMap paintedMap(HexMap map) {
  for (std::vector<HexCell>& column : map) {
    for (HexCell& cell : column) {
      setHexField(cell, kSelectedHighlight, 0);
      setHexField(cell, kRedraw, 0);
    }
  }
  return map;
}

// The first cell where two maps of the same shape differ, as "(column, row)";
// empty when they agree.
inline std::string firstDifference(const HexMap& actual, const HexMap& expected) {
  if (actual.size() != expected.size()) return "map sizes differ";
  for (size_t column = 0; column < actual.size(); ++column) {
    for (size_t row = 0; row < actual[column].size(); ++row) {
      if (!(actual[column][row] == expected[column][row])) {
        return "(" + std::to_string(column) + ", " + std::to_string(row) + ")";
      }
    }
  }
  return {};
}

}  // namespace vostrel::test
