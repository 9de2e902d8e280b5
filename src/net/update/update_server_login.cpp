/*
 * Builds the FTP login for the update check from registry settings, with a fallback for each one
 * that cannot be read. The host setting may carry a port, which setFtpHost splits off.
 */
#include "net/update/update_server_login.h"

#include <charconv>
#include <optional>

#include "net/secure/registry_keys.h"
#include "platform/registry/registry.h"

namespace vostrel {
namespace {

constexpr std::string_view kDefaultFtpUser = "qlm";
constexpr std::string_view kDefaultFtpPassword = "qemx";

std::optional<uint16_t> ftpPortOf(std::string_view text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be digits: "21x" stops early, an empty text is an error, and a number too
  // large for unsigned is reported as out of range.
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 65535) return std::nullopt;
  return static_cast<uint16_t>(value);
}

std::string ftpSettingText(std::string_view name, std::string_view fallback) {
  return platform::readRegistryText(kProductKey, name).value_or(std::string(fallback));
}

}  // namespace

void setFtpHost(FtpLogin& login, std::string_view hostSetting) {
  // Both fields are reset first, so a refused setting leaves an empty host and port 21 rather than
  // earlier values.
  login.host.clear();
  login.port = 21;
  // The colons of a bracketed IPv6 address are not the port's.
  const size_t colon = hostSetting.rfind(':');
  const size_t bracket = hostSetting.rfind(']');
  // For "[::1]" the last colon lies before the bracket and the whole text is the host; for
  // "[::1]:2121" it lies after, giving port 2121.
  if (colon == std::string_view::npos || (bracket != std::string_view::npos && bracket > colon)) {
    login.host = hostSetting;
    return;
  }
  const std::optional<uint16_t> port = ftpPortOf(hostSetting.substr(colon + 1));
  if (!port || colon == 0) return;
  login.host = hostSetting.substr(0, colon);
  login.port = *port;
}

FtpLogin updateServerLogin() {
  FtpLogin login;
  setFtpHost(login, ftpSettingText(kFtpHostValue, ""));
  login.user = ftpSettingText(kFtpUserValue, kDefaultFtpUser);
  login.password = ftpSettingText(kFtpPasswordValue, kDefaultFtpPassword);
  return login;
}

}  // namespace vostrel
