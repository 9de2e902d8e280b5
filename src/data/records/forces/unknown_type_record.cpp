#include "data/records/forces/unknown_type_record.h"

#include <algorithm>

namespace vostrel {

uint32_t nextFreeUnknownTypeId(const std::vector<UnknownTypeRecord>& unknownTypes) {
  uint32_t largest = 0;
  for (const UnknownTypeRecord& type : unknownTypes) largest = std::max(largest, type.typeId);
  // The largest possible id wraps to 0, which is not a valid id.
  return std::max<uint32_t>(largest + 1, 1);
}

}  // namespace vostrel
