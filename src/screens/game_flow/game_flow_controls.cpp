/*
 * Holds the control tables of the hand-over, e-mail turn end, display options and end-of-game
 * screens, and hands out the one that belongs to a kind. The tables are writable and last as long
 * as the program: the opener changes control states in the very records returned here, so a state
 * set for one opening stays until it is set again. Texts that change are not stored in the
 * records, which point at character arrays, here or in the game-flow state, whose contents are
 * rewritten in place.
 */
#include "screens/game_flow/game_flow_controls.h"

#include <array>
#include <cstdio>

#include "screens/game_flow/game_flow_state.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int16_t kGameFlowLabelId = -100;
// An option button is 311 wide, so one in the left column ends at 352 and leaves 47 before the
// right column at 399.
constexpr int16_t kGameFlowOptionsLeftColumn = 41;
constexpr int16_t kGameFlowOptionsRightColumn = 399;
// The at-sign button's face in the buttons picture, below the title bar
// buttons and the file list's arrows and thumb.
constexpr int16_t kGameFlowAtSignCellX = 1;
constexpr int16_t kGameFlowAtSignCellY = 179;

using GameFlowOpponentText = std::array<char, kGameFlowOpponentTextLength + 1>;
// The entry fields' records point at these two arrays, so a new text must be written into them;
// storage that can move would leave the records pointing at the old place.
GameFlowOpponentText gameFlowOpponentNameText{};
GameFlowOpponentText gameFlowOpponentAddressText{};

char gameFlowResumeCaption[] = "Resume";
char gameFlowReturnCaption[] = "Return to Start";
char gameFlowExitAndSendCaption[] = "Exit and Send";
char gameFlowEndGameCaption[] = "End this Game";
char gameFlowOpponentNameLabel[] = "Opponents Name";
char gameFlowOpponentAddressLabel[] = "Opponents Address";

// Neighbouring rows lie 46 apart, such as 193 and 239, so the height of 44 leaves 2 between them.
constexpr ControlRecord gameFlowOptionButton(int16_t id, int16_t x, int16_t y) {
  return {.kind = kControlOptionButton, .id = id, .x = x, .y = y, .w = 311, .h = 44, .cellX = 228, .cellY = 1};
}

// Both labels get the same id, so a lookup by id cannot tell one from the other.
constexpr ControlRecord gameFlowLabel(int16_t y, char* text) {
  return {.kind = kControlStaticText, .id = kGameFlowLabelId, .x = 10, .y = y, .caption = text};
}

// The entry limit and the array size both come from kGameFlowOpponentTextLength: 35 characters
// typed and the closing zero just fill the 36 bytes.
constexpr ControlRecord gameFlowOpponentField(int16_t id, int16_t y, char* text) {
  return {.kind = kControlTextEntry, .id = id, .x = 200, .y = y, .caption = text,
          .maxLength = kGameFlowOpponentTextLength};
}

// The start button's caption is the array inside the game-flow state, so rewriting that array
// changes the button without touching this table. Tables are passed on as bare pointers without a
// length, which is why the empty record has to stay last.
ControlRecord gameFlowHandoverControls[] = {
    titleBarButton(kMinimiseControlId, 981, 61),
    titleBarButton(kExitControlId, 1001, 1),
    rightColumnButton(kGameFlowStartTurn, 193, gameFlowState().startTurnCaption.data()),
    rightColumnButton(kGameFlowResume, 285, gameFlowResumeCaption),
    rightColumnButton(kGameFlowReturnToStart, 675, gameFlowReturnCaption),
    ControlRecord{},
};

// Serves the turn end both with and without Resume; prepareGameFlowKind makes the difference by
// changing that button's state.
ControlRecord gameFlowEmailTurnEndControls[] = {
    titleBarButton(kMinimiseControlId, 981, 61),
    titleBarButton(kExitControlId, 1001, 1),
    gameFlowLabel(70, gameFlowOpponentNameLabel),
    gameFlowLabel(100, gameFlowOpponentAddressLabel),
    gameFlowOpponentField(kGameFlowOpponentNameField, 70, gameFlowOpponentNameText.data()),
    gameFlowOpponentField(kGameFlowOpponentAddressField, 100, gameFlowOpponentAddressText.data()),
    {.kind = kControlPictureButton, .id = kGameFlowAtSign, .x = 703, .y = 88, .w = 58, .h = 50,
     .cellX = kGameFlowAtSignCellX, .cellY = kGameFlowAtSignCellY},
    rightColumnButton(kGameFlowResume, 193, gameFlowResumeCaption),
    rightColumnButton(kGameFlowExitAndSend, 285, gameFlowExitAndSendCaption),
    rightColumnButton(kGameFlowEmailReturnToStart, 515, gameFlowReturnCaption),
    ControlRecord{},
};

// Each switch button shows the text of its switch's value.
ControlRecord gameFlowDisplayOptionControls[] = {
    titleBarButton(kMinimiseControlId, 981, 61),
    titleBarButton(kExitControlId, 1001, 1),
    rightColumnButton(kGameFlowOptionsResume, 193, gameFlowResumeCaption),
    gameFlowOptionButton(346, kGameFlowOptionsLeftColumn, 101),
    gameFlowOptionButton(328, kGameFlowOptionsLeftColumn, 193),
    gameFlowOptionButton(329, kGameFlowOptionsLeftColumn, 239),
    gameFlowOptionButton(330, kGameFlowOptionsLeftColumn, 285),
    gameFlowOptionButton(349, kGameFlowOptionsLeftColumn, 331),
    gameFlowOptionButton(334, kGameFlowOptionsLeftColumn, 377),
    gameFlowOptionButton(332, kGameFlowOptionsLeftColumn, 423),
    gameFlowOptionButton(333, kGameFlowOptionsLeftColumn, 469),
    gameFlowOptionButton(335, kGameFlowOptionsLeftColumn, 515),
    gameFlowOptionButton(336, kGameFlowOptionsLeftColumn, 561),
    gameFlowOptionButton(331, kGameFlowOptionsLeftColumn, 607),
    gameFlowOptionButton(345, kGameFlowOptionsRightColumn, 101),
    gameFlowOptionButton(337, kGameFlowOptionsRightColumn, 193),
    gameFlowOptionButton(338, kGameFlowOptionsRightColumn, 239),
    gameFlowOptionButton(341, kGameFlowOptionsRightColumn, 285),
    gameFlowOptionButton(339, kGameFlowOptionsRightColumn, 331),
    gameFlowOptionButton(344, kGameFlowOptionsRightColumn, 377),
    gameFlowOptionButton(340, kGameFlowOptionsRightColumn, 469),
    gameFlowOptionButton(342, kGameFlowOptionsRightColumn, 515),
    gameFlowOptionButton(343, kGameFlowOptionsRightColumn, 561),
    gameFlowOptionButton(362, kGameFlowOptionsRightColumn, 607),
    ControlRecord{},
};

// Of each pair at the same place the opening shows one.
ControlRecord gameFlowEndOfGameControls[] = {
    titleBarButton(kMinimiseControlId, 981, 61),
    titleBarButton(kExitControlId, 1001, 1),
    rightColumnButton(kGameFlowEndThisGame, 193, gameFlowEndGameCaption),
    rightColumnButton(kGameFlowExitAndSend, 193, gameFlowExitAndSendCaption),
    rightColumnButton(kGameFlowResume, 285, gameFlowResumeCaption),
    rightColumnButton(kGameFlowReturnToStart, 377, gameFlowReturnCaption),
    rightColumnButton(kGameFlowEmailReturnToStart, 377, gameFlowReturnCaption),
    ControlRecord{},
};

// Cuts a text that is too long: of 40 characters the first 35 are kept, then the closing zero. The
// "%s" format keeps a percent sign in a name from being read as a format.
void copyGameFlowOpponentText(GameFlowOpponentText& field, const std::string& text) {
  std::snprintf(field.data(), field.size(), "%s", text.c_str());
}

}  // namespace

// The caller gets the shared table itself, not a copy. The two e-mail kinds return the same one,
// so states set for either must be reset before the other opens.
ControlRecord* gameFlowControls(int16_t kind) {
  switch (kind) {
    case kGameFlowHandover: return gameFlowHandoverControls;
    case kGameFlowEmailTurnEnd:
    case kGameFlowEmailTurnEndNoResume: return gameFlowEmailTurnEndControls;
    case kGameFlowDisplayOptions: return gameFlowDisplayOptionControls;
    case kGameFlowEndOfGame: return gameFlowEndOfGameControls;
    default: return nullptr;
  }
}

// Kind and id must both match: 346 is found in the first option row, while 347 is in no row and
// gives false.
bool isGameFlowOptionButton(int16_t id) {
  bool found = false;
  forEachControl(gameFlowDisplayOptionControls, [&](const ControlRecord& control) {
    if (control.kind == kControlOptionButton && control.id == id) found = true;
  });
  return found;
}

void setGameFlowOpponentTexts(const std::string& name, const std::string& address) {
  copyGameFlowOpponentText(gameFlowOpponentNameText, name);
  copyGameFlowOpponentText(gameFlowOpponentAddressText, address);
}

// Points into the live array, so the text changes under a caller that keeps the pointer past the
// next setGameFlowOpponentTexts.
const char* gameFlowOpponentName() { return gameFlowOpponentNameText.data(); }
const char* gameFlowOpponentAddress() { return gameFlowOpponentAddressText.data(); }

}  // namespace vostrel
