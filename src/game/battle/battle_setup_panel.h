#pragma once

#include <cstdint>

namespace vostrel {

// The battle set-up screen: while a player sets up an attack, its control
// table replaces the main screen's; the stack column shows the attackers of
// one neighbour hex at a time, each with a button that commits or withdraws it.

// Opens the screen; it stays closed, with the main screen current, when its
// button picture cannot be loaded.
void openBattlePanel();
// Back to the main screen; answers the framework's code for a switch (9).
int16_t closeBattlePanel();
bool isBattleScreenCurrent();

// The screen's callbacks.
void drawBattleScreen();
int16_t battleScreenEvent(int16_t id, int16_t modifier);
int16_t battleControlState(int16_t id);

// After the stack column was drawn: the slot buttons follow the shown units.
void refreshBattleSlotButtons();
// Shows the attackers standing in that neighbour of the battle hex; (-1, -1)
// the next neighbour that holds attackers.
void showBattleAttackersInHex(int16_t column, int16_t row);
// Commits the selected stack to the battle, or withdraws it.
void toggleSelectedStackInBattle();
// The special-attack button's face follows the battle's choice.
void refreshBattleModeButton();
// The commit-all button is enabled while an eligible attacker is not committed.
void refreshBattleCommitButton();

}  // namespace vostrel
