#pragma once

#include <cstdint>

namespace vostrel {

// The options screen (134: music, sound, resolution, names and the shading
// of the areas of operation) and the credits page (135, the credits rolling
// up), both reached from the title screen and leaving for it with "Back".

inline constexpr int16_t kOptionsScreen = 134;
inline constexpr int16_t kCreditsScreen = 135;
inline constexpr int16_t kOptionsPage = 0;
inline constexpr int16_t kCreditsPage = 1;

struct OptionsScreenState {
  int16_t page = kOptionsPage;
  // 1 when the display offers no 1280 x 1024 mode at 16 bits.
  int16_t no1280 = 0;
  // Pixels the credits have rolled, one a tick.
  int16_t creditsCounter = 0;
  int16_t creditsRolling = 0;
  // The volumes last applied, taken from the fields by the first state query
  // of the run; a field that differs from its value is applied at the next.
  int16_t volumesRemembered = 0;
  uint8_t lastMusicVolume = 0;
  uint8_t lastSoundVolume = 0;
  // The bytes the two number fields edit, 0 to 100.
  uint8_t musicVolume = 0;
  uint8_t soundVolume = 0;
};

OptionsScreenState& optionsScreenState();
// As at program start: for tests.
void resetOptionsScreenState();

// Opens page 0 (the options) or 1 (the credits).
void openOptionsScreen(int16_t page);
void drawOptionsVersion();
int16_t handleOptionsCommand(int16_t id, int16_t modifier);
int16_t queryOptionsControlState(int16_t id);

// While the credits page is open the main tick steps the roll.
bool isCreditsRolling();
// Rolls the credits one pixel up and draws them.
void stepCreditsRoll();

}  // namespace vostrel
