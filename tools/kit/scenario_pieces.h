#pragma once

#include <cstdint>

#include "data/records/forces/formation_area_record.h"
#include "data/records/forces/reinforcement_record.h"
#include "data/records/forces/unit_record.h"
#include "data/records/map/supply_source_record.h"

namespace vostrel::kit {

// Pieces shared by the scenarios that the kit builds in code.

// Resets the global map to `columns` x `rows` clear hexes that hold no unit,
// strong point or supply source.
void buildEmptyMap(int columns, int rows);

// Every step with a defence is present; the top step is the last of them.
void setPresentSteps(UnitRecord& unit, const StepBytes& attack, const StepBytes& defence);

// The links that are otherwise rebuilt from the keys after a load: each
// unit's formation index, each formation's headquarters and superior, and the
// unit slots filled in list order. Expects the slots and headquarters empty;
// a unit whose key names no formation is left without one.
void linkFormations();

SupplySourceRecord makeSupplySource(const char* name, uint8_t kind, uint8_t side, uint8_t country, uint8_t column,
                                    uint8_t row);

// An entry hex, the one used while it is closed, and the hex whose loss closes it.
ReinforcementRecord makeReinforcement(const char* name, uint8_t country, AreaHex entry, AreaHex alternate,
                                      AreaHex objective);

}  // namespace vostrel::kit
