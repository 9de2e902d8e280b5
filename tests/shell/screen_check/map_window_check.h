#pragma once

// A page that shows the map shows it: its map window is not the one plain
// ground a dialog page puts there, nor black.

#include <cstdint>
#include <optional>
#include <string>

#include "gfx/pictures/picture_surface.h"
#include "ui/screen/screen_pictures.h"

namespace vostrel::test {

// Whether the screen numbered so is one whose page is the map itself (the
// editor's hub, its map pages and the area painter, the main screen).
bool showsTheMap(int16_t screen);

// "the map window is N% one colour (r, g, b)" when one colour fills most of
// the window's rectangle of the shown picture; none when the map shows.
std::optional<std::string> plainMapWindow(const PictureSurface& shown, const ScreenRect& window);

}  // namespace vostrel::test
