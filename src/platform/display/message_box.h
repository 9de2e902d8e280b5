#pragma once

#include <string_view>

namespace vostrel::platform {

enum class MessageBoxIcon { information, warning, error };

// A modal message box with an OK button; false when no display can show one
// (the caller has already written the text where it can be read).
bool showMessageBox(std::string_view caption, std::string_view text, MessageBoxIcon icon);

}  // namespace vostrel::platform
