/*
 * Switches the map highlight of the placement panel and decides which hexes carry the dim mark.
 * setPlacementMode is where the stored mode changes: entering mode 2 it calls one of the two
 * highlight functions, whose return value decides whether the mode is kept or falls back to off.
 * Both highlight functions share one dimming routine and differ in the test they hand it. The unit
 * counts read the same panel choices from the game state, and the replacement count also gates its
 * highlight.
 */
#include "rules/placements/placement_mode.h"

#include "data/game_database.h"
#include "rules/game_panel_services.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/display_switches.h"
#include "rules/map/map_view_services.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/units/steps/replacement_units.h"
#include "rules/units/steps/step_replacement.h"
#include "rules/units/orders/unit_transport.h"

namespace vostrel {

namespace {

constexpr int kTransportNever = 0;
constexpr int kTransportReady = 2;
constexpr int16_t kMechanizedPoolChoice = 2;

int16_t placementMode = kPlacementModeOff;

// Relies on the kinds being consecutive, trucks 1 to ships 3, so 0 (no transport chosen) fails the
// test.
bool isTransportKind(int kind) { return kind >= kTransportByTrucks && kind <= kTransportByShips; }

void setDimMarkAt(const UnitRecord& unit, uint16_t dim) {
  // A unit whose position has no hex is skipped.
  if (HexCell* cell = hexAt(gameDatabase().hexMap, unit.column, unit.row)) setHexField(*cell, kDimMark, dim);
}

// Dims the hexes of every unit of the side to move on the map, then lifts the
// dim from those of the current country's units that `qualifies`.
template <typename Qualifies>
void dimAllButQualifyingUnits(Qualifies qualifies) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  const GameState& state = gameState();
  // Dimming has to finish before the second loop starts, because units can share a hex. In a
  // single loop, a qualifying unit would clear its hex and a later unit there that does not
  // qualify would dim it again.
  for (const UnitRecord& unit : units) {
    if (isOnMapInPlay(unit) && unit.side == state.sideToMove) setDimMarkAt(unit, 1);
  }
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    if (isOnMapInPlay(unit) && unit.country == state.currentCountry && qualifies(static_cast<int>(index))) {
      setDimMarkAt(unit, 0);
    }
  }
}

int16_t highlightChosenUnits() {
  // The active use option only selects between transport and replacements; which transport or pool
  // is meant comes from the game state, read inside the highlight functions.
  if (isTransportKind(gamePanels().activeUseOption())) return highlightTransportUnits();
  return highlightReplacementUnits();
}

}  // namespace

void setPlacementMode(int16_t mode) {
  // An out-of-range value and a repeat of the current mode both become off: asking for 1 while in
  // mode 1 gives 0, and so does asking for 5.
  if (mode < kPlacementModeOff || mode > kPlacementModeUnits || mode == placementMode) mode = kPlacementModeOff;
  // Moving straight from one mode to another must not leave old dim marks under the new highlight.
  // The off case below does its own clearing.
  if (mode != kPlacementModeOff) clearPlacementTargetMarks();
  placementMode = mode;
  switch (mode) {
    case kPlacementModeOff:
      clearPlacementTargetMarks();
      setDisplayOption(SWITCH_PLACEMENT_MODE, 0);
      break;
    case kPlacementModeOn: setDisplayOption(SWITCH_PLACEMENT_MODE, 1); break;
    case kPlacementModeUnits: {
      const bool found = highlightChosenUnits() != 0;
      // Corrects the mode stored above when the highlight function reports 0, so the stored mode
      // and the display switch agree.
      placementMode = found ? kPlacementModeUnits : kPlacementModeOff;
      setDisplayOption(SWITCH_PLACEMENT_MODE, found ? 1 : 0);
      break;
    }
  }
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
}

int16_t getPlacementMode() { return placementMode; }

void endHighlightAfterAction() {
  if (placementMode == kPlacementModeUnits) setPlacementMode(kPlacementModeOff);
}

int16_t highlightReplacementUnits() {
  if (countPanelUnits(kPanelReplacementUnits) == 0) return 0;
  // Any choice other than 2 counts as the infantry pool, the same rule countPanelUnits uses to
  // pick its result.
  const int pool = gameState().replacementChoice == kMechanizedPoolChoice ? kReplaceFromMechanizedPool
                                                                          : kReplaceFromInfantryPool;
  dimAllButQualifyingUnits([pool](int unit) { return unitReplacementKind(unit, false, true) == pool; });
  return 1;
}

int16_t highlightTransportUnits() {
  const int kind = gameState().transportChoice;
  if (!isTransportKind(kind)) return 0;
  dimAllButQualifyingUnits(
      [kind](int unit) { return unitTransportStatus(unit, kind, false, false) == kTransportReady; });
  return 1;
}

int16_t countPanelUnits(int16_t which) {
  const GameState& state = gameState();
  if (countryRecord(state.currentCountry) == nullptr) return 0;
  if (which == kPanelTransportUnits) {
    TransportUnitCounts counts{};
    countTransportUnits(counts, 0);
    // The ready counts sit four places above the kind, so trains (2) read counts[6]. The kind is
    // checked first to keep the index in the array.
    return isTransportKind(state.transportChoice) ? counts[static_cast<size_t>(state.transportChoice + 4)] : 0;
  }
  if (which == kPanelReplacementUnits) {
    int16_t infantryLost = 0, mechanizedLost = 0, infantryRecovering = 0, mechanizedRecovering = 0;
    int16_t infantryEligible = 0, mechanizedEligible = 0;
    // Only the two eligible counts matter here; the other four variables just receive the
    // remaining results.
    countReplacementUnits(infantryLost, mechanizedLost, infantryRecovering, mechanizedRecovering, &infantryEligible,
                          &mechanizedEligible);
    return state.replacementChoice == kMechanizedPoolChoice ? mechanizedEligible : infantryEligible;
  }
  return 0;
}

void countTransportUnits(TransportUnitCounts& counts, int16_t /*checkOnly*/) {
  counts.fill(0);
  const std::vector<UnitRecord>& units = gameDatabase().units;
  const GameState& state = gameState();
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    if (!isOnMapInPlay(unit) || unit.country != state.currentCountry || unit.side != state.sideToMove) continue;
    for (int kind = kTransportByTrucks; kind <= kTransportByShips; ++kind) {
      // Without force the status is 0 exactly when the unit's classes lack the kind.
      const int status = unitTransportStatus(static_cast<int>(index), kind, false, false);
      if (status != kTransportNever) ++counts[static_cast<size_t>(kind)];
      // A ready unit is counted in both halves: one ready for trucks raises [1] and [5], while one
      // that may use trucks but is not ready raises [1] alone. A unit can count under several
      // kinds.
      if (status == kTransportReady) ++counts[static_cast<size_t>(kind + 4)];
    }
  }
}

void clearPlacementTargetMarks() {
  forEachPlayAreaHex([](int, int, HexCell& cell) { setHexField(cell, kDimMark, 0); });
}

}  // namespace vostrel
