#pragma once

#include <cstdint>

#include "data/records/map/objective_record.h"

namespace vostrel {

// What the first scoring period of a side's schedule that contains a turn
// grants on capture. Effect kind: 0 none, 1..12 an OMA of the affected side,
// 13 the side's collapse. All 0 when no period contains the turn.
struct CaptureRule {
  int16_t pointsPerTurn = 0;
  int16_t captureBonus = 0;
  int16_t effectAmount = 0;
  int16_t effectKind = 0;
  int16_t countryAmount = 0;
  int16_t country = 0;

  bool operator==(const CaptureRule&) const = default;
};

// The detail of an objective's points for one side: `points` from its held
// turns plus the kept capture bonus; `capture` holds that bonus with the
// effects of the period in which the capture happened (all 0 when the side is
// the initial owner or the capture fell in none of its periods).
struct ObjectivePoints {
  int32_t points = 0;
  CaptureRule capture;

  bool operator==(const ObjectivePoints&) const = default;
};

CaptureRule captureRuleFor(int16_t objective, int16_t side, int16_t turn);

// Run at the start of `side`'s turn: counts another held turn for each
// objective the side controls, takes a first capture with its bonus and
// effects, keeps the anti-aircraft defence only while its side holds the
// hex, then checks the side's OMA collapse and recomputes the score.
void updateObjectiveHolding(int16_t side, int16_t turn);

ObjectivePoints objectivePointsForSide(int16_t objective, int16_t side);

// Points both sides can still earn on the objective from the current turn to
// the last; 0 for an index that names no objective.
int32_t objectiveRemainingPoints(int16_t objective);
// The share of side 1 or 2 in those points.
int32_t objectiveRemainingPointsOfSide(const ObjectiveRecord& objective, int side);

}  // namespace vostrel
