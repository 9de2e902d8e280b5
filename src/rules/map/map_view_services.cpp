/*
 * Gives the rules one map view to call: the installed one, which is not owned here, or a shared
 * headless one.
 */
#include "rules/map/map_view_services.h"

namespace vostrel {

namespace {

HeadlessMapView& headlessView() {
  static HeadlessMapView view;
  return view;
}

MapViewServices* installedView = nullptr;

}  // namespace

MapViewServices& mapView() { return installedView != nullptr ? *installedView : headlessView(); }

void installMapView(MapViewServices* view) { installedView = view; }

}  // namespace vostrel
