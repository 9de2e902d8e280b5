#pragma once

#include <iosfwd>
#include <string>

namespace vostrel::archive_tool {

// Makes the host folder an extract writes into, with every folder on its way,
// as a copy into a new folder is meant to work. False after reporting why not.
bool makeExtractFolder(const std::string& folder, std::ostream& errors);

}  // namespace vostrel::archive_tool
