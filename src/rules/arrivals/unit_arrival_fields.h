#pragma once

#include <cstdint>

#include "data/records/forces/unit_record.h"

namespace vostrel {

// Per-unit arrival bytes that have no named field in the unit record: they
// live in state bytes that no other rule uses, so saved games carry them.

// The OMA entry choice: 0 none, 1..12 bound for the OMA of that display
// number (waiting for room there), 13..15 entering at position 0..2.
inline uint8_t& omaEntryChoice(UnitRecord& unit) { return unit.reserved21; }
inline uint8_t omaEntryChoice(const UnitRecord& unit) { return unit.reserved21; }

inline constexpr uint8_t kFirstOmaNumberChoice = 1;
inline constexpr uint8_t kLastOmaNumberChoice = 12;
inline constexpr uint8_t kFirstPositionChoice = 13;
inline constexpr uint8_t kLastPositionChoice = 15;

// Set when a reinforcement came in by road or rail and could not yet board
// its trucks or trains; they are loaded at the start of its side's turn.
inline uint8_t& transportPending(UnitRecord& unit) { return unit.reserved22; }
inline uint8_t transportPending(const UnitRecord& unit) { return unit.reserved22; }

}  // namespace vostrel
