#pragma once

#include <cstdint>
#include <string>

#include "rules/installed_service.h"
#include "ui/input_event.h"

namespace vostrel {

// What the shell and the screen framework ask of the map view and the main
// game screen beyond what the rules already ask of them (map_view_services.h).
// The map view installs its own when it starts; until then the headless one
// does nothing.
class MapScreenServices {
public:
  virtual ~MapScreenServices() = default;

  // Scrolls the map when the pointer rests at a screen edge.
  virtual void edgeScroll() = 0;
  // Advances the animated cursor of the selected hex by `ticks`.
  virtual void animateSelectedHexCursor(int32_t ticks) = 0;
  // Counts down the die-roll popup's display time.
  virtual void tickDieRollPopup() = 0;
  // Serves the game screen's pending redraw requests.
  virtual void refreshGamePanels() = 0;
  virtual bool isMainScreenCurrent() const = 0;
  // The placement panel's share of every input event while the main screen is up.
  virtual void placementPanelEvent(InputEvent& event) = 0;
  virtual void cancelPlacementSelection(int16_t redraw) = 0;
  // Puts back the view origin kept when the main screen was left.
  virtual void restoreSavedViewOrigin() = 0;
  // The tooltip of side-bar button `id` (248-253) as the main screen has it now.
  virtual std::string mainButtonTooltip(int16_t id) const = 0;
  // The player's end of turn, with its automatic save.
  virtual void endTurnWithAutoSave() = 0;
  // Whether a country of the side to move still has an unplaced panel item:
  // the bombardment panel's kinds with bombard set, else the interdiction
  // panel's; every kind with all set.
  virtual bool hasUnplacedPanelItems(int16_t bombard, int16_t all) const = 0;
  // Stores the view's top-left hex without drawing.
  virtual void setViewOrigin(int32_t column, int32_t row) = 0;
  // Locks the main screen's order buttons and the map's orders, for a player
  // who only watches a received e-mail game.
  virtual void lockOrders() = 0;
  // Stops the main screen's side panels from following the pointer.
  virtual void suspendSidePanelPointer() = 0;
  // Draws the picture of a pop-up menu item of type 2 (unit counter),
  // 3 (formation badge) or 4 (strong point) into `picture` at (x, y) with
  // the counter sheets of the nationality and side.
  virtual void drawPopupItemPicture(int16_t type, int16_t id, int32_t picture, int32_t x, int32_t y,
                                    int16_t nationality, int16_t side) = 0;
};

class HeadlessMapScreen : public MapScreenServices {
public:
  void edgeScroll() override {}
  void animateSelectedHexCursor(int32_t) override {}
  void tickDieRollPopup() override {}
  void refreshGamePanels() override {}
  bool isMainScreenCurrent() const override { return false; }
  void placementPanelEvent(InputEvent&) override {}
  void cancelPlacementSelection(int16_t) override {}
  void restoreSavedViewOrigin() override {}
  std::string mainButtonTooltip(int16_t) const override { return {}; }
  void endTurnWithAutoSave() override {}
  bool hasUnplacedPanelItems(int16_t, int16_t) const override { return false; }
  void setViewOrigin(int32_t, int32_t) override {}
  void lockOrders() override {}
  void suspendSidePanelPointer() override {}
  // Without the counter drawing an item shows only its frame.
  void drawPopupItemPicture(int16_t, int16_t, int32_t, int32_t, int32_t, int16_t, int16_t) override {}
};

inline MapScreenServices& mapScreen() { return installedService<MapScreenServices, HeadlessMapScreen>().get(); }
// Null puts the headless one back.
inline void installMapScreen(MapScreenServices* services) {
  installedService<MapScreenServices, HeadlessMapScreen>().install(services);
}

}  // namespace vostrel
