/*
 * Builds the pop-up of a map hex: its tabs along the bottom and down the left, and the page of the
 * chosen tab. composeHexPopup first empties the tabs, then fills them from the terrain, supply
 * source, objective, arrival, units and strong point found at the anchor hex. Each tab keeps a
 * kind and a value in the shared state, and composeHexTabPage later picks the page by them, so the
 * tabs have to be in place before it runs. The tabs are rebuilt at each call, but the page only
 * when the tab has changed.
 */
#include <array>
#include <cstddef>
#include <vector>

#include "data/game_database.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/map_view_services.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/supply/supply_sources.h"
#include "rules/units/values/unit_defence.h"
#include "screens/info_popup/info_pages.h"

namespace vostrel {

namespace {

constexpr int32_t kHexTabsIconSheet = 17;
// The frames every hex pop-up shows, whether their tabs are used or not.
constexpr int kHexTabsFramedTabs = 10;
constexpr int kHexTabsLeftTabs = 5;
constexpr int kHexTabsUnitTabs = 4;
constexpr int16_t kHexTabsStrongPointTab = 4;
constexpr int16_t kHexTabsNoObjectiveMarker = 34;
constexpr InfoRgb kHexTabsAxisTint{76, 176, 184};
constexpr InfoRgb kHexTabsAlliedTint{204, 188, 100};
constexpr InfoRgb kHexTabsPinnedTint{255, 64, 64};

// The first supply source the side to move may see whose supply hex is
// this one, -1 when none.
int16_t hexTabsSupplySourceAt(int16_t column, int16_t row) {
  const std::vector<SupplySourceRecord>& sources = gameDatabase().supplySources;
  for (size_t index = 0; index < sources.size(); ++index) {
    const auto source = static_cast<int16_t>(index);
    if (!isSupplySourceShownOnHex(source)) continue;
    const SourceHex hex = supplySourceHex(sources[index]);
    if (hex.column == column && hex.row == row) return source;
  }
  return -1;
}

// Takes the next tab of the bottom row, or of the left column; false when
// the row or column is full.
bool hexTabsTakeBottomTab(InfoPopupState& state, int16_t& tab) {
  // A full row leaves `tab` as it was, so callers have to test the result before they place
  // anything.
  if (state.nextBottomTab >= kInfoPopupTabs) return false;
  tab = state.nextBottomTab++;
  return true;
}

bool hexTabsTakeLeftTab(InfoPopupState& state, int16_t& tab) {
  if (state.nextLeftTab >= kHexTabsLeftTabs) return false;
  tab = state.nextLeftTab++;
  return true;
}

void addHexTabsBottomRow(InfoPopupState& state, int16_t objective, InfoPage& page) {
  const int16_t column = state.anchorColumn;
  const int16_t row = state.anchorRow;
  int16_t tab = 0;
  // The count restarts at each call, so the terrain tab gets the first place of the row and the
  // others follow without gaps.
  state.nextBottomTab = kFirstBottomTab;
  hexTabsTakeBottomTab(state, tab);
  addInfoPopupTab(state, page, tab, kTerrainTab, 0);
  addInfoFigure(page, InfoItemKind::hexGround, infoTabX(tab) + 3, infoTabY(tab) + 3, column, row);
  if (state.supplySource != -1 && hexTabsTakeBottomTab(state, tab)) {
    addInfoPopupTab(state, page, tab, kSupplySourceTab, state.supplySource);
    addInfoFigure(page, InfoItemKind::supplyMarker, infoTabX(tab) + 3, infoTabY(tab) + 3, state.supplySource);
  }
  if (const ObjectiveRecord* record = recordAt(gameDatabase().objectives, objective)) {
    // A town marker of 5 is drawn as marker 6, while 0 means no town marker and takes the fixed
    // one.
    const int16_t marker =
        record->townMarker != 0 ? static_cast<int16_t>(record->townMarker + 1) : kHexTabsNoObjectiveMarker;
    constexpr std::array<int16_t, 2> kKinds = {kAxisObjectiveTab, kAlliedObjectiveTab};
    // Both tabs carry the same objective and differ only in kind and flag, which is side 1 and
    // then side 2. If the row fills up after the first, the second is left out.
    for (size_t side = 0; side < kKinds.size(); ++side) {
      if (!hexTabsTakeBottomTab(state, tab)) break;
      addInfoPopupTab(state, page, tab, kKinds[side], objective);
      addInfoFigure(page, InfoItemKind::sideFlagPlain, infoTabX(tab) + 4, infoTabY(tab) + 4,
                    static_cast<int32_t>(side) + 1);
      addInfoFigure(page, InfoItemKind::hexMarker, infoTabX(tab) + 3, infoTabY(tab) + 3, marker);
    }
  }
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  // A hex off the map counts as having no arrival.
  const uint16_t arrival = cell != nullptr ? hexField(*cell, kArrivalMarker) : 0;
  if (arrival != 0 && hexTabsTakeBottomTab(state, tab)) {
    addInfoPopupTab(state, page, tab, kReinforcementTab, static_cast<int16_t>(arrival));
    addInfoFigure(page, InfoItemKind::arrivalMarker, infoTabX(tab) + 3, infoTabY(tab) + 3, arrival);
  }
}

// The four units the hex's unit tabs come from: the selected stack's when
// the hex's top unit moves with it, else the hex's own slots.
std::array<int16_t, kHexTabsUnitTabs> hexTabsUnits(const HexCell& cell) {
  if (isUnitSelected(topUnit(cell))) return selectedStack().units;
  std::array<int16_t, kHexTabsUnitTabs> units{};
  for (int slot = 0; slot < kHexTabsUnitTabs; ++slot) units[static_cast<size_t>(slot)] = unitSlot(cell, slot);
  return units;
}

// Hidden units get no tab at all. Unidentified ones get a tab, but their counter is drawn in
// another form and without a tint.
enum class HexTabsSighting { shown, unidentified, hidden };

// How much of a unit the side to move may see on its tab.
HexTabsSighting hexTabsSighting(const UnitRecord& unit) {
  const bool seesAll = mapView().isEliminatedUnitsViewOn() || sideOption(unit.side, kOptionAlwaysVisible) != 0;
  // Units of the side to move, and those seen through either setting above, skip the sighting
  // checks.
  if (!seesAll && unit.side != gameState().sideToMove) {
    if (unit.sighting == kSightingHidden) return HexTabsSighting::hidden;
    if (unit.sighting == kSightingPartlySeen) return HexTabsSighting::unidentified;
  }
  // This applies to the side's own units too, so such a unit stays unidentified even when
  // everything may be seen.
  return unit.alwaysGeneric != 0 ? HexTabsSighting::unidentified : HexTabsSighting::shown;
}

// The tint of an inactive or pinned unit's counter, or none.
const InfoRgb* hexTabsTint(const UnitRecord& unit) {
  // Deactivation is tested first, so a unit that is also pinned takes its side's tint. The
  // pointers lead to the constants above and null means no tint.
  if (unit.alertStatus == kAlertDeactivated) return unit.side == kSideAxis ? &kHexTabsAxisTint : &kHexTabsAlliedTint;
  return unit.pinned != 0 ? &kHexTabsPinnedTint : nullptr;
}

// A tinted counter always shows who the unit is, so an unidentified unit's
// counter goes untinted.
void addHexTabsUnitCounter(int16_t index, const UnitRecord& unit, bool unidentified, int16_t tab, InfoPage& page) {
  const int32_t x = infoTabX(tab);
  const int32_t y = infoTabY(tab);
  const InfoRgb* tint = hexTabsTint(unit);
  if (tint != nullptr && !unidentified) {
    // A tinted counter stands in its hex, laid over the tab as the frame is.
    addInfoFigure(page, InfoItemKind::unitCounter, x + 1, y + 1, index, 2).colour = *tint;
    return;
  }
  // The supply mark needs a unit without any tint, so an unidentified unit whose tint was withheld
  // gets none. It is also left out while the editor is active.
  if (tint == nullptr && isUnitOutOfSupply(index) && editorActive() == 0)
    addInfoCell(page, kHexTabsIconSheet, 270, 255, 42, 36, x + 1, y + 1);
  addInfoFigure(page, InfoItemKind::unitCounter, x + 9, y + 6, index, unidentified ? 1 : 0);
}

void addHexTabsUnits(InfoPopupState& state, const HexCell& cell, InfoPage& page) {
  // Empty slots and hidden units are passed over before a tab is taken, so the units after them
  // move up: with the first unit hidden, the second gets the first left tab.
  for (const int16_t index : hexTabsUnits(cell)) {
    const UnitRecord* unit = recordAt(gameDatabase().units, index);
    if (unit == nullptr) continue;
    const HexTabsSighting sighting = hexTabsSighting(*unit);
    if (sighting == HexTabsSighting::hidden) continue;
    int16_t tab = 0;
    if (!hexTabsTakeLeftTab(state, tab)) break;
    addInfoPopupTab(state, page, tab, kUnitTab, index);
    addHexTabsUnitCounter(index, *unit, sighting == HexTabsSighting::unidentified, tab, page);
  }
}

void addHexTabsStrongPoint(InfoPopupState& state, const HexCell& cell, InfoPage& page) {
  const int16_t index = strongPoint(cell);
  if (recordAt(gameDatabase().strongPoints, index) == nullptr) return;
  // The strong point has a fixed tab and does not go through nextLeftTab, so its place doesn't
  // depend on how many units were shown.
  addInfoPopupTab(state, page, kHexTabsStrongPointTab, kStrongPointTab, index);
  addInfoFigure(page, InfoItemKind::strongPointOnMap, infoTabX(kHexTabsStrongPointTab) + 3,
                infoTabY(kHexTabsStrongPointTab) + 3, index);
}

void composeHexTabPage(InfoPopupState& state, int16_t tab, InfoPage& page) {
  // Checked before the number is used as an index, since it comes from the caller.
  if (tab < 0 || tab >= kInfoPopupTabs) return;
  const InfoPopupTab& chosen = state.tabs[static_cast<size_t>(tab)];
  switch (chosen.kind) {
    case kTerrainTab: composeTerrainPage(state, page); break;
    case kSupplySourceTab: composeSupplySourcePage(state, chosen.value, page); break;
    case kAxisObjectiveTab: composeObjectivePage(state, chosen.value, kSideAxis, page); break;
    case kAlliedObjectiveTab: composeObjectivePage(state, chosen.value, kSideAllied, page); break;
    case kReinforcementTab: composeReinforcementEntryPage(state, page); break;
    case kUnitTab: composeUnitPage(state, chosen.value, page); break;
    case kStrongPointTab: composeStrongPointPage(state, chosen.value, page); break;
    // A tab that has only its frame has no page, so nothing is added.
    default: break;
  }
}

}  // namespace

// Composes the pop-up for the hex at the state's anchor. The anchor has to be set before the call,
// while the supply source, the tabs and both tab counters are worked out afresh here.
void composeHexPopup(InfoPopupState& state, int16_t tab, InfoPage& page) {
  const int16_t column = state.anchorColumn;
  const int16_t row = state.anchorRow;
  const int16_t objective = findPlaceAtHex(column, row);
  // Stored before the bottom row is built, which reads it to decide on the supply source tab.
  state.supplySource = hexTabsSupplySourceAt(column, row);
  for (InfoPopupTab& each : state.tabs) each = InfoPopupTab{};
  // The frames come first with no kind, and the tabs in use then replace that kind with their own.
  for (int frame = 0; frame < kHexTabsFramedTabs; ++frame) addInfoPopupTab(state, page, frame, kNoTab, 0);
  addHexTabsBottomRow(state, objective, page);
  state.nextLeftTab = kFirstLeftTab;
  // Off the map there are no units and no strong point, but the bottom row has been built by then.
  if (const HexCell* cell = hexAt(gameDatabase().hexMap, column, row)) {
    addHexTabsUnits(state, *cell, page);
    addHexTabsStrongPoint(state, *cell, page);
  }
  // With the same tab as before, the call ends with the tabs renewed and no page items added. To
  // have the page composed again, pageTab must first differ from the tab.
  if (tab == state.pageTab) return;
  state.pageTab = tab;
  // Cleared before the page is composed, so a grid left active by the previous page does not carry
  // over.
  state.gridActive = 0;
  composeHexTabPage(state, tab, page);
}

}  // namespace vostrel
