#pragma once

#include <cstdint>

namespace vostrel {

// Answers of isAttackLegalAcrossHexside.
inline constexpr int16_t kAttackLegal = 0;
inline constexpr int16_t kAttackerHexHeldByEnemy = 1;
inline constexpr int16_t kAttackerHexEnemyMarker = 2;
inline constexpr int16_t kHexsideNormalCombat = 3;
inline constexpr int16_t kHexsideAttackerHalved = 4;
inline constexpr int16_t kHexsideNoAttack = 5;
inline constexpr int16_t kAttackerPinned = 6;
inline constexpr int16_t kTargetHedgehog = 7;
inline constexpr int16_t kAttackerHexNotOnMap = 8;

// Combat results of a river or cliff hexside.
inline constexpr int16_t kHexsideCombatNormal = 0;
inline constexpr int16_t kHexsideCombatHalved = 1;
inline constexpr int16_t kHexsideCombatNone = 2;

// Per-hexside `directAttackCode` of a battle.
inline constexpr uint8_t kDirectAttackNoneCommitted = 1;
inline constexpr uint8_t kDirectAttackCommitted = 2;
inline constexpr uint8_t kDirectAttackNoTarget = 3;  // every defender entrenched or a headquarters

// May units of `side` attack (col, row) from its neighbour in direction
// `hexside`? 0 fully legal; 1 the attacker's hex is held by the other side's
// top unit or strong point; 2 it carries the other side's marker; 3, 4, 5 a
// river or cliff that no bridge carries the attack over, with normal combat,
// attacker halved, no attack; 6 the attacker's hex is pinned by more enemy
// steps around it than its own; 7 a hedgehog defends the target; 8 the
// attacker's hex is off the map, without terrain or without control.
// `enemySteps` (0 unless the answer is 0 or 6) and `pinned` are optional;
// `extraSteps` count as more combat steps in the attacker's hex.
int16_t isAttackLegalAcrossHexside(int16_t col, int16_t row, int16_t hexside, int16_t side,
                                   int16_t* enemySteps = nullptr, int16_t* pinned = nullptr,
                                   int16_t extraSteps = 0);

// The combat result of the hexside for the current ground condition: the
// first of major river, minor river, cliff on it; 0 when none.
int16_t hexsideCombatResult(int16_t col, int16_t row, int16_t hexside);

// Whether a bridge on the hexside (`word` its hexside word seen from the hex)
// lets an attack cross the river as if it were not there: a ford always, a
// plain bridge while intact.
bool bridgeCarriesAttack(int col, int row, int hexside, uint16_t word);

// 1 when the side to move has a combat unit that could attack the hex now.
int16_t canAttackHex(int16_t col, int16_t row);

// Fills the per-hexside direct-attack numbers and codes of the current battle;
// nothing once it is resolved.
void computeDirectAttackNumbers();

}  // namespace vostrel
