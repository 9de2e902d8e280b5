#pragma once

#include <string>
#include <string_view>

namespace vostrel {

// The registry value that names the system's web browser with its arguments.
inline constexpr std::string_view kBrowserCommandKey = "HKEY_CLASSES_ROOT\\http\\shell\\open\\command";

// The browser's program path in a browser command such as
// "\"C:\\Program Files\\Web\\b.exe\" -- \"%1\"": the path without its
// arguments, in double quotes when it holds a blank. Without a backslash the
// path ends at its first blank or quote. At most 260 characters are kept;
// a command without a path gives an empty text.
std::string browserPathFromCommand(std::string_view command);

// The browser of the user's registry; empty when the registry names none.
std::string findBrowserCommand();

}  // namespace vostrel
