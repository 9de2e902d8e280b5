#pragma once

#include <optional>
#include <string>

namespace vostrel {

// The program's "Scenarios" folder as a host path; none when it is missing.
std::optional<std::string> scenariosRootFolder();

// Makes the scenario folder the current folder when it is the "Scenarios"
// folder or one below it; an empty, missing or outside scenario folder
// becomes the "Scenarios" folder itself, so the designer starts inside it.
void enterStartMenuFolder();

}  // namespace vostrel
