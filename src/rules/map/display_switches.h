#pragma once

#include <cstdint>

namespace vostrel {

// The program's viewing preferences: what the map shows, how fast moves are
// animated, sound, music and the screen layout. Each switch holds one signed
// 16-bit word, 0 when the program starts; the rules, the shell and the map
// view all read this one store.
enum DisplaySwitch : int32_t {
  SWITCH_HEX_GRID = 1,
  SWITCH_MOVE_SHADING = 2,
  SWITCH_MOVE_SHADING_OFF = 3,
  SWITCH_HIDE_UNITS = 4,
  SWITCH_VALUE_OVERLAY = 5,
  SWITCH_VALUE_OVERLAY_KIND = 6,
  SWITCH_PENALTIES = 7,
  SWITCH_SUPPLY_SHADING = 8,
  SWITCH_ZONE_BORDERS = 9,
  SWITCH_ARTILLERY_RADIUS = 10,
  SWITCH_HIDE_COMMAND_RADIUS = 11,
  SWITCH_ENTRENCH_ALL = 12,
  SWITCH_DARKEN_MOVED = 13,
  SWITCH_FRONT_LINE = 14,
  SWITCH_TOWN_NAMES = 15,
  SWITCH_TOWN_MARKERS = 16,
  SWITCH_AREA_BORDERS = 17,
  SWITCH_INTEGRITY_RADIUS = 18,
  SWITCH_STRAT_FRONT_LINE = 19,
  SWITCH_STRAT_UNITS = 20,
  SWITCH_PLACEMENT_MODE = 21,
  SWITCH_HIDE_STRONG_POINTS = 22,
  SWITCH_HEIGHT_DISPLAY = 23,
  SWITCH_HIDE_MINES = 24,
  SWITCH_FAST_ANIMATION = 25,
  SWITCH_INTEGRITY_UNITS = 26,
  SWITCH_MOVIES_PLAYED = 27,
  SWITCH_SOUND_OFF = 28,
  SWITCH_MUSIC_OFF = 29,
  SWITCH_RESOLUTION = 30,
  SWITCH_HIDE_MARKERS = 31,
  // Has no word: always reads 0 and drops what is stored.
  SWITCH_COMBAT_DISPLAY = 32,
  SWITCH_SOUND_VOLUME = 33,
  SWITCH_MUSIC_VOLUME = 34,
  SWITCH_HIDE_PLACEMENT_MARKERS = 35,
  SWITCH_GEOGRAPHICAL_NAMES_OFF = 36,
};

// The value of a switch; 0 for switch 32 and numbers outside 1-36.
int16_t getDisplayOption(int32_t number);
// Stores the value as it is, without a range check or a redraw; switch 32 and
// numbers outside 1-36 store nothing.
void setDisplayOption(int32_t number, int16_t value);
// The player's change of a switch: on/off switches flip, the multi-valued ones
// count up and wrap, 3 and 6 take `value`. Switches that the map draws from
// bring their marks up to date, and a shown map is redrawn whole.
void toggleDisplayOption(int32_t number, int16_t value);
// The defaults set before the options file is read; 13, 19, 20, 24 and 25
// keep what they hold.
void resetDisplayOptions();
// Every switch back to 0, as at start, for tests.
void clearDisplaySwitches();

}  // namespace vostrel
