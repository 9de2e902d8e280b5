/*
 * Supplies the popup menu items for the value fields of the terrain page. Most lists are fixed,
 * but the combat tables of each side and the lane owners are filled from the game data. Those
 * items point into text buffers kept beside them, and refilling rewrites items and buffers in
 * place, so the pointers handed out by terrainValueLists stay good. The fill functions must run
 * again after table names, table sides or owner names change, because the texts are copies.
 */
#include "editor/map/terrain/terrain_value_lists.h"

#include <array>
#include <cstddef>
#include <string>

#include "data/game_database.h"
#include "editor/page_grid/fields/field_controls.h"

namespace vostrel {

namespace {

// In this and the lists below, the number is the item's id and the empty item at the end closes
// the list. A new row needs the array size raised by one so that the closing item still fits.
std::array<PopupMenuItem, 3> terrainMoveLegalItems = {{textItem(0, "Ok "), textItem(1, "No "), {}}};

// The id counts tenths: 3 stands for a 30% chance and 10 for an automatic hit.
std::array<PopupMenuItem, 12> terrainResidueItems = {{
    textItem(0, "No Residue      "),
    textItem(1, "10% Chance/Hit"),
    textItem(2, "20% Chance/Hit"),
    textItem(3, "30% Chance/Hit"),
    textItem(4, "40% Chance/Hit"),
    textItem(5, "50% Chance/Hit"),
    textItem(6, "60% Chance/Hit"),
    textItem(7, "70% Chance/Hit"),
    textItem(8, "80% Chance/Hit"),
    textItem(9, "90% Chance/Hit"),
    textItem(10, "Automatic Hit"),
    {},
}};

std::array<PopupMenuItem, 4> terrainDesirabilityItems = {
    {textItem(0, "Not Desirable   "), textItem(1, "Normal"), textItem(2, "Desirable"), {}}};

// The id is the number of hexes taken off, so 4 reads "-4 Hexes".
std::array<PopupMenuItem, 10> terrainHiddenBonusItems = {{
    textItem(0, "Not Adjusted    "),
    textItem(1, "-1 Hex"),
    textItem(2, "-2 Hexes"),
    textItem(3, "-3 Hexes"),
    textItem(4, "-4 Hexes"),
    textItem(5, "-5 Hexes"),
    textItem(6, "-6 Hexes"),
    textItem(7, "-7 Hexes"),
    textItem(8, "-8 Hexes"),
    {},
}};

std::array<PopupMenuItem, 3> terrainControlItems = {{textItem(0, "Normal"), textItem(1, "No Control Here "), {}}};

std::array<PopupMenuItem, 3> terrainHedgehogItems = {{textItem(0, "Normal"), textItem(1, "No Hedgehog Here"), {}}};

std::array<PopupMenuItem, 3> terrainSpecialAttackItems = {
    {textItem(0, "Allowed Here"), textItem(1, "Not Allowed Here"), {}}};

std::array<PopupMenuItem, 6> terrainIndirectFireItems = {{
    textItem(0, "No IF Modifier  "),
    textItem(1, "IF -1"),
    textItem(2, "IF -2"),
    textItem(3, "IF -3"),
    textItem(4, "IF -4"),
    {},
}};

std::array<PopupMenuItem, 5> terrainAntiTankItems = {{
    textItem(0, "No AntiTank  "),
    textItem(1, "AntiTank -1"),
    textItem(2, "AntiTank -2"),
    textItem(3, "AntiTank -3"),
    {},
}};

std::array<PopupMenuItem, 4> terrainCombatResultItems = {
    {textItem(0, "Normal Combat"), textItem(1, "Attacker Halved"), textItem(2, "No Attack"), {}}};

std::array<PopupMenuItem, 3> terrainZocItems = {{textItem(0, "Normal ZOC"), textItem(1, "No ZOC"), {}}};

// From 2 upwards the id is the lowest die roll that causes a loss, so a higher id is milder: 2
// loses on five faces of a die, 6 on one. Id 1 is harsher than them all and 0 is no attrition.
std::array<PopupMenuItem, 8> terrainAttritionItems = {{
    textItem(0, "No Attrition     "),
    textItem(1, "Auto Loss"),
    textItem(2, "Loss on 2 - 6"),
    textItem(3, "Loss on 3 - 6"),
    textItem(4, "Loss on 4 - 6"),
    textItem(5, "Loss on 5 - 6"),
    textItem(6, "Loss on 6 Only"),
    {},
}};

// From 2 upwards the id equals the range in hexes; 1 means adjacent.
std::array<PopupMenuItem, 7> terrainEnemyRangeItems = {{
    textItem(0, "-                "),
    textItem(1, "Adjacent"),
    textItem(2, "Within 2 Hexes"),
    textItem(3, "Within 3 Hexes"),
    textItem(4, "Within 4 Hexes"),
    textItem(5, "Within 5 Hexes"),
    {},
}};

// The divisor is one more than the id: id 1 divides by 2, id 7 by 8.
std::array<PopupMenuItem, 9> terrainStepMultipleItems = {{
    textItem(0, "-                "),
    textItem(1, "Divide by 2"),
    textItem(2, "Divide by 3"),
    textItem(3, "Divide by 4"),
    textItem(4, "Divide by 5"),
    textItem(5, "Divide by 6"),
    textItem(6, "Divide by 7"),
    textItem(7, "Divide by 8"),
    {},
}};

// Naval movement heads the list.
std::array<PopupMenuItem, 8> terrainLandingItems = {{
    textItem(6, "Naval Movement"),
    textItem(0, "Full Movement / Full Combat"),
    textItem(1, "Full Movement / No Combat"),
    textItem(2, "Half Movement / Full Combat"),
    textItem(3, "Half Movement / No Combat"),
    textItem(4, "No Movement / Full Combat"),
    textItem(5, "No Movement / No Combat"),
    {},
}};

constexpr size_t kTerrainTablesPerSide = 26;
// One less than the text size, which leaves room for the terminator; a longer limit needs larger
// buffers.
constexpr size_t kTerrainTableNameLength = 19;
// The two sides and seven countries.
constexpr size_t kTerrainLaneOwners = 9;
constexpr size_t kTerrainLaneOwnerNameLength = 18;
constexpr size_t kTerrainListTextSize = 20;
// Values of a table's reserved1 byte. A table with another value there appears in neither list.
constexpr uint8_t kTerrainTablesBothSides = 0;
constexpr uint8_t kTerrainTablesAxis = 1;
constexpr uint8_t kTerrainTablesAllied = 2;

using TerrainListTexts = std::array<std::array<char, kTerrainListTextSize>, kTerrainTablesPerSide>;

// A side's table list: "No CRT defined  ", 26 rows and the end item.
struct TerrainTableList {
  std::array<PopupMenuItem, kTerrainTablesPerSide + 2> items{};
  TerrainListTexts texts{};
};

// The items point into the texts of the same object, so a copy of a list would still show the
// texts of the original. Fill and use these two in place.
TerrainTableList terrainAxisTables;
TerrainTableList terrainAlliedTables;

std::array<PopupMenuItem, kTerrainLaneOwners + 2> terrainLaneOwnerItems{};
std::array<std::array<char, kTerrainListTextSize>, kTerrainLaneOwners> terrainLaneOwnerTexts{};

// The string's copy writes no terminator, so it is added after the characters kept. A name of 25
// characters with a length of 19 keeps 19 and ends at index 19; an empty name gives an empty text.
// The length must stay below the text size.
void copyTerrainListText(std::array<char, kTerrainListTextSize>& text, const std::string& name, size_t length) {
  const size_t kept = name.copy(text.data(), length);
  text[kept] = '\0';
}

// Ties each row to its own text buffer and empties it, so that no names from an earlier, longer
// fill remain. It has to run before appendTerrainTable, which changes only the id and the buffer's
// characters and relies on the pointer set here.
void startTerrainTableList(TerrainTableList& list) {
  list.items[0] = textItem(0, "No CRT defined  ");
  for (size_t row = 0; row < kTerrainTablesPerSide; ++row) {
    list.texts[row][0] = '\0';
    list.items[row + 1] = textItem(static_cast<int16_t>(row + 1), list.texts[row].data());
  }
  list.items[kTerrainTablesPerSide + 1] = {};
}

// The count of filled rows belongs to the caller, one for each list, and moves on only when a row
// is used. Tables beyond the 26th of a side are left out.
void appendTerrainTable(TerrainTableList& list, size_t& filled, size_t table, const std::string& name) {
  if (filled >= kTerrainTablesPerSide) return;
  copyTerrainListText(list.texts[filled], name, kTerrainTableNameLength);
  // The id is the table's place in the game data plus one, not its row, as 0 means no table. If
  // table 0 is Axis, 1 Allied and 2 for both, the Axis rows carry the ids 1 and 3 and the Allied
  // rows 2 and 3.
  list.items[filled + 1].id = static_cast<int16_t>(table + 1);
  ++filled;
}

}  // namespace

// Built once, on the first call. It holds only addresses of arrays that live for the whole run, so
// it may be called before or after the lists are filled.
const TerrainValueLists& terrainValueLists() {
  static const TerrainValueLists lists = {
      .moveLegal = terrainMoveLegalItems.data(),
      .residue = terrainResidueItems.data(),
      .desirability = terrainDesirabilityItems.data(),
      .hiddenBonus = terrainHiddenBonusItems.data(),
      .control = terrainControlItems.data(),
      .hedgehog = terrainHedgehogItems.data(),
      .specialAttack = terrainSpecialAttackItems.data(),
      .indirectFire = terrainIndirectFireItems.data(),
      .antiTank = terrainAntiTankItems.data(),
      .combatResult = terrainCombatResultItems.data(),
      .zoc = terrainZocItems.data(),
      .attrition = terrainAttritionItems.data(),
      .enemyRange = terrainEnemyRangeItems.data(),
      .stepMultiple = terrainStepMultipleItems.data(),
      .landing = terrainLandingItems.data(),
      .axisTables = terrainAxisTables.items.data(),
      .alliedTables = terrainAlliedTables.items.data(),
      .laneOwner = terrainLaneOwnerItems.data(),
  };
  return lists;
}

// Both lists are started afresh on each call, so calling it again does not add rows twice. A table
// for both sides goes into each list under the same id.
void fillTerrainTableLists() {
  startTerrainTableList(terrainAxisTables);
  startTerrainTableList(terrainAlliedTables);
  size_t axisFilled = 0;
  size_t alliedFilled = 0;
  const std::vector<CrtRecord>& tables = gameDatabase().crts;
  for (size_t table = 0; table < tables.size(); ++table) {
    const uint8_t side = tables[table].reserved1;
    if (side == kTerrainTablesBothSides || side == kTerrainTablesAxis) {
      appendTerrainTable(terrainAxisTables, axisFilled, table, tables[table].name);
    }
    if (side == kTerrainTablesBothSides || side == kTerrainTablesAllied) {
      appendTerrainTable(terrainAlliedTables, alliedFilled, table, tables[table].name);
    }
  }
}

// Owner ids are 1 for the Axis, 2 for the Allied side and the country's index plus 3 for the rest,
// so country 4 has id 7; 0 is no owner.
void fillLaneOwnerList() {
  const SideRulesBlock& rules = gameDatabase().sideRules;
  std::array<const std::string*, kTerrainLaneOwners> names{};
  names[0] = &rules.axisName;
  names[1] = &rules.alliedName;
  // The country names must number exactly seven: more would run past the end of the array, and
  // fewer would leave null pointers that the loop below dereferences.
  for (size_t country = 0; country < rules.countryNames.size(); ++country)
    names[country + 2] = &rules.countryNames[country];
  terrainLaneOwnerItems[0] = textItem(0, "-");
  for (size_t owner = 0; owner < kTerrainLaneOwners; ++owner) {
    copyTerrainListText(terrainLaneOwnerTexts[owner], *names[owner], kTerrainLaneOwnerNameLength);
    terrainLaneOwnerItems[owner + 1] = textItem(static_cast<int16_t>(owner + 1), terrainLaneOwnerTexts[owner].data());
  }
  terrainLaneOwnerItems[kTerrainLaneOwners + 1] = {};
}

}  // namespace vostrel
