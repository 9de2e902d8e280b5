#pragma once

#include <cstdint>
#include <vector>

#include "net/email/email_details.h"
#include "ui/input/input_event.h"

namespace vostrel {

// The e-mail game list (screen 113, from the title screen): one row per game
// of the details file, nineteen rows at a time, where the player may delete a
// game's record.

inline constexpr int16_t kEmailListScreen = 113;
inline constexpr int16_t kEmailListSelectionDown = 30;
inline constexpr int16_t kEmailListSelectionUp = 31;
inline constexpr int16_t kEmailListDelete = 32;
inline constexpr int16_t kEmailListArea = 33;
inline constexpr int16_t kEmailListGoBack = 154;

inline constexpr int16_t kEmailListVisibleRows = 19;

struct EmailListState {
  std::vector<EmailGameRecord> records;
  int16_t selected = -1;  // -1: none
  int16_t firstVisible = 0;
  int16_t drawn = 0;
  int16_t frame = 0;  // the list's frame is still to be drawn
};

EmailListState& emailListState();
// As at program start: for tests.
void resetEmailListState();

// Reads the list again from the details file: false, with no rows and no
// selection, when it could not be read whole; else a selection out of the
// list goes back to the first row.
bool refreshEmailGameList();

// The screen switch's opener of screen 113; nothing opens when the buttons
// picture cannot be loaded.
void openEmailGameListScreen(int16_t screen);

void drawEmailGameListScreen();
int16_t handleEmailListCommand(int16_t id, int16_t modifier);
int16_t queryEmailListControlState(int16_t id);

void moveEmailListSelection(bool down);
void deleteSelectedEmailGame();
// A click on the list picks the row under the pointer.
void clickEmailGameListRow(int16_t id, InputEvent& event);

}  // namespace vostrel
