#pragma once

#include <cstdint>

#include "ui/input/input_event.h"
#include "ui/screen/screen_pictures.h"

namespace vostrel {

inline constexpr int16_t kNoScreen = -1;
inline constexpr int16_t kTitleScreen = 2;
inline constexpr int16_t kEmailTitleScreen = 29;

// Records the screen to open at the next input event and pauses the
// presentation meanwhile; a second request replaces the first.
void requestScreen(int16_t screen);
int16_t pendingScreen();
// The main input callback.
int32_t handleMainInput(InputEvent& event);
void installMainInput(int16_t keepShown);
int32_t ignorePanelEvent(InputEvent& event);
// Null: no e-mail game to load.
void restartMainInput(const char* emailGameName);
void setBriefingTurn(int16_t turn);
int16_t loadScreenBackground(int16_t background, bool loadNow);
void drawScreenBorders(bool lockHeld);

// The openers of the screens of later subsystems, by screen number: a screen
// whose opener is not installed opens nothing.
using ScreenOpener = void (*)(int16_t screen);
void setScreenOpener(int16_t screen, ScreenOpener opener);
void clearScreenOpeners();

}  // namespace vostrel
