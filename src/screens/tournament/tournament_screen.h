#pragma once

#include <cstdint>

#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

// The tournament set-up screen (25): from a base file of the tournament
// folder and the two players it makes the first file of a round's game,
// with the tournament block behind it, and may mail it to the player who
// moves first and close the program.

// The screen switch's opener; nothing opens when the buttons picture cannot
// be loaded.
void openTournamentScreen(int16_t screen);

// Takes up what changed on the page (a profile or base file chosen, the file
// number, a typed seed) before it answers.
int16_t queryTournamentControlState(int16_t id);
int16_t handleTournamentCommand(int16_t id, int16_t modifier);
// The profile pop-up lists' wheel: non-zero when the open list moved.
int16_t scrollTournamentProfiles(int16_t down, PopupMenuItem* items);

// Fills the base-file rows (at most 26) and gives their count; with
// testOnly only whether the tournament folder holds any base or round file
// (1) or none (0), the rows left as they are.
int16_t listTournamentFiles(bool testOnly);
// The first player's line over each side, the top line (the round file's
// name, or "Set Player Names") and the seed line, from the page as it stands.
void refreshTournamentTexts();
// Takes up the base file chosen from the list: the tournament is named
// after it, and a file that opens as a received e-mail file is peeked at for
// its game, which tells who moves first.
void chooseTournamentBaseFile();

}  // namespace vostrel
