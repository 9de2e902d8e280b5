#include "screens/front_end/screens_front_end.h"

#include "data/game_database.h"
#include "loading/saved_games/save_load_state.h"
#include "screens/game_start/game_start_screen.h"
#include "screens/options/options_screen.h"
#include "screens/title/display_mode_switch.h"
#include "screens/title/title_screen.h"
#include "screens/turn_start/turn_start_screen.h"

namespace vostrel {

SideOptionBlocks& ScreensFrontEnd::gameStartChoices() { return gameDatabase().gameStrings.gameOptionDefaults; }

bool ScreensFrontEnd::isHotSeatChosen() const { return vostrel::isHotSeatChosen(); }

// The scenario check screen that shows this message comes later: a game
// whose scenario files differ is simply not loaded.
void ScreensFrontEnd::setScenarioCheckMessage(int16_t, const std::string&, int16_t) {}

void ScreensFrontEnd::setStartScreenPromptPending(int16_t flag) { vostrel::setStartScreenPromptPending(flag); }

void ScreensFrontEnd::switchDisplayMode(int32_t mode, bool reopen) { vostrel::switchDisplayMode(mode, reopen); }

bool ScreensFrontEnd::isTutorialActive() const { return isLessonActive() != 0; }

bool ScreensFrontEnd::isTutorialStartPending() const { return isLessonStartPending(); }

void ScreensFrontEnd::clearTutorialStartPending() { setLessonStartPending(false); }

void ScreensFrontEnd::clearGameStartPending() { vostrel::clearGameStartPending(); }

void ScreensFrontEnd::setTurnStartHandover(int16_t flag) { vostrel::setTurnStartHandover(flag); }

int16_t ScreensFrontEnd::turnStartHandover() const { return vostrel::turnStartHandover(); }

bool ScreensCreditsRoll::isCreditsRolling() const { return vostrel::isCreditsRolling(); }

void ScreensCreditsRoll::stepCreditsRoll() { vostrel::stepCreditsRoll(); }

}  // namespace vostrel
