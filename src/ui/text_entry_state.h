#pragma once

namespace vostrel {

// A text entry of a screen is being edited.
bool isTextEntryActive();

}  // namespace vostrel
