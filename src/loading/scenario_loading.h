#pragma once

#include <cstdint>

namespace vostrel {

// Window mode 1 asks for a windowed game when the scenario is not its own
// battle; 0 shows the scenario's area on the whole battle map.
inline constexpr int kWholeBattleMap = 0;
inline constexpr int kWindowedMap = 1;

// Loads the scenario whose scenario and battle folders are set: the battle
// and scenario descriptions, the window, the pictures, every data file and
// the derived hex state. False, with the data set's tables as they were, when
// the scenario folder holds no readable "ScenarioData".
bool loadScenario(int windowMode);

// The loader proper. With `reload` only the data files are read again (the
// description, the window, the map size and the pictures stay).
bool loadScenarioTables(int windowMode, bool reload);

// Units and formations back at their scenario values.
bool reloadUnitsAndFormations();

// 1 once a scenario has been loaded in full; never goes back to 0.
int16_t isScenarioLoaded();

// Forgets that a scenario was loaded (tests).
void resetScenarioLoadedWord();

}  // namespace vostrel
