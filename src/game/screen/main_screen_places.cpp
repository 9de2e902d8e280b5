/*
 * Gives the top left corners of the main screen's panels for the current display layout, as a pair
 * of fixed places each, small and large.
 */
#include "game/screen/main_screen_places.h"

#include "gfx/system/display_layout.h"

namespace vostrel {

namespace {

// Any layout other than 1280 x 1024 gets the small place. The layout is read at each call, so
// callers should not keep a result across a change.
ScreenPlace byLayout(ScreenPlace small, ScreenPlace large) {
  return displayLayout == kDisplayLayout1280x1024 ? large : small;
}

}  // namespace

ScreenPlace sideBarOrigin() { return byLayout({0, 627}, {0, 883}); }

ScreenPlace hexViewPanelOrigin() { return byLayout({592, 626}, {833, 882}); }

ScreenPlace hexStackPanelOrigin() { return byLayout({820, 280}, {1070, 442}); }

ScreenPlace formationPanelOrigin() { return byLayout({820, 176}, {1070, 338}); }

ScreenPlace topBarOrigin() { return byLayout({823, 3}, {1073, 5}); }

ScreenPlace battleStackColumnOrigin() { return byLayout({821, 184}, {1071, 400}); }

ScreenPlace battlePanelOrigin() { return byLayout({1, 555}, {122, 811}); }

ScreenPlace combatTableBoxOrigin() { return byLayout({820, 537}, {1070, 770}); }

}  // namespace vostrel
