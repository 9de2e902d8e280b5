#pragma once

namespace vostrel {

// Where a placed record of a data page stands. Column 0 or row 0 is no hex.

// Whether the record has a hex.
bool isRecordPlaced(int column, int row);
// Whether the scenario is cut out of its battle and the hex lies outside its
// window (Min Location .. Max Location): the page then lists it as off the map.
bool isOutsideScenarioWindow(int column, int row);
// Whether the map holds the hex, so that its picture can be copied.
bool isOnLoadedMap(int column, int row);

}  // namespace vostrel
