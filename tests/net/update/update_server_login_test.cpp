/*
 * Checks how the update server's login is put together: setFtpHost splits a host setting into host
 * and port, and updateServerLogin fills the whole login from the product key's settings, or from
 * defaults where they are missing.
 */
#include "net/update/update_server_login.h"

#include <gtest/gtest.h>

#include "net/secure/registry_keys.h"
#include "platform/registry/registry.h"
#include "support/files/scoped_environment.h"
#include "support/files/temp_folder.h"

namespace vostrel {
namespace {

struct HostCase {
  const char* setting;
  const char* host;
  uint16_t port;
};

TEST(UpdateServerLoginTest, HostSettingsGiveHostAndPort) {
  // A port runs from 1 to 65535 and is 21 when none is given. The brackets of an IPv6 address stay
  // in the host, and its inner colons do not start a port.
  const HostCase cases[] = {
      {"ftp.example.org", "ftp.example.org", 21},
      {"ftp.example.org:2121", "ftp.example.org", 2121},
      {"127.0.0.1:65535", "127.0.0.1", 65535},
      {"[::1]", "[::1]", 21},
      {"[::1]:2121", "[::1]", 2121},
      {"", "", 21},
      // A port that is no port names no server rather than another one.
      {"ftp.example.org:", "", 21},
      {"ftp.example.org:0", "", 21},
      {"ftp.example.org:65536", "", 21},
      {"ftp.example.org:21x", "", 21},
      {"ftp.example.org:-21", "", 21},
      {":21", "", 21},
  };
  for (const HostCase& c : cases) {
    // Starts from other values to show that a bad setting clears the host and sets port 21 instead
    // of leaving the old login.
    FtpLogin login{.host = "old", .port = 99};
    setFtpHost(login, c.setting);
    EXPECT_EQ(login.host, c.host) << c.setting;
    EXPECT_EQ(login.port, c.port) << c.setting;
  }
}

class UpdateServerSettingsTest : public ::testing::Test {
protected:
  // The members are initialised first, so the key is made in the fresh configuration folder.
  UpdateServerSettingsTest() { EXPECT_TRUE(platform::createRegistryKey(kProductKey)); }

  test::TempFolder config_;
  test::ScopedEnvironment home_{"XDG_CONFIG_HOME", config_.path().string()};
};

TEST_F(UpdateServerSettingsTest, MissingSettingsTakeTheirDefaults) {
  EXPECT_EQ(updateServerLogin(), (FtpLogin{.host = "", .port = 21, .user = "qlm", .password = "qemx"}));
}

TEST_F(UpdateServerSettingsTest, SettingsOfTheProductKeyAreTheLogin) {
  ASSERT_TRUE(platform::writeRegistryText(kProductKey, "UpdateFtpHost", "updates.example.org:2121"));
  ASSERT_TRUE(platform::writeRegistryText(kProductKey, "UpdateFtpUser", "abc"));
  ASSERT_TRUE(platform::writeRegistryText(kProductKey, "UpdateFtpPassword", "wxyz"));
  EXPECT_EQ(updateServerLogin(),
            (FtpLogin{.host = "updates.example.org", .port = 2121, .user = "abc", .password = "wxyz"}));
}

}  // namespace
}  // namespace vostrel
