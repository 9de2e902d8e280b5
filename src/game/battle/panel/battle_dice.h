#pragma once

#include "game/battle/panel/battle_panel_marks.h"

namespace vostrel {

struct BattleRecord;

// The dice of a resolved battle: the one or two table dice and the retreat
// die (or the automatic retreat's mark); nothing before resolution.
PanelMarks battleDiceMarks(const BattleRecord& record, ScreenPlace panel);
void drawBattleDice(const BattleRecord& record);

}  // namespace vostrel
