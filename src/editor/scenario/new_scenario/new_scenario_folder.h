#pragma once

#include <string>

namespace vostrel {

// Makes `folder`, the battle folder's sub-folder `folderName`, ready to take
// a new scenario: an existing real folder without a scenario is used as it
// is, a missing one is made. The answer is empty when the folder is ready,
// else the words that say why it cannot be used: the name is not one folder
// name, the folder already holds a scenario, it cannot be made, or a link
// stands at its name or among its files, which would send the scenario's
// files elsewhere.
std::string prepareNewScenarioFolder(const std::string& folderName, const std::string& folder);

}  // namespace vostrel
