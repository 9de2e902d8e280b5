#pragma once

#include <string>
#include <vector>

namespace vostrel::platform {

// The names in a host folder, without "." and "..", in listing order
// (see name_order.h). A folder that cannot be read lists as empty.
std::vector<std::string> listFolder(const std::string& hostFolder);

}  // namespace vostrel::platform
