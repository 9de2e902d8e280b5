#pragma once

#include <optional>

#include "shell/start_up/start_up_failure.h"

namespace vostrel {

class GraphicsSystem;
class PictureArchiveSet;
struct PictureMemoryCounters;

// The picture side of start-up, in its order: the six archives opened at
// start, the graphics system with its window, the start pictures and the
// work pictures. Each stage that can fail says why.

std::optional<StartUpFailure> openStartArchives(PictureArchiveSet& archives, PictureMemoryCounters& counters);

// Chooses the display, makes the graphics system (kept in the main objects)
// and starts it on "TEV_Editor.qvg".
std::optional<StartUpFailure> startGraphicsSystem(PictureArchiveSet& archives, bool startOnEmail);

// Loads the start pictures into their statistics sets; a picture that does
// not load is only counted.
void loadStartPictures(GraphicsSystem& graphics, PictureArchiveSet& archives, PictureMemoryCounters& counters);

// The blank pictures the screens draw on.
void createWorkPictures(GraphicsSystem& graphics);

}  // namespace vostrel
