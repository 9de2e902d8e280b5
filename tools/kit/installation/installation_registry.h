#pragma once

#include <string>
#include <vector>

namespace vostrel::kit {

// What the installation puts into the user's registry: the product key with
// its EMG subkey, which the game only fills and never makes, and the
// settings of the update check and the ladder reports with their defaults.
//
// Makes the keys and each setting the product key does not hold yet; what is
// there stays as it is. Adds the registry file's path to `written` when the
// file changed. Empty when done, else what could not be written and why.
std::string writeInstallationRegistry(std::vector<std::string>& written);

}  // namespace vostrel::kit
