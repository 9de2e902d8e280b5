/*
 * Converts between record indexes and displayed OMA numbers by rotating them within a side's
 * twelve.
 */
#include "data/records/forces/oma_record.h"

namespace vostrel {

int omaDisplayNumber(int recordIndex) {
  if (recordIndex < 0 || recordIndex >= kOmasPerSide) return -1;
  // Record 0 gives 10 % 12 + 1 = 11 and record 2 gives 12 % 12 + 1 = 1.
  return (recordIndex + 10) % kOmasPerSide + 1;
}

int omaRecordIndex(int displayNumber) {
  if (displayNumber < 1 || displayNumber > kOmasPerSide) return -1;
  return (displayNumber + 1) % kOmasPerSide;
}

}  // namespace vostrel
