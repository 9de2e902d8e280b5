#pragma once

#include <cstdint>

#include "rules/battles/battle_attackers.h"
#include "rules/records/battle_record.h"

namespace vostrel {

// The one battle in preparation and how the player and the computer opponent
// set it up.

// The current record. `panelOpen` (when given) is 1 when the record's target
// is the selected battle hex and the battle panel is open. With clearIfMoved
// a record whose target is not the selected hex is cleared first.
BattleRecord& currentBattleRecord(int16_t clearIfMoved, int16_t* panelOpen = nullptr);
// The hex chosen with the attack pointer (-1 none); returns `battlePanelOpen`.
int16_t selectedBattleHex(int16_t* col, int16_t* row);
int16_t isBattlePanelOpen();

// The player's battle: `selectBattleHex` chooses the hex and marks it (order
// 206); the battle screen then opens the set-up (`activateBattleSetup`) or
// drops it (`cancelBattleSetup`).
void selectBattleHex(int16_t col, int16_t row, int16_t country);
void activateBattleSetup();
void cancelBattleSetup();
// Asks for the odds panel and stack slots to be redrawn and clears the battle
// panel's box; unless keepPanel, opens the battle panel again.
void refreshBattleArea(int16_t keepPanel);

// Sets the record up for the selected hex; 0 when it already is, with the panel open.
int16_t setupBattleFromSelection(int16_t country);

// The computer opponent's set-ups. The first only enters the marked
// attackers and, when `hexsideSums` is given, the enemy steps per hexside;
// the others rebuild defenders and attackers.
void setupBattleAt(int16_t col, int16_t row, int16_t country, HexsideSums* hexsideSums);
void setupComputerBattle(int16_t col, int16_t row, int16_t country);
void setupBattleWithOptions(int16_t col, int16_t row, int16_t country, int16_t keepAll, int16_t mode,
                            int16_t anyCountry);

// When a ready unit of a major country of the attacking side stands next to
// the target, its country leads the attack and any country may join; 1 then.
int16_t findMajorCountryAttacker(BattleRecord& record);

// Rebuilds the defenders with their totals, the minefield flag and the attackers.
void resetBattleParticipants(BattleRecord& record, int16_t onlyMarked, int16_t anyReady);

}  // namespace vostrel
