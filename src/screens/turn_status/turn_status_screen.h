#pragma once

#include <array>
#include <cstdint>

#include "screens/reduced_map/reduced_map.h"
#include "screens/turn_status/turn_list_position.h"

namespace vostrel {

// The turn status screen (132 from the map's tab strip, 133 back from a
// turn's briefing picture): twelve turns of points and losses, the combats
// of the selected turn on the reduced map, and the combat statistics, the
// victory points and the alert points on the status page.

inline constexpr int16_t kTurnStatusScreen = 132;
inline constexpr int16_t kTurnStatusReturnScreen = 133;

inline constexpr int16_t kTurnStatusResume = 311;
inline constexpr int16_t kTurnStatusPreviousTurn = 315;
inline constexpr int16_t kTurnStatusShowStatusPage = 316;
inline constexpr int16_t kTurnStatusShowMap = 317;
inline constexpr int16_t kTurnStatusShowPicture = 318;
inline constexpr int16_t kTurnStatusNextTurn = 319;
inline constexpr int16_t kTurnStatusListArea = 320;

inline constexpr int16_t kTurnStatusMapView = 0;
inline constexpr int16_t kTurnStatusPageView = 1;

struct TurnStatusState {
  // Kept for the whole run: screen 133 comes back to the turn it left.
  TurnListPosition list;
  int16_t view = kTurnStatusMapView;
  int16_t drawn = 0;
  // Whether each listed row's turn has a briefing picture, as last drawn.
  std::array<bool, kTurnListRows> rowHasPicture{};
  ReducedMapPlacement map;
};

TurnStatusState& turnStatusState();
// As at program start, for tests.
void resetTurnStatusScreen();

// Page flag 0 (screen 132) starts at the current turn, 1 (screen 133) keeps
// the list as it was. Nothing opens when the buttons picture cannot be loaded.
void openTurnStatusScreen(int16_t pageFlag);
// The screen switch's opener of screens 132 and 133.
void openTurnStatusScreenNumber(int16_t screen);
bool isTurnStatusScreenOpen();

void drawTurnStatusScreen();
int16_t handleTurnStatusCommand(int16_t id, int16_t modifier);
int16_t queryTurnStatusControlState(int16_t id);

}  // namespace vostrel
