#pragma once

// What a game's map must not show that the screens' own checks cannot see:
// the scenario editor's layers, which a page left otherwise than by its own
// buttons leaves on, darkening the game's hexes and banding the map's edge.

#include <optional>
#include <string>

namespace vostrel::test {

// The editor's layers still on, named; none when the map shows none of them.
std::optional<std::string> editorLayersOnTheGameMap();

}  // namespace vostrel::test
