/*
 * Carries out the page's commands on one shared page state: the current index, an edit copy of
 * that record, a clipboard and the listed page. A command typically changes the bridges or the
 * filter, selects a record, which reloads the edit copy, and redraws the list. Selecting does not
 * store the edit copy, so it must be committed beforehand; button commands arrive with that done,
 * while a pick on the map commits for itself. After bridges are deleted or generated, the hexside
 * marks are recomputed.
 */
#include "editor/places/bridges/bridge_commands.h"

#include <array>

#include "data/game_database.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "editor/places/bridges/bridge_crossings.h"
#include "editor/places/bridges/bridge_page_state.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/highlighted_captions.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/view/map_viewport.h"
#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/map/map_view_services.h"
#include "ui/screen/screen_pages.h"

namespace vostrel {

namespace {

// The position gives the button: caption i belongs to control kGenerateBridgesButton + i, so
// "Blown Bridges" at position 3 is control 67. Moving an entry moves its caption to another
// button.
constexpr std::array<const char*, kCommandGridButtons> kBridgeCaptions = {"Generate Bridges",
                                                                          "2",
                                                                          "3",
                                                                          "Blown Bridges",
                                                                          "4",
                                                                          "6",
                                                                          "7",
                                                                          "8",
                                                                          "9",
                                                                          "10",
                                                                          "Make Text File",
                                                                          "Go Back",
                                                                          "Previous Page",
                                                                          "Editor",
                                                                          "Next Page"};

// The second end of the current bridge is marked on the map beside the first.
void markBridgeSecondEnd(const BridgeRecord& bridge) {
  HexCell* cell = hexAt(gameDatabase().hexMap, bridge.endColumn2, bridge.endRow2);
  if (cell == nullptr) return;
  setHexField(*cell, kSelectedHighlight, 1);
  setHexField(*cell, kRedraw, 1);
}

// The selection comes first because the list is drawn from the current index; the -1 asks for the
// page that holds it. An index of -1 clears the selection.
void selectBridgeOrNone(int16_t index) {
  selectBridge(index);
  drawBridgeList(-1);
}

bool bridgeEndIs(uint8_t column, uint8_t row, int16_t hexColumn, int16_t hexRow) {
  return column == hexColumn && row == hexRow;
}

}  // namespace

void stepToListedBridge(int16_t index) {
  if (bridgePageState().current == -1 || index == -1) return;
  selectBridgeOrNone(index);
}

void copyBridge() {
  BridgePageState& state = bridgePageState();
  state.clipboard = state.edit;
  state.clipboardFilled = true;
}

void pasteBridge() {
  BridgePageState& state = bridgePageState();
  if (!state.clipboardFilled) return;
  ControlRecord* typing = pauseTextEntry();
  // A pasted bridge keeps its place: only its rules are taken.
  BridgeRecord pasted = state.clipboard;
  // The hexsides still come from the clipboard here; commitBridgeEdit derives them again from
  // these kept ends, provided the two ends are neighbours.
  pasted.endColumn = state.edit.endColumn;
  pasted.endRow = state.edit.endRow;
  pasted.endColumn2 = state.edit.endColumn2;
  pasted.endRow2 = state.edit.endRow2;
  state.edit = pasted;
  commitBridgeEdit();
  selectBridgeOrNone(state.current);
  resumeTextEntry(typing);
}

// Inserts a default record. With ten bridges and current 4 it gets index 5, and the bridges from
// old index 5 on move up by one.
void insertBridge() {
  const int16_t index = insertRecordAfterCurrent(gameDatabase().bridges, bridgePageState().current, BridgeRecord{});
  selectBridgeOrNone(index);
}

void deleteBridge() {
  BridgePageState& state = bridgePageState();
  std::vector<BridgeRecord>& bridges = gameDatabase().bridges;
  if (recordAt(bridges, state.current) == nullptr) return;
  ControlRecord* typing = pauseTextEntry();
  bridges.erase(bridges.begin() + state.current);
  // The deleted bridge's marks go with it.
  recomputeBridgeHexsides(false);
  // state.current still holds the deleted index, which now names the following bridge: after
  // deleting 3 of 0 to 5, the former 4 stands at 3.
  selectBridgeOrNone(recordToSelectAfterDelete(bridges.size(), state.current, isBridgeListed));
  if (state.current != -1) resumeTextEntry(typing);
}

void generateBridgesOnPage() {
  generateBridges();
  recomputeBridgeHexsides(false);
  // The old index may name another bridge after the rebuild, so the selection restarts at the
  // first.
  selectBridge(gameDatabase().bridges.empty() ? -1 : 0);
  drawBridgeCaptions(false);
  drawBridgeList(-1);
}

void toggleBlownBridgesFilter() {
  BridgePageState& state = bridgePageState();
  state.blownOnly = !state.blownOnly;
  // A current bridge that the new filter hides gives way to the nearest listed one before it, else
  // after it; when none is listed it stays current.
  if (state.current != -1 && !isBridgeListed(static_cast<size_t>(state.current))) {
    const ListedNeighbours around = findListedNeighbours(gameDatabase().bridges.size(), state.current, isBridgeListed);
    const int16_t replacement = around.previous != -1 ? around.previous : around.next;
    if (replacement != -1) selectBridge(replacement);
  }
  drawBridgeList(-1);
  drawBridgeCaptions(true);
}

void toggleBridgeDialog() {
  BridgePageState& state = bridgePageState();
  setModalMode(state.dialogShown != 0 ? 0 : 1);
  setPageFieldsErase(1, 0);
  state.dialogShown = isModalMode();
}

void pageBridgeList(bool forward) {
  const int16_t offset = turnedListPageOffset(bridgePageState().list, forward);
  if (offset != -1) drawBridgeList(offset);
}

void pressBridgeListSlot(int16_t slot) {
  BridgePageState& state = bridgePageState();
  const int16_t index = recordInListSlot(state.list, slot);
  if (index == -1) return;
  selectBridgeOrNone(index);
  // With the dialog open or no map place, the press only selects.
  if (state.dialogShown != 0 || !bridgeHasMapPlace(state.edit)) return;
  scrollViewToHex(state.edit.endColumn, state.edit.endRow, true);
  markBridgeSecondEnd(state.edit);
}

void pickBridgeOnMap(int16_t column, int16_t row) {
  // Bridges not placed on the map have their ends at (0, 0), where no press finds them.
  if (column == 0 && row == 0) return;
  const std::vector<BridgeRecord>& bridges = gameDatabase().bridges;
  // The lowest index wins: when bridges 2 and 7 share the hex, 2 is picked.
  for (size_t index = 0; index < bridges.size(); ++index) {
    const BridgeRecord& bridge = bridges[index];
    if (!bridgeEndIs(bridge.endColumn, bridge.endRow, column, row) &&
        !bridgeEndIs(bridge.endColumn2, bridge.endRow2, column, row)) {
      continue;
    }
    BridgePageState& state = bridgePageState();
    // A repeated press on the current bridge leaves its edit copy and the screen alone.
    if (static_cast<int16_t>(index) == state.current) return;
    // This path comes from the state query, where no command handler has stored the edit copy;
    // without this, selecting would discard it.
    commitBridgeEdit();
    selectBridgeOrNone(static_cast<int16_t>(index));
    markSelectedHex(state.edit.endColumn, state.edit.endRow);
    markBridgeSecondEnd(state.edit);
    requestPanelRedraw(kMapWindowRequest, kRedrawWholeMap);
    return;
  }
}

void drawBridgeCaptions(bool repaint) {
  std::array<bool, kCommandGridButtons> highlighted{};
  highlighted[kBlownBridgesButton - kGenerateBridgesButton] = bridgePageState().blownOnly;
  drawHighlightedCommandCaptions(kGenerateBridgesButton, kBridgeCaptions, highlighted, repaint);
}

}  // namespace vostrel
