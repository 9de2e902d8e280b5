/*
 * Moves data between the page state and the battle and scenario records, and composes the text
 * lines the page shows. Text fields are bound to strings in the records, edited in their buffers
 * and then stored through that binding, so binding comes before storing. The two type choices
 * follow a similar path through byte copies that are loaded and stored. The composed lines are
 * snapshots: they have to be built again after the values they quote have changed.
 */
#include "editor/scenario/scenario_data/battle_scenario_fields.h"

#include <string>

#include "data/files/stored_paths.h"
#include "data/game_database.h"
#include "rules/map/pictures/map_picture_size.h"

namespace vostrel {

namespace {

// Names every text field that bindBattleScenarioTexts binds. A new field has to be added in both
// places, or what is typed into it would not be stored.
template <typename Visit>
void forEachScenarioPageText(BattleScenarioTexts& texts, Visit visit) {
  visit(texts.gameName);
  visit(texts.axisGameName);
  visit(texts.alliedGameName);
  for (BoundTextField& field : texts.countryGameNames) visit(field);
  visit(texts.resourceFolder);
  visit(texts.mapFolder);
  visit(texts.scenarioName);
  visit(texts.goodWeatherName);
  visit(texts.badWeatherName);
  visit(texts.axisTurnName);
  visit(texts.alliedTurnName);
  visit(texts.stratMapName);
}

// A stored type outside the list keeps its word until the designer picks another.
void storeScenarioTypeCopy(uint8_t copy, int16_t& stored) {
  // Only the low byte is compared, since that is all the copy ever held. A stored 258 loads as 2;
  // while the copy is still 2 the word stays 258, and a choice of 1 replaces the whole word with
  // 1.
  if (copy != static_cast<uint8_t>(stored & 0xFF)) stored = copy;
}

}  // namespace

// The bindings refer to the battle and the scenario that are active now, so they have to be made
// again when another object takes the place of either.
void bindBattleScenarioTexts(BattleScenarioTexts& texts) {
  BattleInfo& battle = battleInfo();
  ScenarioInfo& scenario = activeScenario();
  bindBoundTextField(texts.gameName, battle.gameName);
  bindBoundTextField(texts.axisGameName, battle.axisSideName);
  bindBoundTextField(texts.alliedGameName, battle.alliedSideName);
  for (size_t country = 0; country < texts.countryGameNames.size(); ++country) {
    bindBoundTextField(texts.countryGameNames[country], battle.countryNames[country]);
  }
  bindBoundTextField(texts.resourceFolder, battle.resourceFolder);
  bindBoundTextField(texts.mapFolder, battle.mapFolder);
  bindBoundTextField(texts.scenarioName, scenario.scenarioName);
  bindBoundTextField(texts.goodWeatherName, scenario.goodWeatherName);
  bindBoundTextField(texts.badWeatherName, scenario.badWeatherName);
  bindBoundTextField(texts.axisTurnName, scenario.axisTurnName);
  bindBoundTextField(texts.alliedTurnName, scenario.alliedTurnName);
  bindBoundTextField(texts.stratMapName, scenario.stratMapName);
}

void storeBattleScenarioTexts(BattleScenarioTexts& texts) {
  forEachScenarioPageText(texts, [](BoundTextField& field) { storeBoundTextField(field); });
}

// Has to run before storeScenarioTypeCopies: a copy left from another scenario would differ from
// the stored low byte and overwrite the word.
void loadScenarioTypeCopies(BattleScenarioState& state) {
  const ScenarioInfo& scenario = activeScenario();
  state.mapTypeCopy = static_cast<uint8_t>(scenario.scenarioWords[0] & 0xFF);
  state.playTypeCopy = static_cast<uint8_t>(scenario.scenarioWords[1] & 0xFF);
}

void storeScenarioTypeCopies(const BattleScenarioState& state) {
  ScenarioInfo& scenario = activeScenario();
  storeScenarioTypeCopy(state.mapTypeCopy, scenario.scenarioWords[0]);
  storeScenarioTypeCopy(state.playTypeCopy, scenario.scenarioWords[1]);
}

// The battle name and the area are read from the records, not from the page's buffers. Text still
// being typed shows up here only once it has been stored.
void buildBattleScenarioLines(BattleScenarioState& state, const std::string& sourceLabel) {
  const BattleInfo& battle = battleInfo();
  const ScenarioInfo& scenario = activeScenario();
  BattleScenarioLines& lines = state.lines;
  setScenarioPageLine(lines.dataFrom, "Data From    : [ " + sourceLabel + " ]");
  // The folder as the battle's data keeps it, relative to the game folder.
  const std::string storedFolder = storedPathOf(battle.battleFolderName).value_or(battle.battleFolderName);
  setScenarioPageLine(lines.battleFolder, "Battle Folder: [ " + storedFolder + " ]");
  setScenarioPageLine(lines.battleName, "Battle Name  : [ " + battle.gameName + " ]");
  // The scenario's folder in the same form, where the host's whole path would
  // run past the form into the list beside it.
  const std::string& scenarioFolder = folders().scenarioFolder;
  setScenarioPageLine(lines.currentFolder, "Current Dir  : [ " + shownPathOf(scenarioFolder) + " ]");
  // The bitmap size in the line is worked out from the map's columns and rows, so it tells the
  // designer what the picture has to measure, not what a loaded one measures.
  const PictureSize picture = mapPictureSize(battle.mapColumns, battle.mapRows);
  setScenarioPageLine(lines.mapSize, "Game Map Size is " + std::to_string(battle.mapColumns) + " by " +
                                         std::to_string(battle.mapRows) + " [ bitmap must be " +
                                         std::to_string(picture.width) + " wide by " + std::to_string(picture.height) +
                                         " high ]");
  setScenarioPageLine(lines.folderName, "Folder Name is '" + storedFolder + "'");
  setScenarioPageLine(lines.scenarioMapSize, "Scenario Map Size is (" + std::to_string(scenario.areaLeft) + ", " +
                                                 std::to_string(scenario.areaTop) + ") to (" +
                                                 std::to_string(scenario.areaRight) + ", " +
                                                 std::to_string(scenario.areaBottom) + ")");
  setScenarioPageLine(lines.scenarioFolderName, "Scenario Folder Name is '" + scenario.scenarioSubfolder + "'");
}

// The side and country captions take the names the sides and countries are given.
void buildBattleScenarioCaptions(BattleScenarioLines& lines) {
  // These names come from the side rules, not from battle.axisSideName and its fellows, which the
  // page's text fields edit.
  const SideRulesBlock& rules = gameDatabase().sideRules;
  setScenarioPageLine(lines.axis, rules.axisName.empty() ? "Axis" : "AXIS: " + rules.axisName);
  setScenarioPageLine(lines.allied, rules.alliedName.empty() ? "Allied" : "ALLIED: " + rules.alliedName);
  for (size_t country = 0; country < lines.countries.size(); ++country) {
    const std::string& name = rules.countryNames[country];
    // An unnamed country is shown by its number counted from 1, so index 0 becomes "Country 1".
    setScenarioPageLine(lines.countries[country], name.empty() ? "Country " + std::to_string(country + 1) : name);
  }
}

}  // namespace vostrel
