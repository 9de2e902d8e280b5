/*
 * Asks checkFileExists on each call and keeps no answer here.
 */
#include "rules/map/pictures/developer_marker.h"

#include "data/working_folder.h"

namespace vostrel {

bool developerMarkerPresent() { return checkFileExists("Marker_One", ""); }

}  // namespace vostrel
