#pragma once

#include <string>

namespace vostrel {

// A scenario played in a window of its battle's map numbers its hexes from
// the window's corner, but its designer placed everything by the battle's
// numbers, and those are the ones a player reads: "(column, row)" of the
// loaded map's hex (column, row) as the battle's map numbers it.
std::string battleHexText(int column, int row);

}  // namespace vostrel
