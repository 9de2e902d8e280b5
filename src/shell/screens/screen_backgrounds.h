#pragma once

#include <cstdint>

namespace vostrel {

// The background pictures the screen table loads into the screen background
// picture before a screen opens (loadScreenBackground, screen_switching.h).
inline constexpr int16_t kNoScreenBackground = 0;
inline constexpr int16_t kPlainBackground = 1;
inline constexpr int16_t kEditorBackground = 2;
inline constexpr int16_t kWelcomeBackground = 3;
inline constexpr int16_t kGameStartBackground = 102;
inline constexpr int16_t kMapBackground = 104;
inline constexpr int16_t kEmailBackground = 106;
inline constexpr int16_t kTurnBriefingBackground = 107;
inline constexpr int16_t kCentreBackground = 108;
inline constexpr int16_t kStatusBackground = 109;
inline constexpr int16_t kChosenBriefingBackground = 110;

inline constexpr const char* kBackgroundArchive = "Backgrounds.qvr";
// The map screen's background, whose frame around the map window also
// borders the battle screens.
const char* mapBackgroundEntry();

}  // namespace vostrel
