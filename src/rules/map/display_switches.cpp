/*
 * Keeps the viewing switches in one array of words and applies the player's changes to them. Reads
 * and plain stores check the number first, so a bad one reads 0 or stores nothing. A toggle
 * changes the word, then refreshes the marks that depend on it, and last redraws the map window if
 * the map view is active. Resetting stores defaults and draws nothing.
 */
#include "rules/map/display_switches.h"

#include <array>
#include <cstddef>

#include "rules/map/map_view_services.h"
#include "rules/map/marks/range_marks.h"
#include "rules/map/selection/selected_stack_marks.h"

namespace vostrel {

namespace {

constexpr int32_t kSwitchCount = 36;

// Indexed by the switch number itself, hence the extra element: number 36 needs 37 words.
std::array<int16_t, kSwitchCount + 1> switchWords{};

bool hasWord(int32_t number) { return number >= 1 && number <= kSwitchCount && number != SWITCH_COMBAT_DISPLAY; }

// Does no range check, so the number must have passed hasWord or be a case label.
int16_t& word(int32_t number) { return switchWords[static_cast<size_t>(number)]; }

// Changes bit 0 only: a stored 100 would become 101, not 0.
void flip(int32_t number) { word(number) = static_cast<int16_t>(word(number) ^ 1); }

// Counts up to `limit` and wraps to 0; a value stored past the range wraps on
// its next step too.
void countUp(int32_t number, int limit) {
  // With limit 3 the word runs 0, 1, 2, 0; a stored 7 gives 8 and so 0.
  const int next = word(number) + 1;
  word(number) = static_cast<int16_t>(next >= limit ? 0 : next);
}

}  // namespace

int16_t getDisplayOption(int32_t number) { return hasWord(number) ? word(number) : int16_t{0}; }

void setDisplayOption(int32_t number, int16_t value) {
  if (hasWord(number)) word(number) = value;
}

void toggleDisplayOption(int32_t number, int16_t value) {
  switch (number) {
    case SWITCH_MOVE_SHADING_OFF:
    case SWITCH_VALUE_OVERLAY_KIND:
      // Choosing what is already shown leaves the map as it is.
      if (word(number) == value) return;
      word(number) = value;
      break;
    case SWITCH_ARTILLERY_RADIUS:
    case SWITCH_INTEGRITY_RADIUS:
    case SWITCH_INTEGRITY_UNITS:
      flip(number);
      markSelectedStackRanges();
      break;
    case SWITCH_AREA_BORDERS:
      flip(number);
      markAreaBorders(word(number) != 0);
      break;
    case SWITCH_TOWN_NAMES:
      countUp(number, 3);
      mapView().drawObjectiveNames(false);
      break;
    case SWITCH_TOWN_MARKERS: countUp(number, 3); break;
    case SWITCH_HEIGHT_DISPLAY:
    case SWITCH_FAST_ANIMATION: countUp(number, 4); break;
    case SWITCH_RESOLUTION: countUp(number, 2); break;
    // Kept out of the default branch, which would flip bit 0 of the volume.
    case SWITCH_SOUND_VOLUME:
    case SWITCH_MUSIC_VOLUME: break;
    default:
      // Every other switch with a word is an on/off switch.
      if (hasWord(number)) flip(number);
      break;
  }
  if (mapView().isMapViewActive()) mapView().redrawMapWindow(kRedrawEveryVisibleHex, false);
}

void resetDisplayOptions() {
  for (int32_t number = 1; number <= kSwitchCount; ++number) {
    switch (number) {
      case SWITCH_DARKEN_MOVED:
      case SWITCH_STRAT_FRONT_LINE:
      case SWITCH_STRAT_UNITS:
      case SWITCH_HIDE_MINES:
      case SWITCH_FAST_ANIMATION: break;
      case SWITCH_MOVE_SHADING:
      case SWITCH_ARTILLERY_RADIUS:
      case SWITCH_FRONT_LINE:
      case SWITCH_TOWN_NAMES: setDisplayOption(number, 1); break;
      case SWITCH_SOUND_VOLUME:
      case SWITCH_MUSIC_VOLUME: setDisplayOption(number, 100); break;
      default: setDisplayOption(number, 0); break;
    }
  }
}

void clearDisplaySwitches() { switchWords.fill(0); }

}  // namespace vostrel
