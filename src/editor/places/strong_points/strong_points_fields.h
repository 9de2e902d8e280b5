#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"

namespace vostrel {

// The strong points page's table: the data page frame, "Next Country" (64)
// with the face the page paints the country's flag into, and the edit copy's
// fields, all on control page -100.
ControlRecord* strongPointsControls();
// The first control of the page's table with the id, open or not.
const ControlRecord* findStrongPointsControl(int16_t id);
// The location fields stop at the map's last column and row; the table
// lists offer every table until a country is chosen.
void prepareStrongPointsFields();
// The two combat table lists offer "No CRT defined" and the tables of side 0
// or of `side` (-1: every table), each as its number (index + 1).
void refillStrongPointCrtItems(int side);

}  // namespace vostrel
