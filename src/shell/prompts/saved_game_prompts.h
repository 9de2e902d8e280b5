#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// Tells in a prompt why the loader refused the save `name` of `kind`: its
// file and the reason. Returns false, and shows nothing, when the loader gave
// no reason of its own (it loaded, or a prompt of its own already tells).
bool showLoadRefusalPrompt(const std::string& name, int16_t kind);

// Tells in a prompt which file the save `name` of `kind` was to write and
// why it could not, in the system's words.
void showSaveFailurePrompt(const std::string& name, int16_t kind);

}  // namespace vostrel
