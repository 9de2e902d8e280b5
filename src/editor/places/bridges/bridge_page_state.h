#pragma once

#include <cstdint>

#include "data/records/map/bridge_record.h"
#include "editor/page_grid/record_list/record_list_paging.h"

namespace vostrel {

// What the Bridge Data page keeps for the whole run, so that it reopens
// where it was left.
struct BridgePageState {
  int16_t current = -1;  // the current bridge, -1 none
  BridgeRecord edit;     // the copy the fields edit, stored by the next command
  BridgeRecord clipboard;
  bool clipboardFilled = false;
  int16_t dialogShown = 0;  // the fields and record buttons over the map
  bool blownOnly = false;   // "Blown Bridges": only bridges that start blown are listed
  RecordListPage list;
  ListedNeighbours neighbours;
  int16_t drawn = 0;  // captions and list drawn since the page opened
};

BridgePageState& bridgePageState();
// As at start (tests).
void resetBridgePageState();

bool isBridgeListed(size_t index);
bool bridgeHasMapPlace(const BridgeRecord& bridge);

// Makes a bridge current (-1 or an index beyond the list: none, the edit
// copy a new bridge) and finds its listed neighbours.
void selectBridge(int16_t index);
// Stores the edit copy into the current bridge and rebuilds the hexside marks.
void commitBridgeEdit();
// Shows the page of the list that holds the current bridge, or the page at
// `offsetWanted` (not -1).
void drawBridgeList(int16_t offsetWanted);

}  // namespace vostrel
