#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"

namespace vostrel {

// Sets or clears run-time bits of a control's flags.
inline void setControlFlags(ControlRecord& control, uint16_t bits, bool on) {
  control.flags = static_cast<uint16_t>(on ? control.flags | bits : control.flags & ~bits);
}

}  // namespace vostrel
