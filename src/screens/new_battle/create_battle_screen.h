#pragma once

#include <array>
#include <cstdint>

namespace vostrel {

// The create new battle screen (28), reached from the title's "Create New
// Battle for Edit": the player names a folder and a scenario and gives the
// map's size, and "Create New Battle" makes an empty battle of that size in
// a folder of its own under "Scenarios", which the editor's start menu then
// lists like any other.

inline constexpr int16_t kCreateBattleScreen = 28;
inline constexpr int16_t kCreateBattleButton = 354;
inline constexpr int16_t kCreateBattleGoBackButton = 154;
// The page's labels and entry fields.
inline constexpr int16_t kCreateBattleFieldId = -100;

inline constexpr int16_t kCreateBattleNameLength = 20;

// Kept for the whole run, so that the last entries show again at the next
// opening.
struct CreateBattleState {
  std::array<char, kCreateBattleNameLength + 1> folderName{"New Folder"};
  std::array<char, kCreateBattleNameLength + 1> scenarioName{"New Scenario"};
  // Hexes across and down, 0 to 250.
  uint8_t maxWidth = 40;
  uint8_t maxHeight = 50;
  // Set while the battle is being made: every control is disabled.
  int16_t busy = 0;
  // Set once a battle was made; each opening clears it.
  int16_t created = 0;
};

CreateBattleState& createBattleState();
// As at program start: for tests.
void resetCreateBattleState();

// Builds the screen's control table afresh.
void initCreateBattleControls();
// Opens screen 28; false when the buttons picture cannot be loaded, and the
// screen is not opened.
bool openCreateBattleScreen();
// The screen draws nothing of its own over its background and controls.
void drawCreateBattleScreen();
int16_t handleCreateBattleCommand(int16_t id, int16_t modifier);
// 0 normal, 1 disabled, -1 no opinion.
int16_t queryCreateBattleControlState(int16_t id);

}  // namespace vostrel
