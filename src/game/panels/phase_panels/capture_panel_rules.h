#pragma once

#include <cstdint>

#include "data/records/map/objective_record.h"

namespace vostrel {

// What the surrender-capture panel works out from the objectives and the
// countries, and carries out when the captures are confirmed. Objectives
// are named by their index in the list, -1 none.

struct CapturePanelState {
  int16_t current = -1;
  int16_t next = -1;
  int16_t previous = -1;
  // No enemy country in play is left standing once the listed surrenders
  // are carried out.
  int16_t allEnemiesSurrender = 0;
};

CapturePanelState& capturePanelState();

// The objective's two surrender bytes have no named field in the record:
// they live in state bytes that no other rule uses, so saved games carry them.
inline uint8_t& surrenderCarriedOut(ObjectiveRecord& objective) { return objective.reserved3[0]; }
inline uint8_t& surrenderListed(ObjectiveRecord& objective) { return objective.reserved3[1]; }

// The surrender rules an objective can carry.
inline constexpr uint8_t kSurrenderOnCapture = 1;
inline constexpr uint8_t kSurrenderWhenAllHeld = 2;

// The country (0-6) whose surrender the objective decides, or -1 when it
// decides none: no country, a country byte that names none, or a rule other
// than the two above.
int surrenderCountryOf(const ObjectiveRecord& objective);

// 1 when the side to move holds, as their capturing side, every objective
// that decides the country's surrender; then `total` counts them and
// `ordinal` those whose index is not above `index`. 0 otherwise, and the
// counts are left as they were.
int16_t countSurrenderObjectives(int country, int index, int16_t& ordinal, int16_t& total);

// Among the listed surrender objectives, the nearest above the current one
// becomes next and the nearest below it previous.
void findNeighbourCaptures();

// Carries out every listed surrender and settles the map after them; when
// no enemy country is left, the game ends with the side to move the winner.
void applySurrenders();

// The country's units still to arrive leave play, and its units on the map
// lose four steps.
void surrenderCountry(int country);

}  // namespace vostrel
