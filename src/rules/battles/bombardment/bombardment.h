#pragma once

#include <cstdint>

#include "rules/records/bombard_record.h"

namespace vostrel {

// The bombardment being built; its record is sent whole as the fire order.
BombardRecord& currentBombard();

// The player's or the computer's fire at a hex with the first moving unit of
// the selection; an open unit finder lists again afterwards.
void bombardHex(int16_t col, int16_t row);

// Builds, rolls and sends one bombardment of the unit at the hex. Only an
// artillery unit fires, and only at a hex its fire values accept; an index
// that names no unit sends nothing.
void setupBombardment(int16_t col, int16_t row, int16_t unit);

// A record without firer, hits or targets, aimed at (col, row).
void initBombardRecord(BombardRecord& record, int16_t col, int16_t row);
void clearBombardTarget(BombardTargetEntry& entry);

// Rolls one target entry: both dice are always drawn, the second decides too
// when twoDice is set; every die value from toHit up to 6 gives the hex a d10
// residue check against its terrain. 1 when the hit struck a unit of the
// other side (a strong point or an own unit does not count).
int16_t rollBombardment(BombardTargetEntry& entry, int16_t col, int16_t row, int16_t toHit, int16_t twoDice,
                        int16_t firingSide);

// What fire at the hex strikes: its strong point, else the strongest unit
// (units of the side not moving that are not fully seen are passed over
// while an artillery unit of the hex has given itself away by firing); -1
// when none. visible tells whether the target can be shown to the side to
// move.
int16_t strongestUnitInHex(int16_t col, int16_t row, int16_t& isStrongPoint, int16_t& visible);

// Whether a counter-battery roll of 0..10 reveals a firer with that
// counter-battery value: a roll of 1..10 up to the value does, 0 never.
bool counterBatteryReveals(int counterBattery, int roll);

}  // namespace vostrel
