#include "rules/map/map_view_services.h"

namespace vostrel {

namespace {

HeadlessMapView& headlessView() {
  static HeadlessMapView view;
  return view;
}

MapViewServices* installedView = nullptr;

bool storesOption(int32_t option) {
  return option >= 1 && option <= kDisplayOptionCount && option != kUnstoredDisplayOption;
}

}  // namespace

int16_t HeadlessMapView::getDisplayOption(int32_t option) const {
  if (option < 1 || option > kDisplayOptionCount) return 0;
  return displayOptions[static_cast<size_t>(option)];
}

void HeadlessMapView::setDisplayOption(int32_t option, int16_t value) {
  if (storesOption(option)) displayOptions[static_cast<size_t>(option)] = value;
}

MapViewServices& mapView() { return installedView != nullptr ? *installedView : headlessView(); }

void installMapView(MapViewServices* view) { installedView = view; }

}  // namespace vostrel
