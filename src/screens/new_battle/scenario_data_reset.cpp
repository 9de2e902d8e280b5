/*
 * Empties the loaded scenario's data in place, so that a new battle can be saved from it. The hex
 * map keeps its dimensions and must already have the new size, while records and texts are dropped
 * both from the database and from the globals that hold it.
 */
#include "screens/new_battle/scenario_data_reset.h"

#include "data/game_database.h"

namespace vostrel {

namespace {

constexpr uint16_t kResetHexTerrain = 1;
constexpr uint16_t kResetHexArea = 1;

template <typename Texts>
void clearResetTexts(Texts& texts) {
  // Each text is emptied but the container keeps its number of entries.
  for (auto& text : texts) text.clear();
}

void resetNewScenarioHexes(HexMap& map) {
  for (std::vector<HexCell>& column : map) {
    for (HexCell& cell : column) {
      // The blank cell comes first, as it would otherwise wipe the two fields set after it.
      cell = HexCell{};
      setHexField(cell, kTerrain, kResetHexTerrain);
      setHexField(cell, kAreaNumber, kResetHexArea);
    }
  }
}

void clearScenarioStringTables(GameStringTables& strings) {
  // The list holds pointers so that the loop empties the tables themselves, not copies.
  for (StringTable* table : {&strings.stringTable0, &strings.stringTable1, &strings.stringTable2,
                             &strings.stringTable3, &strings.stringTable4, &strings.stringTable5}) {
    clearResetTexts(*table);
  }
  clearResetTexts(strings.turnTexts);
  clearResetTexts(strings.scenarioDescription);
  for (TurnMessageLines& message : strings.messageLines) clearResetTexts(message);
  for (auto& group : strings.sideTexts) {
    for (SideTextItem& item : group) clearResetTexts(item);
  }
}

}  // namespace

void resetScenarioData() {
  GameGlobals& globals = gameGlobals();
  GameDatabase& database = globals.database;
  resetNewScenarioHexes(database.hexMap);
  database.terrainTypes.fill(TerrainTypeRecord{});
  database.objectives.clear();
  database.aiRegions.clear();
  database.units.clear();
  database.unknownTypes.clear();
  database.supplySources.clear();
  database.reinforcements.clear();
  database.strongPoints.clear();
  database.bridges.clear();
  database.crts.clear();
  // A new battle starts without the forces of the scenario loaded before it:
  // the editor's save writes the formations, their areas, the operational
  // areas and the variant forces beside the units.
  database.formations.clear();
  // The formation areas and both variant sets live beside the database, so clearing its members
  // alone would leave them filled.
  globals.formationAreas.clear();
  database.omas = {};
  globals.unitVariants = UnitVariantSet{};
  globals.formationVariants = FormationVariantSet{};
  clearScenarioStringTables(database.gameStrings);
}

}  // namespace vostrel
