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
};

inline MapScreenServices& mapScreen() { return installedService<MapScreenServices, HeadlessMapScreen>().get(); }
// Null puts the headless one back.
inline void installMapScreen(MapScreenServices* services) {
  installedService<MapScreenServices, HeadlessMapScreen>().install(services);
}

}  // namespace vostrel
