#pragma once

#include "ui/control_table/control_record.h"

namespace vostrel {

// A data page reloads the copy its fields edit while the designer may be
// typing into one of them: the entry is ended first and begun again on the
// same field once the copy is reloaded, so that it shows the new record.

// Ends the entry in progress, writing it back; its field, or null.
ControlRecord* pauseTextEntry();
// Begins the entry again on the field; nothing for null.
void resumeTextEntry(ControlRecord* field);

}  // namespace vostrel
