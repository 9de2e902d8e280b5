#pragma once

#include <cstdint>

#include "session/network_session.h"

namespace vostrel {

// Takes the entry out of the table: the later entries move down one slot and
// the count goes down by one. The caller has checked the slot is in use.
void removePlayerTableEntry(NetworkSession& session, int32_t slot);

}  // namespace vostrel
