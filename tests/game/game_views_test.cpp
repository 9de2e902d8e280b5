#include "game/game_views.h"

#include <gtest/gtest.h>

#include "rules/game_panel_services.h"
#include "rules/map/map_view_services.h"
#include "ui/services/map_screen_services.h"

namespace vostrel {
namespace {

// The rules and the screens reach the map view through their seams once it
// is installed, and the headless views come back when it is taken away.
TEST(GameViewsTest, InstallsTheMapViewBehindBothSeams) {
  MapViewServices& headlessView = mapView();
  MapScreenServices& headlessScreen = mapScreen();
  GamePanelServices& headlessPanels = gamePanels();
  installGameViews();
  EXPECT_NE(&mapView(), &headlessView);
  EXPECT_NE(&mapScreen(), &headlessScreen);
  EXPECT_NE(&gamePanels(), &headlessPanels);
  installMapView(nullptr);
  installMapScreen(nullptr);
  installGamePanels(nullptr);
  EXPECT_EQ(&mapView(), &headlessView);
  EXPECT_EQ(&mapScreen(), &headlessScreen);
  EXPECT_EQ(&gamePanels(), &headlessPanels);
}

}  // namespace
}  // namespace vostrel
