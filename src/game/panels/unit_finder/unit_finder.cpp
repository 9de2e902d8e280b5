/*
 * Keeps the unit finder's lists and decides when they are rebuilt. One pass over the units fills
 * the shared finder state: the first match and the count per type for the chosen category, and a
 * flag for each other category that has a match. Button states are answered from that state, and
 * the counters are drawn from it. The country last listed serves as a cache key: an unforced
 * rebuild does nothing while it equals the current country, and invalidating sets it to -1.
 */
#include "game/panels/unit_finder/unit_finder.h"

#include <cstddef>

#include "data/game_database.h"
#include "game/panels/placement/placement_panel_view.h"
#include "game/panels/unit_finder/unit_finder_buttons.h"
#include "game/panels/unit_finder/unit_finder_drawing.h"
#include "game/panels/unit_finder/unit_finder_match.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_ids.h"
#include "gfx/system/ready_graphics.h"
#include "ui/control_table/control_record.h"
#include "ui/screen/screen_controls/control_state_ops.h"

namespace vostrel {

namespace {

bool isCategoryButton(int16_t id) {
  return isIdBetween(id, kFirstFinderCategoryButton, kLastFinderCategoryButton);
}

void chooseCategory(UnitFinderState& finder, int16_t id) {
  finder.finderCategoryButton = id;
  finder.finderCategory = static_cast<int16_t>(id - kFinderCategoryButtonBase);
}

// Also drops the last picks, so after a rebuild each type button shows its first match again.
void clearLists(UnitFinderState& finder) {
  finder.finderTypeEmpty.fill(1);
  finder.finderFirstUnit.fill(-1);
  finder.finderLastPicked.fill(-1);
  finder.finderTypeCount.fill(0);
  finder.finderCategoryEmpty.fill(1);
}

// The unit opens every other category it falls in; in the chosen one it
// counts for its type.
void listUnit(UnitFinderState& finder, int16_t index, const UnitRecord& unit) {
  for (int16_t category = kEveryUnitCategory; category >= 0; --category) {
    // The chosen category is skipped and its flag stays 1. That does not show, because its button
    // answers as selected before the flag is read.
    if (category != finder.finderCategory && matchesFinderCategory(index, unit, category)) {
      finder.finderCategoryEmpty[static_cast<size_t>(category)] = 0;
    }
  }
  // The type byte comes from the scenario: a type beyond the table has no button.
  if (unit.unitType >= kFinderTypeSlots || !matchesFinderCategory(index, unit, finder.finderCategory)) return;
  const size_t type = unit.unitType;
  finder.finderTypeEmpty[type] = 0;
  ++finder.finderTypeCount[type];
  // Units arrive in rising index order, so the first one stored is the lowest match and later ones
  // only add to the count.
  if (finder.finderFirstUnit[type] == -1) finder.finderFirstUnit[type] = index;
}

bool isOpenOnMainScreen() { return unitFinderState().unitFinderOpen != 0 && isMainScreenCurrent(); }

void closeFinder() {
  for (int16_t id = kFirstFinderCategoryButton; id <= kLastFinderCategoryButton; ++id) hideControl(id);
  {
    const DisplayLock lock(readyGraphicsSystem());
    // The frame is drawn after the clearing, which would otherwise wipe it out.
    clearFinderArea();
    drawPlacementPanelFrame(0);
  }
  invalidateFinderArea();
}

void openFinder(UnitFinderState& finder) {
  clearFinderArea();
  chooseCategory(finder, kEveryUnitCategoryButton);
  // Force is needed because the country may be the one already listed; an unforced call would then
  // return without drawing into the area just cleared.
  rebuildUnitFinder(1, 0);
  invalidateFinderArea();
}

}  // namespace

int16_t unitFinderButtonState(int16_t id) {
  const UnitFinderState& finder = unitFinderState();
  if (finder.unitFinderOpen == 0) return kControlStateHidden;
  if (id == finder.finderCategoryButton) return kControlStateSelected;
  // The flag doubles as the control state: 1, set when nothing matched, disables the button, and 0
  // leaves it normal.
  if (isCategoryButton(id)) return finder.finderCategoryEmpty[static_cast<size_t>(id - kFinderCategoryButtonBase)];
  if (const auto button = finderTypeButton(id)) return finder.finderTypeEmpty[button->unitType];
  return kControlStateHidden;
}

void openUnitFinder(int16_t flag) {
  if (!isMainScreenCurrent()) return;
  const bool open = flag != 0;
  // The finder covers the panel's first rows: an asset chosen there is given up.
  if (open) resetPlacementForUnitFinder();
  UnitFinderState& finder = unitFinderState();
  // Set before openFinder, because the counters are not drawn while this is 0.
  finder.unitFinderOpen = open ? 1 : 0;
  if (open) {
    openFinder(finder);
  } else {
    closeFinder();
  }
}

void selectFinderCategory(int16_t id) {
  if (!isCategoryButton(id)) return;
  chooseCategory(unitFinderState(), id);
  rebuildUnitFinder(1, 0);
}

int16_t rebuildUnitFinder(int16_t force, int16_t noButtons) {
  UnitFinderState& finder = unitFinderState();
  const int16_t country = gameState().currentCountry;
  if (force == 0 && finder.finderBuiltForCountry == country) return 0;
  // Stored before the counters are drawn below: after an invalidation it still holds -1, and
  // drawFinderCounters returns at once on that value.
  finder.finderBuiltForCountry = country;
  clearLists(finder);
  const auto& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    if (takesPartInFinder(units[index], country)) listUnit(finder, static_cast<int16_t>(index), units[index]);
  }
  drawFinderCounters();
  // Only the category buttons are marked here; drawFinderCounters marks the type buttons itself.
  if (noButtons == 0 && isMainScreenCurrent()) {
    for (int16_t id = kFirstFinderCategoryButton; id <= kLastFinderCategoryButton; ++id) markControlDirty(id);
    invalidateFinderArea();
  }
  return 1;
}

void redrawUnitFinder(int16_t full) {
  if (!isOpenOnMainScreen()) return;
  if (full != 0) {
    clearFinderArea();
  } else {
    clearFinderCountLine();
  }
  rebuildUnitFinder(0, 0);
}

void invalidateUnitFinder() { unitFinderState().finderBuiltForCountry = -1; }

void refreshUnitFinderAfterUnitChange() {
  if (!isOpenOnMainScreen()) return;
  clearFinderCountLine();
  rebuildUnitFinder(1, 0);
  const UnitFinderState& finder = unitFinderState();
  // The rebuild above has just refreshed this flag, so it tells whether the last artillery match
  // is gone. Choosing the category of every unit then lists a second time.
  if (finder.finderCategory == kArtilleryCategory && finder.finderTypeEmpty[kUnitTypeArtillery] != 0) {
    selectFinderCategory(kEveryUnitCategoryButton);
  }
  invalidateFinderArea();
}

void refreshUnitFinderAfterOrder() {
  if (isUnitFinderOpen() == 0) return;
  if (isMainScreenCurrent()) {
    // The redraw rebuilds without force, so the country key has to be dropped first or the order
    // would not change the lists.
    invalidateUnitFinder();
    redrawUnitFinder(0);
  } else {
    // Off the main screen only the lists are renewed; force 1 skips the country test and noButtons
    // 1 leaves the controls alone.
    rebuildUnitFinder(1, 1);
  }
}

}  // namespace vostrel
