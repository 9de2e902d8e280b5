#pragma once

#include <string>

namespace vostrel {

// The title the editor's form of the top bar shows: the page's name, or
// the hex under the pointer on a map page.
const std::string& topBarTitle();
void setTopBarText(const std::string& text);

}  // namespace vostrel
