#pragma once

namespace vostrel {

// `evolveKind`: how a unit belongs to an evolve chain or a merge run.
inline constexpr int kEvolveNone = 0;
inline constexpr int kEvolveStart = 1;
inline constexpr int kEvolveMember = 2;
inline constexpr int kMergeStart = 3;
inline constexpr int kMergeTarget = 4;
inline constexpr int kPartialStart = 5;
inline constexpr int kPartialMember = 6;

// `arrivalTurn` of a member that will never appear.
inline constexpr int kLinkClosedTurn = 99;
// `groupPosition` of a unit taken out by an evolution or merge.
inline constexpr int kGroupPositionTakenOut = 12;

// The turn-start pass of the side to move: scheduled withdrawals, merges, then
// evolutions; the formation links are rebuilt afterwards.
void runUnitLinksAtTurnStart();

// The unit that follows the live unit in its chain or run, -1 none.
int nextLinkedUnit(int unit);

// For a unit of a chain or run: it is closed or not yet live.
bool isUnitLinkOpen(int unit);

// The unit starts its merge run: it is a merge start and the unit of its side
// before it in the list is not.
bool isFirstUnitOfLinkKind3(int unit);

// The member will never appear (again); dropFromFormation marks it taken out.
void closeLinkedUnit(int unit, bool dropFromFormation);

// The new unit takes the old one's place; partial keeps the old steps and points.
void takeOverFrom(int newUnit, int oldUnit, bool partial);

}  // namespace vostrel
