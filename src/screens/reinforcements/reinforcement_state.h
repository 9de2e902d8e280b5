#pragma once

#include <array>
#include <cstdint>

#include "data/records/forces/oma_record.h"

namespace vostrel {

// The reinforcements screen (136-138): the twelve OMAs of the side to move
// as boxes round a reduced map, in one of three views, where each unit
// waiting at an OMA is ordered on to a linked OMA or in through an entry.

inline constexpr int16_t kReinforcementViewAlert = 1;
inline constexpr int16_t kReinforcementViewStandard = 2;
inline constexpr int16_t kReinforcementViewArriving = 3;

inline constexpr int kReinforcementSlots = 12;  // units a box shows, one page

// What a press on the box area would do, as the pointer tracking found it.
inline constexpr int16_t kReinforcementActionNone = 0;
inline constexpr int16_t kReinforcementActionSelectOma = 1;
inline constexpr int16_t kReinforcementActionDeselect = 2;
inline constexpr int16_t kReinforcementActionSelectUnit = 3;
inline constexpr int16_t kReinforcementActionMoveOn = 4;
inline constexpr int16_t kReinforcementActionEnter = 5;
inline constexpr int16_t kReinforcementActionClearOrder = 6;

// The marker the action pointer shows beside the selected unit's counter.
inline constexpr int16_t kReinforcementMarkNone = 0;
inline constexpr int16_t kReinforcementMarkNotPossible = 1;
inline constexpr int16_t kReinforcementMarkBlocked = 2;
inline constexpr int16_t kReinforcementMarkNumber = 3;  // an OMA's clock number
inline constexpr int16_t kReinforcementMarkEntry = 4;   // an entry's marker

struct ReinforcementHover {
  int16_t oma = -1;
  int16_t slot = -1;
  int16_t unit = -1;
  int16_t number = -1;  // clock number of a move-on order, or entry 0-2
  int16_t action = kReinforcementActionNone;
  int16_t mark = kReinforcementMarkNone;
};

struct ReinforcementScreenState {
  // Kept between openings.
  int16_t view = kReinforcementViewStandard;
  // 0 from the side tab (back to the map), 1 from the editor's test command.
  int16_t openerKind = 0;
  int16_t side = 0;
  int16_t selectedOma = -1;
  int16_t selectedUnit = -1;
  int16_t selectedSlot = -1;
  int16_t highlightedFormation = -1;
  int16_t formationDisplay = 0;
  int16_t page = 0;
  std::array<int16_t, kOmasPerSide> unitCounts{};
  std::array<int16_t, kOmasPerSide> linkDistance{};
  int16_t savedFormation = -1;
  int16_t offsetX = 0;
  int16_t offsetY = 0;
  int16_t drawn = 0;
  int16_t open = 0;
  ReinforcementHover hover;
};

ReinforcementScreenState& reinforcementScreenState();
// As at program start: for tests.
void resetReinforcementScreenState();

// Where box `oma` (0-11) of the table stands, its clock number and where its
// three entry markers start and follow one another.
struct ReinforcementBox {
  int16_t number;
  int16_t x;
  int16_t y;
  int16_t markerX;
  int16_t markerY;
  int16_t markerStepX;
  int16_t markerStepY;
};

inline constexpr int32_t kReinforcementBoxWidth = 135;
inline constexpr int32_t kReinforcementBoxHeight = 136;
inline constexpr int32_t kReinforcementBoxHitHeight = 135;
inline constexpr int32_t kReinforcementBoxTopStrip = 34;
inline constexpr int32_t kReinforcementSlotSize = 26;
inline constexpr int32_t kReinforcementMarkerWidth = 40;
inline constexpr int32_t kReinforcementMarkerHeight = 34;

const ReinforcementBox& reinforcementBox(int oma);
// The slot's corner relative to its box: four to a row, three rows.
int32_t reinforcementSlotX(int slot);
int32_t reinforcementSlotY(int slot);
// Entry `entry` (0-2) marker's corner relative to the layout origin.
int32_t reinforcementMarkerX(int oma, int entry);
int32_t reinforcementMarkerY(int oma, int entry);

}  // namespace vostrel
