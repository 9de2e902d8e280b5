#pragma once

// The pictures' colour key (magenta) stands for "nothing here" and must never
// reach the screen, neither whole nor blended into what is drawn over it.

#include <optional>
#include <string>

#include "gfx/pictures/picture_surface.h"

namespace vostrel::test {

// Where the shown picture holds key-tinted pixels, "N pixels in (x0, y0) to
// (x1, y1)"; none when it holds none. The pages' purple is a colour of its
// own, not the key mixed in.
std::optional<std::string> keyTintedPixels(const PictureSurface& shown);

}  // namespace vostrel::test
