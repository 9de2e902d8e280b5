#pragma once

#include <string>

#include "editor/scenario/scenario_data/battle_scenario_state.h"

namespace vostrel {

// The scenario page's fields over the battle's and the scenario's records.

// Points every text field at its stored text and fills it from there.
void bindBattleScenarioTexts(BattleScenarioTexts& texts);
// The texts the designer changed into their stored texts.
void storeBattleScenarioTexts(BattleScenarioTexts& texts);

// The page's byte copies of the map type and the play type, from the stored
// words and back; a stored word whose low byte was not changed is kept.
void loadScenarioTypeCopies(BattleScenarioState& state);
void storeScenarioTypeCopies(const BattleScenarioState& state);

// The information lines, with the label of where the data comes from
// ("Main Battle" or "Scenario").
void buildBattleScenarioLines(BattleScenarioState& state, const std::string& sourceLabel);
// The side captions take the sides' names ("AXIS: " and "ALLIED: " forms),
// the country captions the countries' names when they have one.
void buildBattleScenarioCaptions(BattleScenarioLines& lines);

}  // namespace vostrel
