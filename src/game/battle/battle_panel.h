#pragma once

#include <cstdint>

namespace vostrel {

struct BattleRecord;

// The battle panel in the bottom strip and the combat table box beside it,
// drawn whole from the current battle record.
void drawBattlePanel();
// Fills the panel's own values of the current battle record and answers it.
BattleRecord& computeBattlePanelValues();
// Recomputes the battle after a changed choice; unless `noRedraw`, asks for
// the panel and the hex view again.
void showBattleResults(int16_t noRedraw);

}  // namespace vostrel
