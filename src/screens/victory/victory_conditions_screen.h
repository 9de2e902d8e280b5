#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// The victory conditions screen (129): the turn and its title, the score
// now and as it would end if nothing changed any more, the levels of victory
// and the options each side plays under. Resume goes back to the map.

inline constexpr int16_t kVictoryConditionsScreen = 129;
inline constexpr int16_t kVictoryResumeButton = 311;

// Nothing opens when the buttons picture cannot be loaded.
void openVictoryConditionsScreen();
void drawVictoryConditionsScreen();
int16_t handleVictoryConditionsCommand(int16_t id, int16_t modifier);
int16_t queryVictoryConditionsControlState(int16_t id);

// The lines of the screen's heading: the current turn's title (empty when
// the scenario gives none), "Turn %d of %d", and the score sentences now
// and at the end when nothing changes any more.
struct VictoryHeadingTexts {
  std::string turnTitle;
  std::string turnLine;
  std::string scoreNow;
  std::string scoreProjected;
};
VictoryHeadingTexts victoryHeadingTexts(int32_t margin, int32_t projectedMargin);

}  // namespace vostrel
