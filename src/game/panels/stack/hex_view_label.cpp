/*
 * Finds the words for the line under the close-up in the game database. An objective on the hex is
 * looked up first and the terrain type only when there is none. A combat table's name is cut to
 * the label's width, while place and terrain names go out at full length.
 */
#include "game/panels/stack/hex_view_label.h"

#include <utility>

#include "data/game_database.h"
#include "rules/map/queries/map_queries.h"
#include "rules/records/battle_record.h"
#include "ui/controls/text_truncation.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr int16_t kLabelMaximumWidth = 210;

}  // namespace

HexViewLabel hexViewLabel(int16_t column, int16_t row) {
  GameDatabase& database = gameDatabase();
  if (const ObjectiveRecord* place = recordAt(database.objectives, findPlaceAtHex(column, row))) {
    return {place->name, uiColours().colourOlive.packed};
  }
  const HexCell* cell = hexAt(database.hexMap, column, row);
  // A hex off the map has no cell and gets an empty text, so the terrain table is not indexed for
  // it.
  std::string terrain = cell != nullptr ? database.terrainTypes[hexField(*cell, kTerrain)].name : std::string{};
  return {std::move(terrain), uiColours().colourGrey.packed};
}

std::string combatTableLabel(const BattleRecord& battle) {
  // The table number is 1-based; 0, or a number past the list, is no table.
  const CrtRecord* table = recordAt(gameDatabase().crts, battle.crtNumber - 1);
  if (table == nullptr) return "no CRT";
  std::string name = table->name;
  truncateTextToWidth(name, kHexViewLabelFont, kLabelMaximumWidth);
  return name;
}

}  // namespace vostrel
