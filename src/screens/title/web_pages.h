#pragma once

#include <string>
#include <string_view>

namespace vostrel {

// The address a web page setting opens: a web or file address as it stands
// ("http://", "https://" or "file://", in any letter case), else a page of
// the game folder named as a program path below `programFolder`, as a file
// address with every byte but letters, digits, "/-._~" percent-encoded.
// Empty for an empty setting.
std::string webPageAddress(std::string_view setting, std::string_view programFolder);

// The maker's and the publisher's pages of the options file, opened in the
// desktop's browser; false when the setting is empty or its opener could not be
// started (which the prompt then tells).
bool openMakerWebPage();
bool openPublisherWebPage();

}  // namespace vostrel
