#pragma once

#include <array>
#include <cstdint>

#include "rules/records/battle_record.h"

namespace vostrel {

// Building and changing the attackers of the battle in preparation. Every
// change recomputes the direct-attack numbers; the caller recomputes the odds.

// Per hexside of the target: the enemy steps pinning the attacker's hex.
using HexsideSums = std::array<int16_t, kBattleHexsides>;

// Whether a combat unit may join the battle: it stands on the target or next
// to it, and the hexside between them does not forbid an attack outright.
int16_t canUnitJoinBattle(int16_t unit);

// Marks the units that may join (`battleEligible`), then enters the
// attackers anew with their hexes and sub-formation support. onlyMarked takes
// only the units the computer opponent marked; anyReady also takes units
// that may no longer act.
void rebuildBattleAttackers(int16_t onlyMarked, int16_t anyReady);

// Fills the attacker entries from the target's neighbours, halving the
// strength of units across an "attacker halved" hexside. `hexsideSums` (may
// be null) receives each usable hexside's enemy steps.
void collectBattleAttackers(int16_t onlyMarked, HexsideSums* hexsideSums, int16_t anyReady);

// Nothing (0) once the battle is resolved. Mode 1 commits every eligible
// entry, 4 withdraws them all; 2 answers 1 when an eligible entry is not
// committed, 3 when any entry is committed, without recomputing.
int16_t setBattleParticipants(int16_t mode);

// Commits a participant that is withdrawn and withdraws one that is committed.
void toggleBattleParticipant(int16_t unit);
// The selected stack's participants: all committed unless they all were, then all withdrawn.
void toggleSelectedUnitsInBattle();
// The computer opponent's commitment of one unit; it also sets `battleCommitMark`.
void commitUnitToBattle(int16_t unit);

}  // namespace vostrel
