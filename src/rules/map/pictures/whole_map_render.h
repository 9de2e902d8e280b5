#pragma once

namespace vostrel {

// Unless skipDrawing, draws every hex of the play area into the map work
// picture at its place on the map: its ground, what stands on it and, while a
// hex-information overlay is on, the overlay; with hideGrid the hex grid is
// off for the drawing. Unless keepPicture, the picture is then written to the
// first free "mapDump01.bmp" .. "mapDump99.bmp" of the current folder (none
// when all exist) and the ground map is copied back into it.
void renderWholeMap(bool keepPicture, bool skipDrawing, bool hideGrid);

}  // namespace vostrel
