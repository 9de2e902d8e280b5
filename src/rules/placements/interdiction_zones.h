#pragma once

#include <cstdint>

namespace vostrel {

// Redraws the interdiction zones of the side to move from the placed ground
// (kind 0) and air (kind 1) interdiction of its countries.
void rebuildInterdictionArea();

// Marks the zone of one interdiction placement: every hex within the radius
// that has terrain and a controlling side gets the ground (kind 0) or air
// (kind 1) zone bit of the current country's side.
void markInterdictionArea(int16_t col, int16_t row, int16_t kind, int16_t radius);

// At a side change the zones become effects for the coming turn: a hex in a
// side's ground zone gets its ground effect, else one in its air zone its air
// effect, each reduced where the other side covers the hex. The zones are
// then cleared, so each effect lasts one side turn.
void updateInterdictionMarks();

// 1 when the side protects the hex against air (air true) or ground
// interdiction: a supplied support unit of the right kind within its
// country's radius, or, against air only, an objective's AA in range.
int16_t isHexCovered(int16_t side, int16_t col, int16_t row, bool air);

// Every hex loses its placement mark (at every side change).
void clearPlacedHexMarks();

}  // namespace vostrel
