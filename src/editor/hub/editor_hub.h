#pragma once

#include <cstdint>

namespace vostrel {

// The editor's hub (screens 5 and 6): every editing page is reached from it
// and comes back to it. It also chooses between the scenario's historic
// forces and its variants through the "Current Variant Data" list.

inline constexpr int16_t kEditorHubScreen = 6;
inline constexpr int16_t kEditorHubWithBackgroundScreen = 5;

struct EditorHubState {
  int16_t captionsDrawn = 0;
  // The list's value: 0 the historic forces, 1..10 a variant.
  uint8_t variantListValue = 0;
};

EditorHubState& editorHubState();
void resetEditorHubState();

// The opener of screens 5 and 6: repairs the scenario, then opens the page
// unless its buttons picture cannot be loaded.
void openEditorHub(int16_t screen);
void drawEditorHub();
int16_t handleEditorHubCommand(int16_t id, int16_t modifier);
int16_t queryEditorHubControlState(int16_t id);

}  // namespace vostrel
