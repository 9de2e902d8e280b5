#pragma once

#include <cstdint>

namespace vostrel {

// The "Edit Operations" page (screen 27).
void openEditOperationsPage(int16_t screen);
void drawEditOperationsPage();
int16_t handleEditOperationsCommand(int16_t id, int16_t modifier);
int16_t queryEditOperationsControlState(int16_t id);

// Shows the current sub-page's fields alone, and the formation's roster on
// a formation's first or default sub-page.
void showEditOperationsSubPage();

// Sub-page -1 the list's first, 0 the next, 6 the default operation's.
void switchEditOperationsSubPage(int16_t request);

// Whether the current operation, as the plan holds it, covers the hex.
bool isHexInEditedOperation(int16_t column, int16_t row);

}  // namespace vostrel
