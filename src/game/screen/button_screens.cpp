/*
 * Looks up the screen id for a main screen button; the pairs are fixed except for the victory
 * button, whose answer depends on whether the game is finished at the time of the call.
 */
#include "game/screen/button_screens.h"

#include "game/screen/main_screen_ids.h"
#include "game/screen/play_mode.h"

namespace vostrel {

namespace {

constexpr int32_t kDataPagesScreen = 127;
constexpr int32_t kSaveLoadScreen = 111;
constexpr int32_t kVictoryScreen = 129;
constexpr int32_t kEndOfGameScreen = 130;
constexpr int32_t kResultsScreen = 124;
constexpr int32_t kUnitInformationScreen = 128;

}  // namespace

int32_t screenOpenedByButton(int16_t id) {
  switch (id) {
    case kDataPagesButton: return kDataPagesScreen;
    case kSaveLoadButton: return kSaveLoadScreen;
    // A finished game shows its end instead of the conditions.
    case kVictoryButton: return isGameFinished() ? kEndOfGameScreen : kVictoryScreen;
    case kResultsButton: return kResultsScreen;
    case kUnitInformationButton: return kUnitInformationScreen;
    // Every screen id above is positive, so -1 cannot be mistaken for one.
    default: return -1;
  }
}

}  // namespace vostrel
