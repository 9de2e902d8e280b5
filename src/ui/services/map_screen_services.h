#pragma once

#include <cstdint>
#include <string>

#include "rules/installed_service.h"
#include "ui/input/input_event.h"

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
  // Gives the order buttons and the map's orders back to the player.
  virtual void unlockOrders() = 0;
  // Stops the main screen's side panels from following the pointer.
  virtual void suspendSidePanelPointer() = 0;
  // Draws the picture of a pop-up menu item of type 2 (unit counter),
  // 3 (formation badge) or 4 (strong point) into `picture` at (x, y) with
  // the counter sheets of the nationality and side.
  virtual void drawPopupItemPicture(int16_t type, int16_t id, int32_t picture, int32_t x, int32_t y,
                                    int16_t nationality, int16_t side) = 0;

  // The map's share of a screen's pointer events: `type` is the event's type
  // as the map handler should take it, `held` whether the button is held or
  // the map is being dragged, `pressed` whether the event is the press itself.
  virtual void mapPointerEvent(InputEvent& event, int32_t type, int16_t held, int16_t pressed) = 0;
  // The magnifier while Alt is held; `begin` on its first event.
  virtual void magnifierPointerEvent(InputEvent& event, int16_t begin) = 0;
  // A press or drag on the overview map moves the view.
  virtual void overviewMapClick(InputEvent& event) = 0;
  // These panels cover the foot of the map window while they are open.
  virtual bool isDropZonePanelOpen() const = 0;
  virtual bool isCapturePanelOpen() const = 0;
  // The placement panel keeps its own pointer shape.
  virtual bool isPointerInPlacementPanel(int32_t x, int32_t y) const = 0;

  // What the map's keys do on the main game screen.
  // Commits the selected stack to the open battle, or withdraws it.
  virtual void toggleSelectedStackInBattle() = 0;
  virtual void selectNextUnitInStack() = 0;
  // The computer opponent's fire and attack views of the map.
  virtual void toggleAiFireOverlay() = 0;
  virtual void toggleAiAttackOverlay() = 0;
  // The function keys' hex-information overlays and the undo key (26).
  virtual void handleOverlayKey(int32_t key) = 0;
  // Shows the open battle's attackers standing in the hex.
  virtual void showBattleAttackersInHex(int32_t column, int32_t row) = 0;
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
  void unlockOrders() override {}
  void suspendSidePanelPointer() override {}
  // Without the counter drawing an item shows only its frame.
  void drawPopupItemPicture(int16_t, int16_t, int32_t, int32_t, int32_t, int16_t, int16_t) override {}
  void mapPointerEvent(InputEvent&, int32_t, int16_t, int16_t) override {}
  void magnifierPointerEvent(InputEvent&, int16_t) override {}
  void overviewMapClick(InputEvent&) override {}
  bool isDropZonePanelOpen() const override { return false; }
  bool isCapturePanelOpen() const override { return false; }
  bool isPointerInPlacementPanel(int32_t, int32_t) const override { return false; }
  void toggleSelectedStackInBattle() override {}
  void selectNextUnitInStack() override {}
  void toggleAiFireOverlay() override {}
  void toggleAiAttackOverlay() override {}
  void handleOverlayKey(int32_t) override {}
  void showBattleAttackersInHex(int32_t, int32_t) override {}
};

inline MapScreenServices& mapScreen() { return installedService<MapScreenServices, HeadlessMapScreen>().get(); }
// Null puts the headless one back.
inline void installMapScreen(MapScreenServices* services) {
  installedService<MapScreenServices, HeadlessMapScreen>().install(services);
}

}  // namespace vostrel
