#pragma once

#include <cstdint>
#include <string>

#include "data/records/map/strong_point_record.h"

namespace vostrel {

// What the strong points page draws besides its controls.

// The current country's strong points in the list column, from the 16 after
// `start` of them (-1: the page holding the current one); in field mode also
// the current strong point's bar.
void drawStrongPointList(int16_t start);
// A list row's text: "<country> Turn <n>" for one placed as a reinforcement,
// "SP not placed", "Off Map" outside a scenario's window, else its hex.
std::string strongPointListText(const StrongPointRecord& record);
void drawStrongPointsButtonLabels(bool repaint);
// The current country's flag on "Next Country", and the combat tables its
// side may use in the two table lists.
void drawStrongPointCountryFlags();
// The edit copy's picture beside its field, when it changed.
void drawStrongPointPreview();
// The information panel of the unit on the release-unit hex.
void drawReleaseUnitPanel();

}  // namespace vostrel
