#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// The scenario check screen (131): a saved game whose scenario's data files
// no longer match the check values it recorded is not loaded; the loader
// leaves what it was asked for here and opens this screen, which names the
// scenario, searches the scenario folders for the best-matching data set and
// then loads the game anyway from that folder or returns to the start menu.

inline constexpr int16_t kScenarioCheckScreenId = 131;
inline constexpr int16_t kScenarioCheckTryAnyway = 413;
inline constexpr int16_t kScenarioCheckSearch = 412;
inline constexpr int16_t kScenarioCheckReturnToStart = 302;

struct ScenarioCheckState {
  // The refused load, handed back to the loader unchanged.
  int16_t loadKind = 0;
  std::string saveName;
  int16_t loadValue = 0;
  // The best-fit folder the last report named.
  std::string bestFitFolderText;
  int16_t labelsDrawn = 0;
  // Set once the search ran in this opening of the screen.
  int16_t searchDone = 0;
};

ScenarioCheckState& scenarioCheckState();
// As at program start: for tests.
void resetScenarioCheckState();

// What the loader could not load: the save kind, the save's name and the
// value the loader passes on.
void setScenarioCheckMessage(int16_t kind, const std::string& name, int16_t checkValue);
void setScenarioCheckFolder(const std::string& folder);

// Opens the screen; it stays closed when its buttons picture cannot be loaded.
void openScenarioCheckScreen();
void drawScenarioCheckScreen();
int16_t handleScenarioCheckCommand(int16_t id, int16_t modifier);
int16_t queryScenarioCheckControlState(int16_t id);

}  // namespace vostrel
