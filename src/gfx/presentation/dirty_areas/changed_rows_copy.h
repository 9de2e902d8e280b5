#pragma once

#include "gfx/drawing/pixels/pixel_view.h"
#include "gfx/pictures/picture_surface.h"

namespace vostrel {

// Copies `area` from `from` to the same place in `to`, row by row, skipping
// the rows that already match. Returns the band of `area` between the first
// and the last row that changed: empty when none did, or when `area` does not
// lie inside both surfaces (nothing is copied then).
PixelRect copyChangedRows(const PictureSurface& from, PictureSurface& to, const PixelRect& area);

}  // namespace vostrel
