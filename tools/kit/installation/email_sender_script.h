#pragma once

#include <string>
#include <string_view>

namespace vostrel::kit {

// The installation's e-mail sender, which the game starts with
// "-f FILE -e TO -s SUBJECT -m MESSAGE" when a turn leaves: a shell script
// that opens the desktop's mail program (xdg-email) on a new mail with the
// turn file attached, each text handed on as one argument and each address
// of TO as a recipient of its own.
inline constexpr std::string_view kEmailSenderFile = "AutoEmailer/EmailSender";

std::string emailSenderScriptText();

}  // namespace vostrel::kit
