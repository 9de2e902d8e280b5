#include "ui/text_entry_state.h"

namespace vostrel {

namespace {
// Set while a screen's text field is being edited; text entry starts it.
bool textEntryActive = false;
}  // namespace

bool isTextEntryActive() { return textEntryActive; }

}  // namespace vostrel
