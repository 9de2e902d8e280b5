#include "data/records/ai/ai_operation_record.h"

namespace vostrel {

void setVitalDefensiveHex(AiAreaHex& hex, bool vital) {
  if (vital) {
    hex.flags |= kVitalDefensiveHex | kKeyDefensiveHex;
  } else {
    hex.flags &= static_cast<AiAreaHexFlags>(~kVitalDefensiveHex);
  }
}

bool operationBelongsToFormation(const AiOperationRecord& operation, int formationIndex,
                                 uint16_t formationUniqueId) {
  if (operation.formationIndex == kOpportunityCardFormation ||
      operation.formationIndex != formationIndex) {
    return false;
  }
  // Unique ids run past 32767, so the stored signed word is compared as its bits.
  const auto storedId = static_cast<uint16_t>(operation.formationId);
  return storedId == 0 || storedId == formationUniqueId;
}

}  // namespace vostrel
