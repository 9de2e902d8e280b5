/*
 * Answers without reading the objective, so no field can change the result.
 */
#include "data/records/map/objective_record.h"

namespace vostrel {

int getObjectiveMarkerPicture(const ObjectiveRecord&) {
  return -1;
}

}  // namespace vostrel
