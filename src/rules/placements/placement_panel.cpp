/*
 * Builds the button model of the placement panel and works out whether the open replacement or
 * transport panel has anything left to use. computePlacementAssets wipes the model and refills it
 * from the current country's asset slots, pools and turn table. arePanelAssetsUsedUp takes a
 * separate path: it recounts the usable units, stores them in the model and then judges the chosen
 * button. The functions share the single state object behind placementPanel, so a value left there
 * stays until something overwrites it.
 */
#include "rules/placements/placement_panel.h"

#include "data/game_database.h"
#include "rules/game_panel_services.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/map_view_services.h"
#include "rules/placements/asset_rolls.h"
#include "rules/placements/placement_mode.h"
#include "rules/placements/placement_targets.h"
#include "rules/screen_services.h"
#include "rules/units/steps/replacement_units.h"
#include "rules/units/steps/step_replacement.h"
#include "rules/units/orders/unit_transport.h"

namespace vostrel {

namespace {

// Compared with gamePanelMode. The values match the panel rows 6 and 7 but are not used as row
// indexes.
constexpr int16_t kReplacementPanelMode = 6;
constexpr int16_t kTransportPanelMode = 7;

// Buttons of the replacement and transport rows.
constexpr int16_t kMechanizedButton = 0;
constexpr int16_t kInfantryButton = 1;
// Buttons run opposite to the transport kinds: ships are button 0 but kind 3, trucks button 2 but
// kind 1. The two numberings must not be mixed.
constexpr int16_t kShipsButton = 0;
constexpr int16_t kTrainsButton = 1;
constexpr int16_t kTrucksButton = 2;

// The asset kind that panel rows 0-5 show: air interdiction above ground interdiction.
int16_t kindOfRow(int row) {
  // Only the first two rows need mapping; from row 2 on, row and kind are the same number.
  if (row == 0) return kAssetAirInterdiction;
  if (row == 1) return kAssetGroundInterdiction;
  return static_cast<int16_t>(row);
}

// An unlisted state gives kLookNone, which showCountryAssets treats as a slot with nothing to
// show.
int16_t lookOfSlotState(int16_t state) {
  switch (state) {
    case kAssetSlotAvailable: return kLookAvailable;
    case kAssetSlotPlaced: return kLookPlaced;
    case kAssetSlotSelected: return kLookSelected;
    default: return kLookNone;
  }
}

// A replacement or transport button is always there; it can be chosen and
// shows `amount` only when there is any.
void showPlainButton(PlacementPanelState& panel, const CountryRecord& country, int row, int16_t button,
                     int16_t amount) {
  // The button number also serves as the slot index in the country's asset table, where a selected
  // button is recorded.
  const size_t slot = static_cast<size_t>(button);
  int16_t& look = panel.slotLook[static_cast<size_t>(row)][slot];
  look = kLookPlain;
  // With nothing to offer, the button stays plain and its number stays at the 0 set by
  // computePlacementAssets. An amount of 3 shows 3 and looks selected or available, depending on
  // the slot state.
  if (amount == 0) return;
  const int16_t kind = row == kReplacementRow ? kAssetReplacements : kAssetTransport;
  const bool selected = country.assetSlots[static_cast<size_t>(kind)][slot] == kAssetSlotSelected;
  look = selected ? kLookSelected : kLookAvailable;
  panel.slotShown[static_cast<size_t>(row)][slot] = amount;
}

void showCountryAssets(PlacementPanelState& panel, const CountryRecord& country, const CountryTurnTable::value_type& entry) {
  for (int row = 0; row < kReplacementRow; ++row) {
    // The country's table is indexed by kind, while the model written below is indexed by row.
    const auto& states = country.assetSlots[static_cast<size_t>(kindOfRow(row))];
    for (size_t slot = 0; slot < kAssetSlots; ++slot) {
      const int16_t look = lookOfSlotState(states[slot]);
      panel.slotLook[static_cast<size_t>(row)][slot] = look;
      // A placed slot still counts as having an asset, so it shows 1 just like an available or
      // selected one.
      panel.slotShown[static_cast<size_t>(row)][slot] = look != kLookNone ? 1 : 0;
    }
  }
  showPlainButton(panel, country, kReplacementRow, kMechanizedButton, country.mechanizedPool);
  showPlainButton(panel, country, kReplacementRow, kInfantryButton, country.infantryPool);
  // A country without the transport gets amount 0 whatever its turn entry says, which leaves the
  // button plain.
  showPlainButton(panel, country, kTransportRow, kShipsButton, country.hasShips != 0 ? entry[kTurnEntryShips] : 0);
  showPlainButton(panel, country, kTransportRow, kTrainsButton, country.hasTrains != 0 ? entry[kTurnEntryTrains] : 0);
  showPlainButton(panel, country, kTransportRow, kTrucksButton, country.hasTrucks != 0 ? entry[kTurnEntryTrucks] : 0);
}

// Returns null when the turn lies outside the table. The pointer refers into the country's own
// record, so nothing is copied.
const CountryTurnTable::value_type* currentTurnEntry(const CountryRecord& country) {
  const int turn = gameState().turn;
  if (turn < 0 || turn >= kTurnTableEntries) return nullptr;
  return &country.turnTable[static_cast<size_t>(turn)];
}

// What the open replacement or transport panel's chosen button still lacks.
int16_t isChosenButtonUsedUp(int16_t mode, int16_t choice) {
  PlacementPanelState& panel = placementPanel();
  const CountryRecord* country = countryRecord(gameState().currentCountry);
  if (mode == kReplacementPanelMode) {
    if (choice == kMechanizedButton) {
      // Any one of the three conditions is enough: with two eligible units but a replacement flag
      // of 0, the button still counts as used up.
      return panel.usableUnits[kUsableMechanized] == 0 || country == nullptr || country->mechanizedReplacementFlag == 0;
    }
    if (choice == kInfantryButton) {
      return panel.usableUnits[kUsableInfantry] == 0 || country == nullptr || country->infantryReplacementFlag == 0;
    }
    return 0;
  }
  // Transport buttons are judged by the current turn's entry alone; no entry counts as used up.
  // The usable unit counts play no part here.
  const CountryTurnTable::value_type* entry = country != nullptr ? currentTurnEntry(*country) : nullptr;
  if (choice == kShipsButton) return entry == nullptr || (*entry)[kTurnEntryShips] == 0;
  if (choice == kTrainsButton) return entry == nullptr || (*entry)[kTurnEntryTrains] == 0;
  if (choice == kTrucksButton) return entry == nullptr || (*entry)[kTurnEntryTrucks] == 0;
  return 0;
}

void countUsableUnits(std::array<int16_t, 5>& usable) {
  int16_t infantryLost = 0, mechanizedLost = 0, infantryRecovering = 0, mechanizedRecovering = 0;
  countReplacementUnits(infantryLost, mechanizedLost, infantryRecovering, mechanizedRecovering,
                        &usable[kUsableInfantry], &usable[kUsableMechanized]);
  TransportUnitCounts transport{};
  countTransportUnits(transport, 1);
  // Takes the ready half of the transport counts, so usable trucks come from transport[5], not
  // from transport[1], which also includes units that cannot board now.
  usable[kUsableTrucks] = transport[kTransportByTrucks + 4];
  usable[kUsableTrains] = transport[kTransportByTrains + 4];
  usable[kUsableShips] = transport[kTransportByShips + 4];
}

}  // namespace

// Created on the first call and kept for the rest of the program; every caller gets the same
// object by reference.
PlacementPanelState& placementPanel() {
  static PlacementPanelState panel;
  return panel;
}

void computePlacementAssets() {
  PlacementPanelState& panel = placementPanel();
  // Clearing first keeps buttons of a previously shown country from lingering. Without a country
  // or a turn entry, the model simply stays blank.
  for (auto& row : panel.slotLook) row.fill(kLookNone);
  for (auto& row : panel.slotShown) row.fill(0);
  const int16_t countryIndex = gameState().currentCountry;
  const CountryRecord* country = countryRecord(countryIndex);
  const CountryTurnTable::value_type* entry = country != nullptr ? currentTurnEntry(*country) : nullptr;
  if (entry != nullptr) showCountryAssets(panel, *country, *entry);
  panel.modelCountry = countryIndex;
}

void setPlacementCountry() { placementPanel().placementCountry = gameState().currentCountry; }

// Frees at most one slot, the first selected one of the chosen kind. The placement mode ends and
// the redraws are requested even when none was found, so the return value is the only sign of a
// reset.
bool cancelSelectedAsset() {
  bool reset = false;
  CountryRecord* country = countryRecord(gameState().currentCountry);
  const int16_t kind = gameState().placementAsset;
  if (country != nullptr && kind >= 0 && kind < kAssetKinds) {
    for (int16_t& state : country->assetSlots[static_cast<size_t>(kind)]) {
      if (state != kAssetSlotSelected) continue;
      state = kAssetSlotAvailable;
      reset = true;
      break;
    }
  }
  endPlacementMode();
  mapView().requestPanelRedraw(kPlacementPanelRedraw, kPanelRedrawLevel);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
  return reset;
}

void endPlacementMode() {
  screenServices().setPointerMode(0, 0);
  if (!gamePanels().isDropZonePanelOpen()) markTargetHex(-1, -1);
}

// Gives 0 for an unknown unit, a missing country or any other replacement class, so 0 can also
// mean an empty pool.
int16_t replacementPoolOfUnit(int16_t unitIndex) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  const CountryRecord* country = unit != nullptr ? countryRecord(unit->country) : nullptr;
  if (country == nullptr) return 0;
  if (unit->replacementClass == kInfantryReplacementClass) return country->infantryPool;
  if (unit->replacementClass == kMechanizedReplacementClass) return country->mechanizedPool;
  return 0;
}

int16_t isCurrentCountryPictureLoaded() {
  const CountryRecord* country = countryRecord(gameState().currentCountry);
  return country != nullptr ? country->countryPictureLoaded : 0;
}

int16_t arePanelAssetsUsedUp() {
  const int16_t mode = gamePanels().gamePanelMode();
  // With any other panel open the answer is 1, and the stored unit counts are left as they were.
  if (mode != kReplacementPanelMode && mode != kTransportPanelMode) return 1;
  // Has to come before the check below, which reads these counts for the replacement buttons.
  countUsableUnits(placementPanel().usableUnits);
  return isChosenButtonUsedUp(mode, gamePanels().gamePanelChoice());
}

}  // namespace vostrel
