/*
 * Chooses the starting display mode, window state and layout through a chain of checks in which
 * the first match wins. The choice itself takes plain values; only the second function reads files
 * and switches.
 */
#include "shell/start_up/display_choice.h"

#include "data/working_folder.h"
#include "gfx/system/display_layout.h"
#include "rules/map/display_switches.h"

namespace vostrel {

namespace {

constexpr DisplayChoice kLargeLayout{kDisplayMode1280x1024, false, kDisplayLayout1280x1024};
constexpr DisplayChoice kSmallLayout{kDisplayMode1024x768, false, kDisplayLayout1024x768};

DisplayChoice inWindow(DisplayChoice choice) {
  choice.windowed = true;
  return choice;
}

}  // namespace

DisplayChoice chooseDisplay(bool windowedLayoutMarker, bool startOnEmail, bool windowMarker,
                            int16_t resolutionSwitch) {
  const bool largeLayout = resolutionSwitch == 1;
  if (windowedLayoutMarker) return inWindow(largeLayout ? kLargeLayout : kSmallLayout);
  // Tested ahead of the window marker, so an e-mail start in the large layout stays full screen
  // even with that marker; in the small layout the marker still applies.
  if (startOnEmail && largeLayout) return kLargeLayout;
  if (windowMarker) return inWindow(kSmallLayout);
  return kSmallLayout;
}

DisplayChoice chooseStartDisplay(bool startOnEmail) {
  return chooseDisplay(fileExists("Marker_Three", ""), startOnEmail, fileExists("TEV_window", ""),
                       getDisplayOption(SWITCH_RESOLUTION));
}

}  // namespace vostrel
