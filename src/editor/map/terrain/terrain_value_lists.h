#pragma once

#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

// The choices of the terrain page's list fields, each list ended by an
// end item. The fixed lists name a rule byte's values; the combat table and
// lane owner lists are filled from the scenario when the page opens.
struct TerrainValueLists {
  PopupMenuItem* moveLegal;
  PopupMenuItem* residue;
  PopupMenuItem* desirability;
  PopupMenuItem* hiddenBonus;
  PopupMenuItem* control;
  PopupMenuItem* hedgehog;
  PopupMenuItem* specialAttack;
  PopupMenuItem* indirectFire;
  PopupMenuItem* antiTank;
  PopupMenuItem* combatResult;
  PopupMenuItem* zoc;
  PopupMenuItem* attrition;
  PopupMenuItem* enemyRange;
  PopupMenuItem* stepMultiple;
  PopupMenuItem* landing;
  PopupMenuItem* axisTables;
  PopupMenuItem* alliedTables;
  PopupMenuItem* laneOwner;
};

const TerrainValueLists& terrainValueLists();

// Each side's list of combat results tables: "No CRT defined  " (0), then
// the tables the side may use (a table's side 0 both, 1 Axis, 2 Allied), in
// table order, each named by its first 19 characters and numbered by its
// place in the table list + 1, at most 26 of them; the rows left over are
// empty and numbered by their row.
void fillTerrainTableLists();

// "-" (0), then the Axis and Allied sides' names and the seven countries'
// (1..9), each cut to 18 characters.
void fillLaneOwnerList();

}  // namespace vostrel
