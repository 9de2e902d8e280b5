#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vostrel {

// Where the maker's update server is and how to log in to it. An empty host
// names no server: every connection to it fails.
struct FtpLogin {
  std::string host{};
  uint16_t port = 21;
  std::string user{};
  std::string password{};

  bool operator==(const FtpLogin&) const = default;
};

// Takes a host setting, "host" or "host:port" (a bracketed IPv6 address
// too), into the login. A port that is not a number from 1 to 65535 leaves
// the host empty, so that the check fails rather than reach another server.
void setFtpHost(FtpLogin& login, std::string_view hostSetting);

// The login of the product key's settings, their defaults for those missing:
// no host, the user "qlm" and the password "qemx".
FtpLogin updateServerLogin();

}  // namespace vostrel
