/*
 * Brings the plans into the shape the operations pages expect, with each plannable formation of a
 * side having a base and a default operation. Linking settles formation ids and indexes first;
 * completion then compares ids to find formations without a base. Formations at index 255 and
 * above are passed over, since that index marks the opportunity cards.
 */
#include "editor/plans/ai_operations/operations_page/ai_plan_preparation.h"

#include <algorithm>
#include <vector>

#include "data/files/ai_plan_files.h"
#include "data/game_database.h"

namespace vostrel {

namespace {

// The plan files count their lists in signed words.
constexpr size_t kAiPlanListLimit = 32767;

// Ids are stored signed in the plan but compared unsigned: id 40000 is held as -25536 and the cast
// turns it back into 40000.
bool planHasFormationBase(const AiSideBlock& block, const FormationRecord& formation) {
  return std::any_of(block.bases.begin(), block.bases.end(), [&formation](const AiBaseRecord& base) {
    return base.formationIndex != kOpportunityCardFormation &&
           static_cast<uint16_t>(base.formationId) == formation.uniqueId;
  });
}

// Index 255 names the cards, so formations from there on cannot be planned.
bool isPlannableFormation(size_t index) { return index < kOpportunityCardFormation; }

void appendDefaultPlanOf(AiSideBlock& block, const FormationRecord& formation, size_t index) {
  // Both lists are checked before either grows, so a base is not added without its operation.
  if (block.bases.size() >= kAiPlanListLimit || block.operations.size() >= kAiPlanListLimit) return;
  AiBaseRecord base;
  base.formationIndex = static_cast<uint8_t>(index);
  base.baseCountry = formation.country;
  base.baseSide = formation.side;
  base.formationId = static_cast<int16_t>(formation.uniqueId);
  block.bases.push_back(base);
  AiOperationRecord operation;
  operation.formationIndex = static_cast<uint8_t>(index);
  operation.formationId = static_cast<int16_t>(formation.uniqueId);
  operation.operationFlags = kOperationIsFormationDefault;
  operation.operationName = "Default Operation";
  block.operations.push_back(operation);
}

// Serves bases and operations alike. A nonzero id wins over the index: a record with index 3 and
// id 12 moves to index 5 if formation 12 now stands there.
template <typename Record>
void linkRecordToFormation(Record& record, const std::vector<FormationRecord>& formations) {
  if (record.formationIndex == kOpportunityCardFormation) {
    record.formationId = 0;
    return;
  }
  if (record.formationId != 0) {
    const auto id = static_cast<uint16_t>(record.formationId);
    const auto found = std::find_if(formations.begin(), formations.end(),
                                    [id](const FormationRecord& formation) { return formation.uniqueId == id; });
    const auto index = static_cast<size_t>(found - formations.begin());
    // If the id is not found, or its formation stands at 255 or beyond, the record keeps its old
    // index.
    if (found != formations.end() && isPlannableFormation(index)) record.formationIndex = static_cast<uint8_t>(index);
    return;
  }
  if (record.formationIndex < formations.size()) {
    record.formationId = static_cast<int16_t>(formations[record.formationIndex].uniqueId);
  }
}

}  // namespace

void linkPlanFormationIds(AiSideBlock& block) {
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  for (AiBaseRecord& base : block.bases) linkRecordToFormation(base, formations);
  for (AiOperationRecord& operation : block.operations) linkRecordToFormation(operation, formations);
}

// Appends without clearing, so bases already in the block stay.
void createDefaultPlan(AiSideBlock& block, int side) {
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  for (size_t index = 0; index < formations.size() && isPlannableFormation(index); ++index) {
    if (formations[index].side == side) appendDefaultPlanOf(block, formations[index], index);
  }
  block.head.sideFlags |= kAiSideLoaded;
}

void addMissingDefaultOperations(AiSideBlock& block, int side) {
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  for (size_t index = 0; index < formations.size() && isPlannableFormation(index); ++index) {
    const FormationRecord& formation = formations[index];
    if (formation.side == side && !planHasFormationBase(block, formation)) {
      appendDefaultPlanOf(block, formation, index);
    }
  }
}

void prepareAiPlans() {
  auto& blocks = gameGlobals().aiSideBlocks;
  const auto hasPlan = [](const AiSideBlock& block) { return (block.head.sideFlags & kAiSideLoaded) != 0; };
  // Done before block 0 is looked at, because the clearing covers that block too.
  if (!hasPlan(blocks[1]) && !hasPlan(blocks[2])) clearAiSideBlocks();
  // Block 0 takes the formations of side 0; unlike the two sides' plans, an existing one is not
  // completed.
  if (!hasPlan(blocks[0])) createDefaultPlan(blocks[0], 0);
  for (int side = 1; side <= 2; ++side) {
    AiSideBlock& block = blocks[static_cast<size_t>(side)];
    if (hasPlan(block)) {
      addMissingDefaultOperations(block, side);
    } else {
      createDefaultPlan(block, side);
    }
  }
}

int16_t firstBaseIndex(const AiSideBlock& block) { return block.bases.empty() ? int16_t{-1} : int16_t{0}; }

}  // namespace vostrel
