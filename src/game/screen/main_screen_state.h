#pragma once

#include <cstdint>

namespace vostrel {

// The main game screen's own words. They outlive a closing of the screen;
// the opening resets the ones it says it resets.
struct MainScreenState {
  int16_t mainScreenDrawn = 0;    // the draw callback has painted the screen since it opened
  int16_t mainScreenLocked = 0;   // the player only watches a secure e-mail game
  int16_t sideHasSeveralCountries = 0;
  int16_t sideDisplayCountry = -1;  // the country the side display shows, -1 none yet
  int16_t noSelectionLatch = 0;     // 224 and 225 were disabled because nothing is selected
  int16_t replacementRecountDue = 0;
  int16_t refitButtonStale = 0;
  int16_t refitButtonState = 0;
  int16_t unitToSelectOnOpen = -1;
  int16_t noUnitHistory = 0;
  int16_t pointerSuspended = 0;      // set once on the way out of the program
  int64_t lastTabPointerTime = 0;    // milliseconds of the system clock
  int16_t tabAnimationFrame = 0;     // 0-5
  int16_t eliminatedUnitsViewOn = 0;
  int16_t turnStatusViewOn = 0;      // the turn status screen was opened from the tab strip
  int16_t indicatedAction = 0;       // the action indicator's stored undo kind
};

MainScreenState& mainScreenState();
// Back to the words of a fresh program, for tests.
void resetMainScreenState();

}  // namespace vostrel
