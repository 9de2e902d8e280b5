#pragma once

#include <cstdint>

#include "ui/input/input_event.h"

namespace vostrel {

// The units page's grid of the current country's units: 6 columns by 12
// rows of 30 x 30 cells, 34 pixels apart from (822, 214), 72 to a page.

// How far the larger display layout moves the grid and the detail panel
// right of where the 1024 x 768 layout has them: as far as the grid's mouse
// area moved.
int32_t unitsGridShift();
// Whether the unit belongs to the current country and its class to the view.
bool isUnitInUnitsView(int index);
// The first unit in view after `index` and the last one before it (-1 for
// none); whether there is either.
bool findNeighbourUnits(int16_t& next, int16_t& previous, int16_t index);
// Clears the cells and puts the page's units of the country into them: a
// unit out of view as kUnitsGridOtherClass.
void fillUnitsGrid();
// Draws every cell, or only the cells of the current and the previous
// current unit.
void drawUnitsGrid(bool changedOnly);
// 76 the previous page, 78 the next; any other id the page of the current
// unit, made sure to be in view. The grid is refilled and drawn.
void pageUnitsGrid(int16_t id);
// Whether "Next Page" has a page to show.
bool hasNextUnitsGridPage();
// A current unit out of view gives way to the previous unit in view, else
// the next one.
void ensureCurrentUnitInView();
// Buttons 36 and 37: the next (or previous) unit in view, else the other.
void stepUnitsPageUnit(bool backwards);
// The grid's mouse area: a press on a cell's unit makes it current.
int16_t pressUnitsGrid(const InputEvent& event);

}  // namespace vostrel
