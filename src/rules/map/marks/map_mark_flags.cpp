/*
 * Owns the single set of switches, which starts at zero on the first call.
 */
#include "rules/map/marks/map_mark_flags.h"

namespace vostrel {

MapMarkFlags& mapMarkFlags() {
  static MapMarkFlags flags;
  return flags;
}

}  // namespace vostrel
