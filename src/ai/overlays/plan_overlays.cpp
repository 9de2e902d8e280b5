#include "ai/overlays/plan_overlays.h"

#include <array>
#include <cstddef>

#include "data/game_database.h"
#include "rules/map/map_view_services.h"

namespace vostrel {

namespace {

constexpr int16_t kFirstPlanOverlay = 1;
constexpr int16_t kLastPlanOverlay = 5;

// The scenario editor's plan-overlay switches, kinds 1 to 5; a new run starts
// with all of them off.
std::array<int16_t, kLastPlanOverlay>& planOverlaySwitches() {
  static std::array<int16_t, kLastPlanOverlay> switches{};
  return switches;
}

int16_t* planOverlaySwitch(int16_t kind) {
  if (kind < kFirstPlanOverlay || kind > kLastPlanOverlay) return nullptr;
  return &planOverlaySwitches()[static_cast<size_t>(kind - kFirstPlanOverlay)];
}

}  // namespace

void clearAiPlanOverlays() { planOverlaySwitches().fill(0); }

int16_t isAiPlanOverlayOn(int16_t kind) {
  const int16_t* value = planOverlaySwitch(kind);
  return value != nullptr ? *value : 0;
}

// The map is redrawn whatever the kind, so a page that asks for an unknown
// kind still sees the map as it stands.
void toggleAiPlanOverlay(int16_t kind) {
  if (int16_t* value = planOverlaySwitch(kind)) *value = *value == 0 ? 1 : 0;
  if (mapView().isMapViewActive()) mapView().redrawMapWindow(kRedrawEveryVisibleHex, false);
}

std::string describeAiScriptGroup(int16_t) { return {}; }

void resetScriptCardMarks() {
  for (ObjectiveRecord& objective : gameDatabase().objectives) objective.aiTarget = 0;
}

}  // namespace vostrel
