#pragma once

#include <cstdint>

namespace vostrel {

// Points the picture slot at an entry of the game's own archive
// "GamePicts.qvr" and loads it: the screens and panels put their buttons
// picture into slot 13 this way when they open. False when it cannot be loaded.
bool loadGamePicture(int32_t picture, const char* entry);

}  // namespace vostrel
