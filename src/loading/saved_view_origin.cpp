#include "loading/saved_view_origin.h"

#include <algorithm>

#include "data/game_database.h"
#include "gfx/system/display_layout.h"

namespace vostrel {

namespace {

// The hexes the map view shows at 1280 x 1024.
constexpr int kLargeViewColumns = 35;
constexpr int kLargeViewRows = 27;

constexpr int16_t kNoOrigin = -1;

int16_t savedViewColumn = kNoOrigin;
int16_t savedViewRow = kNoOrigin;

// Any negative value a saved game holds means no origin.
int16_t storedOrigin(int16_t value) { return value < 0 ? kNoOrigin : value; }

// A map smaller than the view would put the limit below 0; the view then
// starts at the map's edge.
int16_t limitOrigin(int16_t value, int limit) {
  if (value == kNoOrigin) return value;
  return static_cast<int16_t>(std::max(0, std::min<int>(value, limit)));
}

}  // namespace

void setSavedViewOrigin(int16_t column, int16_t row) {
  savedViewColumn = column;
  savedViewRow = row;
}

void takeSavedViewOrigin(int16_t& column, int16_t& row, bool forget) {
  if (!forget) {
    column = storedOrigin(savedViewColumn);
    row = storedOrigin(savedViewRow);
    if (displayLayout == kDisplayLayout1280x1024) {
      const ScenarioInfo& scenario = activeScenario();
      column = limitOrigin(column, scenario.mapColumns - kLargeViewColumns);
      row = limitOrigin(row, scenario.mapRows - kLargeViewRows + 1);
    }
  }
  savedViewColumn = kNoOrigin;
  savedViewRow = kNoOrigin;
}

}  // namespace vostrel
