/*
 * Answers two service interfaces by passing each call to a free function of the screen concerned,
 * so callers depend on the interface and not on the screens. Neither class adds fields of its own:
 * a flag set through one method is kept by the screen's module and read back from there by its
 * partner.
 */
#include "screens/front_end/screens_front_end.h"

#include "data/game_database.h"
#include "loading/saved_games/save_load_state.h"
#include "screens/game_flow/game_flow_screen.h"
#include "screens/game_start/game_start_screen.h"
#include "screens/info_popup/window/info_popup_window.h"
#include "screens/options/options_screen.h"
#include "screens/reinforcements/reinforcement_screen.h"
#include "screens/scenario_check/scenario_check_screen.h"
#include "screens/title/display_mode_switch.h"
#include "screens/title/title_screen.h"
#include "screens/turn_start/turn_start_screen.h"
#include "screens/turn_status/turn_status_screen.h"

namespace vostrel {

// Hands out a reference into the loaded database, not a copy, so whatever the caller writes
// becomes the scenario's option defaults at once.
SideOptionBlocks& ScreensFrontEnd::gameStartChoices() { return gameDatabase().gameStrings.gameOptionDefaults; }

// The vostrel:: is needed wherever a method has the same name as the free function: without it the
// name would find the method itself, which would then call itself without end.
bool ScreensFrontEnd::isHotSeatChosen() const { return vostrel::isHotSeatChosen(); }

void ScreensFrontEnd::setScenarioCheckMessage(int16_t kind, const std::string& name, int16_t checkValue) {
  vostrel::setScenarioCheckMessage(kind, name, checkValue);
}

void ScreensFrontEnd::setStartScreenPromptPending(int16_t flag) { vostrel::setStartScreenPromptPending(flag); }

void ScreensFrontEnd::switchDisplayMode(int32_t mode, bool reopen) { vostrel::switchDisplayMode(mode, reopen); }

// The lesson state is a number; any value but 0 counts as active.
bool ScreensFrontEnd::isTutorialActive() const { return isLessonActive() != 0; }

bool ScreensFrontEnd::isTutorialStartPending() const { return isLessonStartPending(); }

void ScreensFrontEnd::clearTutorialStartPending() { setLessonStartPending(false); }

void ScreensFrontEnd::clearGameStartPending() { vostrel::clearGameStartPending(); }

void ScreensFrontEnd::setTurnStartHandover(int16_t flag) { vostrel::setTurnStartHandover(flag); }

int16_t ScreensFrontEnd::turnStartHandover() const { return vostrel::turnStartHandover(); }

// The turn-flow mark has three parts: this sets it, turnFlowHandover reads it without changing it,
// and clearTurnFlowHandover takes it away.
void ScreensFrontEnd::markTurnFlowHandover() { vostrel::markTurnFlowHandover(); }

int16_t ScreensFrontEnd::turnFlowHandover() const { return turnFlowHandoverMark(); }

void ScreensFrontEnd::clearTurnFlowHandover() { clearTurnFlowHandoverMark(); }

bool ScreensOverTheMap::isCreditsRolling() const { return vostrel::isCreditsRolling(); }

void ScreensOverTheMap::stepCreditsRoll() { vostrel::stepCreditsRoll(); }

bool ScreensOverTheMap::isTurnStatusScreenOpen() const { return vostrel::isTurnStatusScreenOpen(); }

bool ScreensOverTheMap::isReinforcementScreenOpen() const { return vostrel::isReinforcementScreenOpen(); }

// The event goes on by reference, so a change the screen makes to it is seen by the caller.
void ScreensOverTheMap::clickReinforcementMap(InputEvent& event) { vostrel::clickReinforcementMap(event); }

bool ScreensOverTheMap::isInfoPopupOpen() const { return vostrel::isInfoPopupOpen(); }

void ScreensOverTheMap::closeInfoPopup() { vostrel::closeInfoPopup(); }

void ScreensOverTheMap::openControlInfoPopup(const ControlRecord& control, int16_t kind) {
  vostrel::openControlInfoPopup(control, kind);
}

void ScreensOverTheMap::openInfoPopup(int16_t column, int16_t row, int16_t kind, int16_t subject) {
  vostrel::openInfoPopup(column, row, kind, subject);
}

}  // namespace vostrel
