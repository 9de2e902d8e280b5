#pragma once

#include <cstdint>

#include "data/records/crt_record.h"

namespace vostrel {

// The combat results table with 1-based number `crt`, nullptr when the
// number names none (0 is no table). Table numbers arrive in battle orders,
// so every reader goes through here.
const CrtRecord* combatTable(int crt);

// One cell of a table: odds column `level` 0..12, row 0..9. A missing
// table, a column or a row outside the table reads 0.
uint8_t crtAttackerCell(const CrtRecord* table, int level, int row);
uint8_t crtDefenderCell(const CrtRecord* table, int level, int row);
// The column's overrun threshold, 0 (none) outside the table.
uint8_t crtOverrunThreshold(const CrtRecord* table, int level);

// Whether a column and a row lie inside every table.
bool isCrtColumn(int level);
bool isCrtRow(int row);

}  // namespace vostrel
