#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/battle/panel/battle_panel_marks.h"

namespace vostrel {

struct BattleRecord;

// How a defender's (or the strong point's) defensive fire shows: before the
// die is rolled, or when it does not count, the value it must reach; after,
// the die itself, red or not by whether it hit.
struct DefensiveFire {
  int fireValue = 0;  // 0: the defender has no defensive fire
  bool dieShown = false;
  int die = 0;
  bool hit = false;
};

// The digit cell at `digitAt` and the fire tile at `tileAt`; nothing without
// defensive fire.
PanelMarks defensiveFireMarks(const DefensiveFire& fire, ScreenPlace digitAt, ScreenPlace tileAt);

// The line under the strip of lost steps: the surrender chance before the
// battle (none when there is no chance to offer), and after it the surrender
// or, when the defenders stood, the result in words.
std::optional<PanelText> surrenderLineText(const BattleRecord& record, bool hasStrongPoint,
                                           std::string_view defendingCountryName, ScreenPlace panel);
// "Surrendered" centred in the panel.
PanelText surrenderedText(ScreenPlace panel);

// The strong point and the defending units with their defensive fire, the
// surrender line and the attacking country's flag; a watching player sees the
// line only once the battle is resolved, and no flag.
void drawBattleDefenders();
void drawSurrenderLine();

}  // namespace vostrel
