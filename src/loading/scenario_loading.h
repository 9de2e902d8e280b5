#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// Window mode 1 asks for a windowed game when the scenario is not its own
// battle; 0 shows the scenario's area on the whole battle map.
inline constexpr int kWholeBattleMap = 0;
inline constexpr int kWindowedMap = 1;

// How a load that fails leaves the data set:
//
// - When the failure is found before anything is replaced (no readable
//   "ScenarioData", a table the scenario folder lacks, or a "BattleData" the
//   battle folder holds but that cannot be read), the data set is as it was
//   and no picture of the battle has been taken.
// - When a data file fails later, the data set is reset to no scenario loaded:
//   every table of the game data set (the hex map and every record list; the
//   history log, which no load writes, stays), the variant units and
//   formations, the formation areas, the computer opponent's side blocks, the
//   scenario and battle descriptions, the movement grid and the saved window
//   bounds are back at their start-up values, and the loaded scenario and
//   battle folders are empty. The game state, the settings and the scenario
//   and battle folders asked for stay; so do the pictures already loaded and
//   the battle's picture archive.
//
// Every table of the scenario must be there: a missing one fails the load as
// an unreadable one does. Only the variant files ("varunits",
// "varformations") may be missing, and a "prescribedData" file with a count of
// 0 or one under the second extension only, which its reader does not read,
// is no failure. The computer opponent's files are read as before, whatever
// their result. The scenario-loaded word is set by a full load that succeeds
// and left as it is by one that fails.

// Loads the scenario whose scenario and battle folders are set: the battle
// and scenario descriptions, the window, the pictures, every data file and
// the derived hex state. False, with lastScenarioLoadFailure() naming the file,
// when the scenario folder holds no readable "ScenarioData", lacks a table, or
// a description or data file is there but cannot be read.
bool loadScenario(int windowMode);

// The loader proper. With `reload` only the data files are read again (the
// description, the window, the map size and the pictures stay). Fails as
// loadScenario does.
bool loadScenarioTables(int windowMode, bool reload);

// Units and formations back at their scenario values, with the force options
// applied again (chosen afresh from the game-start choices when `choose` is
// set, else those in the game state). False when "newunits" or "formation"
// is missing, or one of them or its variant file is there but cannot be read;
// the data set is then reset as after a failed load. A missing variant file is
// no failure.
bool reloadUnitsAndFormations(bool choose);

// What the last load (or reload of units and formations) could not read: the
// file's program path, with its name as its folder holds it, a colon and the
// reason in a few words ("...\newunits.tev: cannot be read whole"). Empty when
// it succeeded; each load clears it first.
const std::string& lastScenarioLoadFailure();

// 1 once a scenario has been loaded in full; never goes back to 0.
int16_t isScenarioLoaded();

// Forgets that a scenario was loaded (tests).
void resetScenarioLoadedWord();

}  // namespace vostrel
