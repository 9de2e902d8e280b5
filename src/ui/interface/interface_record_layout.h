#pragma once

#include "gfx/little_endian_fields.h"
#include "ui/interface/interface_records.h"

namespace vostrel {

// Where each field of the definition file's records lies. One layout serves
// the reader and the writer, so the two cannot drift apart. Only the fields
// of an element's own kind are laid out; an unknown kind has only the common
// ones. Resolved references and run-time fields are not in the file.

void layOutElement(FixedRecord& record, QviElement& element);
// The panel's head, without its control slots.
void layOutPanelHead(FixedRecord& record, QviPanel& panel);
void layOutControl(FixedRecord& record, PanelControl& control);
void layOutStyle(FixedRecord& record, QviStyle& style);
// The whole 32-bit count, as the file holds it.
void layOutTextListCount(FixedRecord& record, int32_t& count);

}  // namespace vostrel
