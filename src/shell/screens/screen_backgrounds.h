#pragma once

#include <cstdint>
#include <string>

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

// The turn picture's name without the turn: the side to move's, as the
// scenario names it or else the standard one.
std::string briefingBaseName();
// The briefing archive's entry of one turn's picture.
std::string briefingTurnEntry(const std::string& baseName, int16_t turn);
// Whether the scenario's briefing archive holds the side to move's picture of
// `turn`; false without pictures.
bool hasTurnBriefingPicture(int16_t turn);

}  // namespace vostrel
