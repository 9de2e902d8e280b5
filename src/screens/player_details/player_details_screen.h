#pragma once

#include <cstdint>

#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

// The player details screen (screen 3): both players' names and addresses,
// typed or taken from the profiles, the e-mail file name and the security
// switch; "Accept Email Game" makes the game an e-mail game and returns to
// the game-start screen.

// The screen switch's opener; nothing opens when the buttons picture cannot
// be loaded.
void openPlayerDetailsScreen(int16_t screen);

int16_t handlePlayerDetailsCommand(int16_t id, int16_t modifier);
// Takes up a profile chosen from either pop-up list before it answers.
int16_t queryPlayerDetailsControlState(int16_t id);
// The wheel over an open pop-up list, with more than 25 profiles: non-zero
// when the list moved.
int16_t scrollPlayerDetailsProfiles(int16_t down, PopupMenuItem* items);

// What the text entry asks to restrict the characters typed.
bool isEditingDetailsFileName();
bool isEditingDetailsAddress();

}  // namespace vostrel
