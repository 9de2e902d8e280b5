#pragma once

namespace vostrel {

// A modal prompt is open.
bool isPromptOpen();

}  // namespace vostrel
