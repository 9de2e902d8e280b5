#include <array>
#include <string>

#include "data/game_database.h"
#include "game/counters/counter_sheet_cells.h"
#include "game/panels/placement/placement_buttons.h"
#include "game/panels/placement/placement_cursor_frames.h"
#include "game/panels/placement/placement_panel_view.h"
#include "game/panels/unit_finder/unit_finder_state.h"
#include "game/view/map_viewport.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/order_pipeline.h"
#include "rules/placements/placement_panel.h"
#include "rules/placements/placement_targets.h"
#include "rules/records/order_body_codec.h"
#include "rules/units/steps/step_replacement.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// The pointer mode of an asset in hand, and the shape the map shows over a
// hex that takes it.
constexpr int16_t kPlacingAssetMode = 1;
constexpr int16_t kPlacingAssetPointer = 5;

// What the placement pointer and the caption show for each kind placed on
// the map (the kinds before the replacements).
struct AssetLabel {
  SheetPoint symbol;
  const char* caption;  // null: "Use " and the country's name of the strike
};

constexpr std::array<AssetLabel, kAssetReplacements> kAssetLabels{{
    {{42, 156}, "Place Ground Interdiction"},
    {{1, 156}, "Place Air Interdiction"},
    {{124, 156}, "Place Minefield"},
    {{165, 156}, "Place Strong Point"},
    {{147, 84}, nullptr},
    {{147, 119}, nullptr},
}};

int32_t currentPointer() {
  const GraphicsSystem* graphics = readyGraphicsSystem();
  return graphics != nullptr ? graphics->qvgsGetCursor() : 0;
}

int16_t& slotState(CountryRecord& country, int16_t kind, int16_t slot) {
  return country.assetSlots[static_cast<size_t>(kind)][static_cast<size_t>(slot)];
}

// Gives up the asset in hand and puts the panel and caption back.
void dropChosenAsset() {
  cancelSelectedAsset();
  computePlacementAssets();
  drawPlacementPanelFrame(1);
  drawPlacementCaption("");
}

// A placed asset's hex brought into view.
void lookAtPlacedAsset(const CountryRecord& country, int16_t kind, int16_t slot) {
  const AssetTarget& target = country.assetTargets[static_cast<size_t>(kind)][static_cast<size_t>(slot)];
  centreViewOn(target.column, target.row, false, false);
}

// Taking back is an order, so that the opponent's replay takes it back too.
void takeBackPlacedAsset(int16_t kind, int16_t slot) {
  const PlacementOrderBody body{0, 0, slot, kind, gameState().currentCountry};
  postOrder(kOrderCancelPlacement, encodeOrderBody(body));
}

// One replacement or transport option is chosen across both rows; choosing
// the one already chosen changes nothing and draws nothing.
void chooseOption(CountryRecord& country, int16_t row, int16_t slot) {
  const int16_t kind = placementButtons()[static_cast<size_t>(row)].kind;
  const bool alreadyChosen = slotState(country, kind, slot) == kAssetSlotSelected;
  for (const int16_t optionKind : {kAssetReplacements, kAssetTransport}) {
    for (int16_t& state : country.assetSlots[static_cast<size_t>(optionKind)]) {
      if (state == kAssetSlotSelected) state = kAssetSlotAvailable;
    }
  }
  if (kind == kAssetReplacements) {
    gameState().replacementChoice = slot == 0 ? kMechanizedReplacementClass : kInfantryReplacementClass;
  }
  int16_t& state = slotState(country, kind, slot);
  if (state != kAssetSlotAvailable) return;
  state = kAssetSlotSelected;
  if (alreadyChosen) return;
  PlacementPanelView& view = placementPanelView();
  view.optionRow = row;
  view.optionSlot = slot;
  computePlacementAssets();
  drawPlacementPanelFrame(1);
  if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsInvalidateScreen(0);
}

std::string assetCaption(int16_t kind, int16_t country) {
  const AssetLabel& label = kAssetLabels[static_cast<size_t>(kind)];
  if (label.caption != nullptr) return label.caption;
  const auto& names = kind == kAssetAirStrike1 ? gameDatabase().sideRules.countryTexts3
                                               : gameDatabase().sideRules.countryTexts4;
  return "Use " + names[static_cast<size_t>(country)];
}

// Takes the asset in hand: its targets marked on the map, its button
// selected and the pointer turned into the asset. An asset that may go
// nowhere stays chosen but is not taken in hand.
void chooseAsset(CountryRecord& country, int16_t row, int16_t slot) {
  const int16_t kind = placementButtons()[static_cast<size_t>(row)].kind;
  const int16_t countryIndex = gameState().currentCountry;
  PlacementPanelView& view = placementPanelView();
  view.chosenRow = row;
  view.chosenSlot = slot;
  PlacementPanelState& model = placementPanel();
  model.chosenKind = kind;
  model.chosenSlot = slot;
  gameState().placementAsset = kind;
  if (markPlacementTargets(kind, false) <= 0) {
    markTargetHex(-1, -1);
    return;
  }
  clearSelection(false, false);
  slotState(country, kind, slot) = kAssetSlotSelected;
  drawPlacementCaption(assetCaption(kind, countryIndex));
  buildPlacementCursorFrames(countryIndex, kAssetLabels[static_cast<size_t>(kind)].symbol);
  setPointerMode(kPlacingAssetMode, kPlacingAssetPointer);
  showPlacementPointer(kPlacingPointer);
  computePlacementAssets();
  drawPlacementPanelFrame(1);
}

}  // namespace

void placementPanelClick(int16_t reset) {
  const int32_t pointer = currentPointer();
  if (reset != 0 || pointer == kCancelPlacingPointer) {
    dropChosenAsset();
    return;
  }
  const PlacementPanelView& view = placementPanelView();
  const int16_t row = view.hoveredRow;
  const int16_t slot = view.hoveredSlot;
  if (!isPlacementButton(row, slot) || isCoveredByUnitFinder(row, isUnitFinderOpen() != 0)) return;
  CountryRecord* country = countryRecord(gameState().currentCountry);
  if (country == nullptr) return;
  const int16_t kind = placementButtons()[static_cast<size_t>(row)].kind;
  if (pointer == kLookAtPlacedPointer && slotState(*country, kind, slot) == kAssetSlotPlaced) {
    lookAtPlacedAsset(*country, kind, slot);
    return;
  }
  if (pointer == kTakeBackPointer) {
    takeBackPlacedAsset(kind, slot);
    return;
  }
  if (row >= kReplacementRow) {
    chooseOption(*country, row, slot);
  } else {
    chooseAsset(*country, row, slot);
  }
}

}  // namespace vostrel
