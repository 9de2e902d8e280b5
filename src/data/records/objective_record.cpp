/*
 * Answers with marker picture -1 for every objective, ignoring the record.
 */
#include "data/records/objective_record.h"

namespace vostrel {

int getObjectiveMarkerPicture(const ObjectiveRecord&) {
  return -1;
}

}  // namespace vostrel
