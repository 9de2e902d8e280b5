/*
 * Describes the game-start screen's controls twice over: a constant list of options, tying each
 * button id to its place and its choice word, and the control table built from that list plus the
 * fixed buttons. Command and state code look an id up in the list, while the screen works on the
 * table. The start button's record points at a caption buffer that is rewritten in place, so a new
 * caption needs no change to the table.
 */
#include "screens/game_start/game_start_controls.h"

#include <array>

#include "data/records/game_state.h"
#include "data/records/record_constants.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int16_t kGameStartOptionWidth = 311;
// The option rows of a group lie 52 pixels apart, for instance 225, 277 and 329, which leaves 8
// pixels between buttons of this height.
constexpr int16_t kGameStartOptionHeight = 44;
// The option frames' overlay column and first row in the frames picture.
constexpr int16_t kGameStartOptionFrameX = 228;
constexpr int16_t kGameStartOptionFrameY = 1;
constexpr int16_t kGameStartAlliedColumnX = 61;
constexpr int16_t kGameStartAxisColumnX = 388;
// The same row as option 147, which stands in the Allied column, so the two buttons sit side by
// side.
constexpr int16_t kGameStartAnimationY = 86;

// The cast is required: braces do not accept a narrowing from an int parameter to the record's
// uint8_t.
constexpr GameStartOption gameStartAlliedOption(int16_t id, int16_t y, int word, bool fixedByEmail) {
  return {id, kGameStartAlliedColumnX, y, kSideAllied, static_cast<uint8_t>(word), fixedByEmail};
}

constexpr GameStartOption gameStartAxisOption(int16_t id, int16_t y, int word, bool fixedByEmail) {
  return {id, kGameStartAxisColumnX, y, kSideAxis, static_cast<uint8_t>(word), fixedByEmail};
}

// Ids must stay unique, since the lookup returns the first match. The array's size also enters the
// control count, so a new row here gets its control without further changes. Paired Allied and
// Axis rows share their y, word and e-mail flag; 115 and 123, for example, both stand at 225.
constexpr std::array<GameStartOption, 15> kGameStartOptions = {{
    {147, kGameStartAlliedColumnX, 86, kGameWideOptions, kOptionRandomWeather, false},
    gameStartAlliedOption(kGameStartAlliedPlayer, 225, kOptionComputerLevel, true),
    gameStartAlliedOption(116, 277, kOptionAreasOfOps, false),
    gameStartAlliedOption(120, 329, kOptionUnknownUnits, false),
    gameStartAlliedOption(118, 450, kOptionReplacementBonus, true),
    gameStartAlliedOption(119, 502, kOptionDiceBonus, true),
    gameStartAlliedOption(121, 554, kOptionCombatAdvisorOff, true),
    gameStartAlliedOption(122, 606, kOptionPointsHandicap, true),
    gameStartAxisOption(kGameStartAxisPlayer, 225, kOptionComputerLevel, true),
    gameStartAxisOption(124, 277, kOptionAreasOfOps, false),
    gameStartAxisOption(128, 329, kOptionUnknownUnits, false),
    gameStartAxisOption(126, 450, kOptionReplacementBonus, true),
    gameStartAxisOption(127, 502, kOptionDiceBonus, true),
    gameStartAxisOption(129, 554, kOptionCombatAdvisorOff, true),
    gameStartAxisOption(130, 606, kOptionPointsHandicap, true),
}};

std::array<char, kGameStartCaptionBytes> gameStartCaption{};
char gameStartEmailCaption[] = "Setup Email Game";
char gameStartHotSeatCaption[] = "Setup Hot Seat Game";
char gameStartGoBackCaption[] = "Go Back";

// Two title buttons, four captioned buttons, the animation speed, the
// choices and the end record.
constexpr size_t kGameStartControlCount = 2 + 4 + 1 + kGameStartOptions.size() + 1;

// The count comes to 2 + 4 + 1 + 15 + 1 = 23. The steps below fill records 0 to 21, and record 22
// keeps its default values. A fixed button added here must be added to the count too, or it takes
// the end record's place.
std::array<ControlRecord, kGameStartControlCount> makeGameStartControls() {
  std::array<ControlRecord, kGameStartControlCount> controls{};
  size_t next = 0;
  controls[next++] = titleBarButton(kMinimiseControlId, 981, 61);
  controls[next++] = titleBarButton(kExitControlId, 1001, 1);
  controls[next++] = rightColumnButton(kGameStartStartButton, 193, gameStartCaption.data());
  controls[next++] = rightColumnButton(kGameStartEmailButton, 377, gameStartEmailCaption);
  controls[next++] = rightColumnButton(kGameStartHotSeatButton, 469, gameStartHotSeatCaption);
  controls[next++] = rightColumnButton(kGameStartGoBackButton, 675, gameStartGoBackCaption);
  controls[next++] = gameStartOptionControl(kGameStartAnimationButton, kGameStartAxisColumnX, kGameStartAnimationY);
  for (const GameStartOption& option : kGameStartOptions) {
    controls[next++] = gameStartOptionControl(option.id, option.x, option.y);
  }
  // The last record stays the table's end.
  return controls;
}

}  // namespace

ControlRecord gameStartOptionControl(int16_t id, int16_t x, int16_t y) {
  return {.kind = kControlOptionButton, .id = id, .x = x, .y = y, .w = kGameStartOptionWidth,
          .h = kGameStartOptionHeight, .cellX = kGameStartOptionFrameX, .cellY = kGameStartOptionFrameY};
}

// The pointer leads into the constant table, so it stays valid and the caller must not free it.
const GameStartOption* findGameStartOption(int16_t id) {
  for (const GameStartOption& option : kGameStartOptions) {
    if (option.id == id) return &option;
  }
  return nullptr;
}

// Built at the first call and shared from then on: changes a caller makes to the records are still
// there at the next opening.
ControlRecord* gameStartControls() {
  static std::array<ControlRecord, kGameStartControlCount> controls = makeGameStartControls();
  return controls.data();
}

char* gameStartButtonCaption() { return gameStartCaption.data(); }

}  // namespace vostrel
