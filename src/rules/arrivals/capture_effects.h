#pragma once

#include <cstdint>

namespace vostrel {

// Capture points of country 0..6 (saturating at 255) and the infantry and
// mechanised replacement points they have earned so far.
void addCapturePointsToCountry(int16_t country, int16_t points);

// Points towards reactivating the side's deactivated units; the units freed
// first are those nearest to (col, row).
void addSideCollapsePoints(int16_t side, int16_t points, int16_t col, int16_t row);

// Collapse points of the side's OMA `omaNumber` (record index + 1).
void addOmaCollapsePoints(int16_t side, int16_t omaNumber, int16_t points);

// Activates the units held for each of the side's OMAs that their collapse
// points have paid for, or all of them once the OMA's all-units limit is reached.
void checkOmaCollapse(int16_t side);

// Releases up to `n` units (or, with `all`, every unit) of the side to move
// held for OMA record `oma`, while the OMA has room for them.
void activateOmaUnits(int16_t side, int16_t oma, int16_t n, bool all);

// Frees the side's deactivated units: all of them, or the `n` nearest to (col, row).
void releaseDeactivatedUnits(int16_t col, int16_t row, int16_t side, int16_t n, bool all);

// Whether the unit is a deactivated unit of `side` standing on the map.
bool isDeactivatedUnitOf(int16_t unit, int16_t side);

}  // namespace vostrel
