/*
 * Turns a web page setting into an address and hands it to the page opener. A setting with a known
 * scheme passes through unchanged; any other is joined to the program folder, made a host path and
 * percent-encoded.
 */
#include "screens/title/web_pages.h"

#include <array>
#include <cstdio>

#include "data/game_database.h"
#include "platform/files/host_path.h"
#include "platform/files/name_order.h"
#include "shell/options/web_page_settings.h"
#include "shell/web_pages/web_page_opening.h"

namespace vostrel {

namespace {

constexpr std::array<std::string_view, 3> kWebAddressSchemes = {"http://", "https://", "file://"};

bool isWebAddress(std::string_view setting) {
  for (const std::string_view scheme : kWebAddressSchemes) {
    // The length is compared first, so a setting shorter than the scheme cannot match.
    if (setting.size() >= scheme.size() && platform::equalIgnoringCase(setting.substr(0, scheme.size()), scheme)) {
      return true;
    }
  }
  return false;
}

bool keptInFileAddress(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

std::string webFileAddress(std::string_view hostPath) {
  std::string address = "file://";
  for (const char c : hostPath) {
    // Without the cast a char above 127 could be negative and print as eight hex digits instead of
    // two.
    const auto byte = static_cast<unsigned char>(c);
    if (keptInFileAddress(byte)) {
      address += c;
      continue;
    }
    // Room for the percent sign, two digits and the terminator.
    std::array<char, 4> escaped{};
    std::snprintf(escaped.data(), escaped.size(), "%%%02X", static_cast<unsigned>(byte));
    address += escaped.data();
  }
  return address;
}

bool openWebPageSetting(const std::string& setting) {
  const std::string address = webPageAddress(setting, folders().programFolder);
  return !address.empty() && openWebPage(address);
}

}  // namespace

std::string webPageAddress(std::string_view setting, std::string_view programFolder) {
  if (setting.empty()) return {};
  if (isWebAddress(setting)) return std::string(setting);
  const std::string hostPath = platform::toHostPath(platform::joinProgramPath(programFolder, setting));
  return hostPath.empty() ? std::string() : webFileAddress(hostPath);
}

bool openMakerWebPage() { return openWebPageSetting(webPageSettings().makerPage); }

bool openPublisherWebPage() { return openWebPageSetting(webPageSettings().publisherPage); }

}  // namespace vostrel
