#pragma once

#include <cstdint>
#include <string>

#include "screens/game_flow/game_flow_state.h"
#include "ui/control_table/control_record.h"

namespace vostrel {

// The ids the game-flow screens answer for (the load and save dialog's own
// are the dialog's).
inline constexpr int16_t kGameFlowStartTurn = 300;
inline constexpr int16_t kGameFlowResume = 301;
inline constexpr int16_t kGameFlowReturnToStart = 302;
inline constexpr int16_t kGameFlowExitAndSend = 308;
inline constexpr int16_t kGameFlowEndThisGame = 309;
inline constexpr int16_t kGameFlowEmailReturnToStart = 174;
inline constexpr int16_t kGameFlowOptionsResume = 310;
inline constexpr int16_t kGameFlowAtSign = 384;
inline constexpr int16_t kGameFlowSecondAtSign = 385;
// The opponent's name and address fields of the e-mail turn end.
inline constexpr int16_t kGameFlowOpponentNameField = -101;
inline constexpr int16_t kGameFlowOpponentAddressField = -102;
// The longest opponent name or address the fields take.
inline constexpr int16_t kGameFlowOpponentTextLength = 35;

// The load and save dialog's two kinds have a table of their own.
inline bool isGameFlowDialogKind(int16_t kind) {
  return kind == kGameFlowSaveDialog || kind == kGameFlowEmailFileDialog;
}

// The control table of the hand-over (kind 0), the e-mail turn end (3 and
// 4), the display options (5) and the end of the game (6); null for the
// dialog's kinds and any other.
ControlRecord* gameFlowControls(int16_t kind);
// Whether the id is one of the display options' switch buttons.
bool isGameFlowOptionButton(int16_t id);

// The opponent's name and address as the e-mail turn end's fields edit them.
void setGameFlowOpponentTexts(const std::string& name, const std::string& address);
const char* gameFlowOpponentName();
const char* gameFlowOpponentAddress();

}  // namespace vostrel
