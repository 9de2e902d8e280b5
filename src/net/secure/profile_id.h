#pragma once

#include "platform/process/random_guid.h"

namespace vostrel {

// This machine's player identifier, "ProfileID" of the maker key, made at
// its first use: 0; 6 when the key can neither be opened nor made or the
// value cannot be written; 9 when no identifier can be made; 10 when the
// stored text is not an identifier.
int getProfileId(platform::Guid& id);

}  // namespace vostrel
