#pragma once

#include <cstdint>

namespace vostrel {

// What the saves and loads leave behind for the screens (the view origin a
// load read is kept by setSavedViewOrigin).
struct SaveLoadState {
  int16_t savedOrLoaded = 0;  // 1 after any save or load
  int16_t lessonActive = 0;   // 1 while a tutorial lesson runs
};

SaveLoadState& saveLoadState();

inline int16_t isLessonActive() { return saveLoadState().lessonActive != 0 ? 1 : 0; }

}  // namespace vostrel
