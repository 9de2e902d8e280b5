#pragma once

#include <array>
#include <cstdint>

#include "data/records/record_constants.h"

namespace vostrel {

// A counter the screen shows: its unit and where it stands in 1024 x 768
// positions. `formation` names the formation whose headquarters it is when
// it stands as a superior or subordinate formation, else -1.
struct UnitInfoCounter {
  int16_t unit = -1;
  int16_t formation = -1;
  int32_t x = 0;
  int32_t y = 0;
};

// What the unit information screen keeps while it is open; rebuilt on every
// opening.
struct UnitInfoScreenState {
  int16_t nation = 0;
  // Added to every 1024 x 768 position on the larger display.
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  int16_t currentFormation = -1;
  int16_t nextFormation = -1;
  int16_t previousFormation = -1;
  std::array<uint8_t, kCountryCount> hasFormations{};
  std::array<uint8_t, kCountryCount> listed{};
  std::array<uint8_t, kCountryCount> navalMode{};
  std::array<int16_t, kCountryCount> navalCount{};
  std::array<int32_t, kCountryCount> tabX{};
  std::array<int32_t, kCountryCount> tabY{};
  std::array<uint8_t, kSideSlots> sideListed{};
  int32_t pointerX = 0;
  int32_t pointerY = 0;
  // The counter that carries the highlight.
  UnitInfoCounter highlighted;
  int16_t unitToFind = -1;
  uint8_t needsInitialisation = 0;
};

UnitInfoScreenState& unitInfoScreenState();

// Whether a country number read from the game names one of the countries the
// per-country arrays hold.
bool isCountryIndex(int country);

// Whether the formation counts among the nation's formations: its badge
// country is the nation and it has a formation number.
bool isNationFormation(int16_t formation, int16_t nation);
// Whether a formation of the nation has a headquarters of the nation to
// show it by.
bool hasShownFormation(int16_t nation);
// Steps over the formations commanded by a headquarters of the current
// nation: the first becomes current when none is, and the next and previous
// ones around the current one are found (-1 none).
void findFormationNeighbours();
// The per-country flags and counts the tabs and the list mode switch read.
void countUnitInfoNations();
bool isNavalModeOn();

}  // namespace vostrel
