/*
 * Picks one operation for each formation of the side to move, then ranks those formations.
 * selectOperations first has every formation's own operations judged against the turn, objectives,
 * victory margin, cohesion, main line and force variant, and stores the winner's index in the
 * formation. A second pass reads those indexes back and numbers the formations by priority weight,
 * with aiHandled as its mark for those already numbered. The choosing pass must come first, since
 * it clears that mark and supplies the priorities. At the end the phase state is put back to the
 * first phase.
 */
#include "ai/selection/operation_selection.h"

#include <array>
#include <optional>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/phases/phase_state.h"
#include "ai/selection/formation_tally.h"
#include "ai/selection/main_line_hexes.h"
#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/victory/enemy_held_objectives.h"
#include "rules/victory/score.h"

namespace vostrel {

namespace {

constexpr uint8_t kSelectionCohesionOptimum = 1;
constexpr uint8_t kSelectionCohesionWornOut = 2;
// The side's areas-of-operations setting that plays without any.
constexpr int16_t kSelectionNoAreasOfOps = 12;
// A variant operation written for the chosen force option, and one written
// for the historic option that fits any other.
constexpr int32_t kSelectionChosenVariantBonus = 1000;
constexpr uint8_t kSelectionHistoricVariant = 1;
constexpr int32_t kSelectionHistoricVariantBonus = 10;
// A default operation only stands in when nothing else is eligible.
constexpr int32_t kSelectionDefaultValue = 1;
// One above the default's 1, so an ordinary operation with no bonus, chance or crisis value still
// beats a default.
constexpr int32_t kSelectionBaseValue = 2;
constexpr int16_t kSelectionDieBias = 10;
// `aiOrder` is one byte.
constexpr int kSelectionOrderPasses = 255;

// The cohesion thresholds kept in the formation's spare words, in steps.
enum SelectionCohesionThreshold : size_t {
  kSelectionDirectWornOut,
  kSelectionDirectOptimum,
  kSelectionTotalWornOut,
  kSelectionTotalOptimum,
};

// Indexed by the operation's priority byte, 0 weighing most; a formation whose operation has a
// priority of 5 or more is left out of the ranking.
constexpr std::array<int32_t, 5> kSelectionPriorityWeights{1000, 800, 600, 400, 10};

// What every operation of the turn is judged against.
struct SelectionTurn {
  int side = 0;
  int turn = 0;
  bool noAreasOfOps = false;
  int chosenForceOption = 0;
  std::optional<int32_t> margin;  // the score, taken once when first asked
};

struct SelectionCandidate {
  bool eligible = false;
  int32_t variantBonus = 0;
};

const std::vector<AiOperationRecord>& selectionOperations(int side) {
  static const std::vector<AiOperationRecord> none;
  if (side < 0 || side >= kSideSlots) return none;
  return gameGlobals().aiSideBlocks[static_cast<size_t>(side)].operations;
}

int selectionChosenForceOption(int side) {
  const GameState& state = gameState();
  if (side == kSideAxis) return state.axisForceOption;
  if (side == kSideAllied) return state.alliedForceOption;
  // Adding one to -1 gives 0, and selectionVariantFit deals with variant 0 before it compares, so
  // such a side never matches a chosen variant.
  return -1;
}

bool selectionIsDefault(const AiOperationRecord& operation) {
  return (operation.operationFlags & kOperationIsFormationDefault) != 0;
}

// A bound of 0 is switched off, and both ends are inclusive: with aboveVp 20 and belowVp 5,
// margins from 5 to 20 pass. The score is computed only when the first bound is met, then shared
// by the formations judged after it.
bool selectionScoreFits(const AiOperationRecord& operation, SelectionTurn& turn) {
  if (operation.aboveVp == 0 && operation.belowVp == 0) return true;
  if (!turn.margin) turn.margin = computeScore().actualMargin;
  if (operation.aboveVp != 0 && *turn.margin > operation.aboveVp) return false;
  return operation.belowVp == 0 || *turn.margin >= operation.belowVp;
}

// A count equal to the threshold meets either rule, and a rule code other than 1 or 2 asks
// nothing.
bool selectionCohesionRuleHolds(uint8_t rule, int32_t steps, int16_t wornOut, int16_t optimum) {
  if (rule == kSelectionCohesionOptimum) return steps >= optimum;
  if (rule == kSelectionCohesionWornOut) return steps <= wornOut;
  return true;
}

bool selectionCohesionFits(const AiOperationRecord& operation, int formation) {
  // Leaving early saves more than time: the tally below can also set the formations' chain marks
  // anew.
  if (operation.totalCohesionRule == 0 && operation.directCohesionRule == 0) return true;
  const FormationRecord& record = gameDatabase().formations[static_cast<size_t>(formation)];
  const FormationTally tally = tallyFormationUnits(formation, false);
  const auto& thresholds = record.cohesionSteps;
  return selectionCohesionRuleHolds(operation.totalCohesionRule, tally[kChainAvailableSteps],
                                    thresholds[kSelectionTotalWornOut], thresholds[kSelectionTotalOptimum]) &&
         selectionCohesionRuleHolds(operation.directCohesionRule, tally[kOwnAvailableSteps],
                                    thresholds[kSelectionDirectWornOut], thresholds[kSelectionDirectOptimum]);
}

// With option 2 chosen, variant 3 gets 1000, variant 1 gets 10, and the rest are out save a
// default with variant 0. With option 0 chosen, variant 1 gets 1000, because the chosen option is
// tested before the historic one. Without areas of operations only variant 0 qualifies, at no
// bonus.
SelectionCandidate selectionVariantFit(const AiOperationRecord& operation, const SelectionTurn& turn) {
  const int variant = operation.withVariant;
  if (turn.noAreasOfOps) return {variant == 0, 0};
  if (variant == 0) return {selectionIsDefault(operation), 0};
  if (variant == turn.chosenForceOption + 1) return {true, kSelectionChosenVariantBonus};
  if (variant == kSelectionHistoricVariant) return {true, kSelectionHistoricVariantBonus};
  return {false, 0};
}

SelectionCandidate selectionJudgeOperation(const AiOperationRecord& operation, int formation, SelectionTurn& turn) {
  // A limit of 0 leaves that end open: start 3 and stop 0 admit turn 3 and every later one.
  if (operation.startTurn != 0 && turn.turn < operation.startTurn) return {};
  if (operation.stopTurn != 0 && turn.turn > operation.stopTurn) return {};
  if (!objectivesMeetTrigger(operation.friendlyObjectives, operation.friendlyObjectiveTrigger, 1)) return {};
  if (!objectivesMeetTrigger(operation.enemyObjectives, operation.enemyObjectiveTrigger, 0)) return {};
  if (!selectionScoreFits(operation, turn)) return {};
  if (!selectionCohesionFits(operation, formation)) return {};
  // Exactly mlrLimit hexes out of hand is still allowed; one more rules the operation out.
  if (countMainLineHexesNotHeld(operation, turn.side) > operation.mlrLimit) return {};
  return selectionVariantFit(operation, turn);
}

// Scores the formation's operations and keeps the first best one in it.
void selectionChooseForFormation(int formation, SelectionTurn& turn) {
  FormationRecord& record = gameDatabase().formations[static_cast<size_t>(formation)];
  const std::vector<AiOperationRecord>& operations = selectionOperations(turn.side);
  int bestIndex = -1;
  int32_t bestValue = 0;
  for (size_t index = 0; index < operations.size(); ++index) {
    const AiOperationRecord& operation = operations[index];
    if (!operationBelongsToFormation(operation, formation, record.uniqueId)) continue;
    const SelectionCandidate candidate = selectionJudgeOperation(operation, formation, turn);
    // The die is cast for every operation of the formation, so that what is
    // eligible does not shift the rolls of the others.
    const int32_t chance =
        operation.opportunityValue != 0 ? rollDice(1, operation.opportunityValue, kSelectionDieBias) : 0;
    int32_t value = 0;
    if (candidate.eligible && selectionIsDefault(operation)) {
      value = kSelectionDefaultValue;
    } else if (candidate.eligible) {
      value = candidate.variantBonus + chance + operation.crisisValue + kSelectionBaseValue;
      // The index still holds the earlier choice, since it is overwritten only after the loop, so
      // retentionValue favours staying with it. A chosen variant with crisis 5, retention 3 and no
      // die scores 1000 + 0 + 5 + 2 + 3 = 1010.
      if (static_cast<int>(index) == record.aiOperationIndex) value += operation.retentionValue;
    }
    // The best starts at 0 and must be exceeded, so an ineligible operation never wins, equal
    // values keep the earlier one, and without a winner the index stays -1.
    if (value > bestValue) {
      bestValue = value;
      bestIndex = static_cast<int>(index);
    }
  }
  record.aiOperationIndex = static_cast<int16_t>(bestIndex);
  AiFormationMarks& marks = aiFormationMarks(formation);
  marks.aiOperationValue = static_cast<uint8_t>(bestValue);
  marks.aiOrder = 0;
  marks.aiHandled = 0;
  marks.moveWork = 0;
}

// The formation of the side that acts next: the highest weight among those
// not yet ordered, the first on equal weights; -1 when none is left.
int selectionNextToOrder(int side) {
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  const std::vector<AiOperationRecord>& operations = selectionOperations(side);
  int best = -1;
  int32_t bestWeight = -1;
  for (size_t index = 0; index < formations.size(); ++index) {
    const FormationRecord& formation = formations[index];
    if (formation.side != side || aiFormationMarks(static_cast<int>(index)).aiHandled != 0) continue;
    const AiOperationRecord* operation = recordAt(operations, formation.aiOperationIndex);
    if (operation == nullptr) continue;
    const int32_t priorityWeight = operationPriorityWeight(operation->priority);
    if (priorityWeight < 0) continue;
    // The list index counts within a priority: at priority 2, formations 5 and 9 weigh 605 and
    // 609, so 9 is ranked first.
    const int32_t weight = priorityWeight + static_cast<int32_t>(index);
    if (weight > bestWeight) {
      bestWeight = weight;
      best = static_cast<int>(index);
    }
  }
  return best;
}

}  // namespace

int32_t operationPriorityWeight(uint8_t priority) {
  if (priority >= kSelectionPriorityWeights.size()) return -1;
  return kSelectionPriorityWeights[priority];
}

int16_t selectOperations() {
  const GameState& state = gameState();
  SelectionTurn turn;
  turn.side = state.sideToMove;
  turn.turn = state.turn;
  turn.noAreasOfOps = sideOption(turn.side, kOptionAreasOfOps) == kSelectionNoAreasOfOps;
  turn.chosenForceOption = selectionChosenForceOption(turn.side);

  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  for (size_t index = 0; index < formations.size(); ++index) {
    if (formations[index].side == turn.side) selectionChooseForFormation(static_cast<int>(index), turn);
  }
  for (int place = 1; place <= kSelectionOrderPasses; ++place) {
    const int formation = selectionNextToOrder(turn.side);
    if (formation < 0) break;
    AiFormationMarks& marks = aiFormationMarks(formation);
    marks.aiOrder = static_cast<uint8_t>(place);
    // Takes the formation out of the next search; without it every place would go to the same one.
    marks.aiHandled = 1;
  }
  aiPhaseState().phase = OF_INITIAL_REPLACEMENTS;
  aiPhaseState().phaseCalls = 0;
  return 1;
}

}  // namespace vostrel
