#include "kit/installation/installation_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "support/files/scoped_environment.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {
namespace installation_registry_test {

using platform::RegistryValue;

constexpr const char* kProduct = "software\\Orvane\\Vostrel";

TEST(InstallationRegistryTest, TheKeysAndTheSettingsDefaultsAreMadeOnce) {
  const TempFolder config;
  const ScopedEnvironment configHome("XDG_CONFIG_HOME", config.path().string());
  std::vector<std::string> written;
  ASSERT_EQ(kit::writeInstallationRegistry(written), "");
  EXPECT_EQ(written, std::vector<std::string>{(config.path() / "vostrel" / "registry").string()});
  EXPECT_TRUE(platform::registryKeyExists("software\\Orvane\\Vostrel\\EMG"));
  EXPECT_EQ(platform::listRegistryValues("software\\Orvane\\Vostrel\\EMG"), std::vector<RegistryValue>{});
  EXPECT_FALSE(platform::registryKeyExists("software\\QLM")) << "the game makes the maker's key";
  const std::vector<RegistryValue> defaults = {
      {.name = "UpdateFtpHost", .isText = true, .text = ""},
      {.name = "UpdateFtpUser", .isText = true, .text = "qlm"},
      {.name = "UpdateFtpPassword", .isText = true, .text = "qemx"},
      {.name = "LadderHost", .isText = true, .text = ""},
      {.name = "LadderAddress", .isText = true, .text = ""},
  };
  EXPECT_EQ(platform::listRegistryValues(kProduct), defaults);

  written.clear();
  ASSERT_EQ(kit::writeInstallationRegistry(written), "");
  EXPECT_EQ(written, std::vector<std::string>{}) << "nothing to write again";
}

TEST(InstallationRegistryTest, ValuesAlreadyThereStay) {
  const TempFolder config;
  const ScopedEnvironment configHome("XDG_CONFIG_HOME", config.path().string());
  ASSERT_TRUE(platform::createRegistryKey(kProduct));
  ASSERT_TRUE(platform::writeRegistryText(kProduct, "updateftphost", "ftp.example.org:2121"));
  ASSERT_TRUE(platform::writeRegistryWord(kProduct, "CursorTweenValue", 77));
  std::vector<std::string> written;
  ASSERT_EQ(kit::writeInstallationRegistry(written), "");
  EXPECT_EQ(written.size(), 1u);
  const std::vector<RegistryValue> values = platform::listRegistryValues(kProduct);
  ASSERT_EQ(values.size(), 6u);
  EXPECT_EQ(values[0], (RegistryValue{.name = "updateftphost", .isText = true, .text = "ftp.example.org:2121"}));
  EXPECT_EQ(values[1], (RegistryValue{.name = "CursorTweenValue", .word = 77}));
  EXPECT_EQ(values[2].name, "UpdateFtpUser");
}

TEST(InstallationRegistryTest, AFileThatIsNoRegistryStopsItUntouched) {
  const TempFolder config;
  const ScopedEnvironment configHome("XDG_CONFIG_HOME", config.path().string());
  const auto file = config.writeFile("vostrel/registry", "vostrel registry\n[software]\n");
  std::vector<std::string> written;
  EXPECT_EQ(kit::writeInstallationRegistry(written),
            "cannot write " + file.string() + ": it is no registry file; move it away");
  EXPECT_EQ(written, std::vector<std::string>{});
  EXPECT_EQ(readWholeFile(file), "vostrel registry\n[software]\n");

  const ScopedEnvironment noConfig("XDG_CONFIG_HOME", nullptr);
  const ScopedEnvironment noHome("HOME", nullptr);
  EXPECT_NE(kit::writeInstallationRegistry(written), "");
}

}  // namespace installation_registry_test
}  // namespace vostrel::test
