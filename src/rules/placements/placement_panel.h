#pragma once

#include <array>
#include <cstdint>

#include "data/records/forces/country_record.h"

namespace vostrel {

// Panel rows: 0 air interdiction, 1 ground interdiction, 2-5 asset kinds 2-5,
// 6 replacements (slot 0 mechanized, 1 infantry), 7 transport (slot 0 ships,
// 1 trains, 2 trucks).
inline constexpr int kPanelRows = kAssetKinds;
inline constexpr int kReplacementRow = 6;
inline constexpr int kTransportRow = 7;

// Looks of a panel button.
inline constexpr int16_t kLookNone = -1;
inline constexpr int16_t kLookAvailable = 0;
inline constexpr int16_t kLookSelected = 1;
inline constexpr int16_t kLookPlaced = 2;
inline constexpr int16_t kLookPlain = 3;

// Which unit count arePanelAssetsUsedUp leaves in `usableUnits`.
inline constexpr int kUsableMechanized = 0;
inline constexpr int kUsableInfantry = 1;
inline constexpr int kUsableTrucks = 2;
inline constexpr int kUsableTrains = 3;
inline constexpr int kUsableShips = 4;

using PanelSlotTable = std::array<std::array<int16_t, kAssetSlots>, kPanelRows>;

// The model of the placement panel: which buttons exist, what they show and
// which asset is chosen.
struct PlacementPanelState {
  int16_t modelCountry = -1;  // the country the model shows, -1 none
  // x of each button in its row, -1 no button.
  PanelSlotTable slotX{{{89, 61, 33, 5},
                        {89, 61, 33, 5},
                        {89, 61, 33, 5},
                        {89, 61, 33, 5},
                        {89, 61, 33, 5},
                        {89, 61, 33, 5},
                        {33, 60, -1, -1},
                        {6, 33, 60, -1}}};
  // Rows 0-5: 1 when the slot has an asset; rows 6 and 7: the number shown.
  PanelSlotTable slotShown{};
  PanelSlotTable slotLook{};  // kLook...
  int16_t chosenKind = -1;
  int16_t chosenSlot = -1;
  int16_t placementCountry = -1;  // the country when the panel opened
  // The replacement and transport panels' unit counts (kUsable...), left by
  // arePanelAssetsUsedUp for the panels to show.
  std::array<int16_t, 5> usableUnits{};
};

PlacementPanelState& placementPanel();

// Rebuilds the model for the current country.
void computePlacementAssets();
// The panel remembers the country it was opened for.
void setPlacementCountry();
// Puts the selected slot of the chosen kind back to available and ends the
// placement; true when a selected slot was found.
bool cancelSelectedAsset();
// The normal map pointer again; the target-hex mark goes too unless the
// drop-zone panel, which uses it, is open.
void endPlacementMode();
// The pool that would replace the unit's lost steps: its country's infantry
// or mechanized pool by its replacement class, else 0.
int16_t replacementPoolOfUnit(int16_t unit);
// Whether the current country's picture was loaded.
int16_t isCurrentCountryPictureLoaded();
// 0 while the open replacement or transport panel's chosen button still has
// something to use; 1 otherwise. The end-turn command asks before it ends.
int16_t arePanelAssetsUsedUp();

}  // namespace vostrel
