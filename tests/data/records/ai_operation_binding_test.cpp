/*
 * Tests the rule that ties an operation to a formation: the index must match, and a non-zero
 * stored id must match as well. An id of 0 leaves the index to decide alone, and an operation
 * marked as an opportunity card belongs to no formation in the cases tried.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/ai/ai_operation_record.h"

using namespace vostrel;

namespace {

struct BindingCase {
  std::string description;
  uint8_t operationFormationIndex;
  int16_t operationFormationId;
  int formationIndex;
  uint16_t formationUniqueId;
  bool belongs;
};

}  // namespace

TEST(OperationBinding, BindsByIndexAndConfirmsById) {
  // The id 40000 is stored as the signed value -25536, so it equals the formation's unsigned id
  // only when both are compared as 16-bit patterns.
  const std::vector<BindingCase> cases = {
      {"id 0 binds by index", 3, 0, 3, 77, true},
      {"id 0 at another index", 3, 0, 4, 77, false},
      {"matching id", 3, 77, 3, 77, true},
      {"matching id at another index", 3, 77, 4, 77, false},
      {"differing non-zero id", 3, 78, 3, 77, false},
      {"id above the signed range", 3, static_cast<int16_t>(40000), 3, 40000, true},
      {"card with id 0", kOpportunityCardFormation, 0, kOpportunityCardFormation, 0, false},
      {"card with matching id", kOpportunityCardFormation, 5, kOpportunityCardFormation, 5,
       false},
  };

  for (const BindingCase& c : cases) {
    SCOPED_TRACE(c.description);
    AiOperationRecord operation;
    operation.formationIndex = c.operationFormationIndex;
    operation.formationId = c.operationFormationId;
    EXPECT_EQ(operationBelongsToFormation(operation, c.formationIndex, c.formationUniqueId),
              c.belongs);
  }
}
