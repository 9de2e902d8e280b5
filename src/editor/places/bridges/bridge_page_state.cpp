/*
 * Holds the one page state and moves data between it and the bridge records. selectBridge loads a
 * record into the edit copy and commitBridgeEdit writes it back, so a change of selection must
 * follow a commit or the pending edit is lost. The neighbours and the drawn page go through the
 * same listing test, which depends on the filter flag. Drawing first refills the page, then turns
 * each shown record into a text, colour and hex.
 */
#include "editor/places/bridges/bridge_page_state.h"

#include <cstdio>
#include <string>

#include "data/game_database.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "editor/page_grid/record_list/record_placement.h"
#include "editor/places/bridges/bridge_crossings.h"
#include "editor/page_grid/record_list/record_list_drawing.h"
#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/map/map_view_services.h"
#include "rules/map/queries/map_queries.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr uint8_t kBridgeStartsBlown = 1;

// The place the list names for a bridge: its first end and what lies near it,
// on the row's one line.
std::string bridgePlaceText(const BridgeRecord& bridge) {
  describeNearestPlace(bridge.endColumn, bridge.endRow);
  // Copied at once, because the buffer is shared and a later text may overwrite it.
  std::string place = sharedTextBuffer();
  if (!place.empty() && place.back() == '\n') place.pop_back();
  char text[96];
  // Longer text is cut at 95 characters; an end at column 5, row 12 gives "( 5, 12) " before the
  // place.
  std::snprintf(text, sizeof(text), "(%2d, %2d) %s", bridge.endColumn, bridge.endRow, place.c_str());
  return text;
}

bool bridgeFirstEndHeldBySide2(const BridgeRecord& bridge) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, bridge.endColumn, bridge.endRow);
  return cell != nullptr && hexField(*cell, kControl) == kControlSide2;
}

RecordListRow bridgeListRow(GraphicsSystem& graphics, int16_t index) {
  const BridgeRecord& bridge = gameDatabase().bridges.at(static_cast<size_t>(index));
  const bool current = index == bridgePageState().current;
  const bool placed = bridgeHasMapPlace(bridge);
  RecordListRow row{.hasHex = placed, .column = bridge.endColumn, .row = bridge.endRow};
  // hasHex stays true here, so a hex outside the window still gets its picture when the map holds
  // it.
  if (placed && isOutsideScenarioWindow(bridge.endColumn, bridge.endRow)) {
    row.text = "Off Map";
    row.colour = offMapRowColour(graphics);
    return row;
  }
  row.text = bridgePlaceText(bridge);
  row.colour = listRowColour(graphics, placed, bridgeFirstEndHeldBySide2(bridge) ? 2 : 1, current);
  return row;
}

}  // namespace

BridgePageState& bridgePageState() {
  static BridgePageState state;
  return state;
}

// Assigns into the existing object, so the dialog fields' addresses into the edit copy stay valid.
void resetBridgePageState() { bridgePageState() = BridgePageState{}; }

bool isBridgeListed(size_t index) {
  const std::vector<BridgeRecord>& bridges = gameDatabase().bridges;
  if (index >= bridges.size()) return false;
  // The filter looks at how a bridge starts, not at its present blown state.
  return !bridgePageState().blownOnly || bridges[index].startsBlown == kBridgeStartsBlown;
}

bool bridgeHasMapPlace(const BridgeRecord& bridge) { return isRecordPlaced(bridge.endColumn, bridge.endRow); }

void selectBridge(int16_t index) {
  BridgePageState& state = bridgePageState();
  // A field being typed in is closed first, and opened again on the new values.
  ControlRecord* typing = pauseTextEntry();
  const BridgeRecord* bridge = recordAt(gameDatabase().bridges, index);
  state.current = bridge != nullptr ? index : -1;
  state.edit = bridge != nullptr ? *bridge : BridgeRecord{};
  if (state.dialogShown != 0) setPageFieldsErase(1, 0);
  // Needs the new current index, so it follows the assignment above.
  state.neighbours = findListedNeighbours(gameDatabase().bridges.size(), state.current, isBridgeListed);
  if (bridgeHasMapPlace(state.edit)) mapView().drawOverviewViewBox(state.edit.endColumn, state.edit.endRow);
  resumeTextEntry(typing);
}

void commitBridgeEdit() {
  BridgePageState& state = bridgePageState();
  BridgeRecord* bridge = recordAt(gameDatabase().bridges, state.current);
  if (bridge == nullptr) return;
  // Typed text has to reach the edit copy before that is written to the record.
  commitTextEntry();
  *bridge = state.edit;
  fixBridgeCrossings();
  // The crossings were fixed in the record, so the edit copy reads them back; otherwise it would
  // keep the old hexsides and blown state.
  state.edit = *bridge;
  recomputeBridgeHexsides(false);
}

void drawBridgeList(int16_t offsetWanted) {
  BridgePageState& state = bridgePageState();
  fillRecordListPage(state.list, gameDatabase().bridges.size(), state.current, offsetWanted, isBridgeListed);
  drawRecordListColumn(state.list, state.current, bridgeListRow);
}

}  // namespace vostrel
