#pragma once

#include <cstdint>

namespace vostrel {

inline constexpr int16_t kNoGroundPictureShown = -1;

// Puts the painted map of a ground condition (good ground 1, or any other)
// into the map work picture, at that picture's size, unless it is there
// already and `force` is clear, then has the objective names drawn again
// unless `skipNames`. While the scenario editor is open its own ground
// selection takes the place of `groundCondition`. Without a started graphics
// system there is nothing to copy and only the condition is recorded; a map
// picture that cannot be loaded leaves everything as it was.
void loadGroundMapPicture(int groundCondition, bool force, bool skipNames);

// The next load copies its picture whatever was shown.
void forgetGroundMapPicture();

// The ground condition whose map is in the work picture, or kNoGroundPictureShown.
int16_t groundPictureShown();

// The scenario editor installs its ground selection while it is open; null
// when it closes.
using EditorGroundModeSource = int (*)();
void setEditorGroundModeSource(EditorGroundModeSource source);

}  // namespace vostrel
