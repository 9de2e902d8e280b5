#pragma once

#include <cstdint>

namespace vostrel {

// What the strong points page does to the strong-point list and its edit copy.

// Counts each country's strong points and where they start and end; after
// a New or a Delete every country's remembered one becomes its first.
void indexStrongPointsByCountry();
// The lowest country in use with `first`, else the next one in use after the
// current country, wrapping; shows its remembered strong point.
void selectNextStrongPointCountry(bool first);
void setStrongPointsCountry(int16_t country);
// Makes the strong point current (-1 or an index naming none: none) and
// loads its copy; unless keepFields, the fields and the release unit's name
// are drawn afresh.
void selectStrongPoint(int16_t index, bool keepFields);
// Writes the copy back: a strong point due on a later turn has no hex, and
// its side is its country's. False when none is current.
bool commitStrongPointEdit();
bool findNeighbourStrongPoints(int16_t& next, int16_t& previous, int16_t index);
void stepStrongPoint(bool backwards);
// A new strong point of the current country, right after the current one
// once the list holds three or more, else at the end.
void insertNewStrongPoint();
void copyStrongPoint();
void pasteStrongPoint();
void deleteStrongPoint();
// Highlights the hexes that hold a placed combat unit waiting in a strong
// point, where a release unit can be picked.
void markHeldCombatUnits();
// The strong points standing on the hex; 1 for column or row 0.
int countStrongPointsAtHex(int column, int row);
// A press on a map hex selects the strong point on it, of any country,
// dropping what was typed since the last command.
void pressStrongPointMapHex();

}  // namespace vostrel
