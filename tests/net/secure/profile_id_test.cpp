/*
 * Checks getProfileId(), which reads the profile identifier from a registry text and makes and
 * stores one on first use. The tests prepare the registry of SecureStorageTest, then look at the
 * code returned and at what is stored afterwards: 0 gives an identifier, 10 refuses the stored
 * value, and 6 means the registry could not be written.
 */
#include "net/secure/profile_id.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/secure/secure_storage_fixture.h"

namespace vostrel::test {
namespace profile_id_test {

class ProfileIdTest : public SecureStorageTest {};

TEST_F(ProfileIdTest, TheFirstUseMakesTheIdentifierThatEveryLaterUseReads) {
  EXPECT_FALSE(platform::registryKeyExists(kMakerKey));
  platform::Guid first{};
  ASSERT_EQ(getProfileId(first), 0);
  EXPECT_TRUE(platform::registryKeyExists("software\\QLM"));
  EXPECT_EQ(platform::readRegistryText("software\\QLM", "ProfileID"), platform::guidText(first));
  // The third group is stored low byte first, so the version digit is in byte 7, not byte 6.
  EXPECT_EQ(first[7] >> 4, 4) << "a version 4 UUID";
  platform::Guid again{};
  ASSERT_EQ(getProfileId(again), 0);
  EXPECT_EQ(again, first);
}

TEST_F(ProfileIdTest, AStoredTextIsReadBackToItsIdentifier) {
  ASSERT_TRUE(platform::createRegistryKey(kMakerKey));
  // The value name in small letters and the capital hex digits are both accepted.
  ASSERT_TRUE(platform::writeRegistryText(kMakerKey, "profileid", "03020100-0504-0706-0809-0A0B0C0D0EFF"));
  platform::Guid id{};
  ASSERT_EQ(getProfileId(id), 0);
  EXPECT_EQ(id, (platform::Guid{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0xFF}));
}

TEST_F(ProfileIdTest, AStoredValueThatIsNoIdentifierIsRefusedAndKept) {
  ASSERT_TRUE(platform::createRegistryKey(kMakerKey));
  // The text must be the bare identifier: braces or trailing spaces are refused, and an empty text
  // is not replaced by a new identifier.
  for (const std::string& text :
       std::vector<std::string>{"", "not an identifier", "{03020100-0504-0706-0809-0a0b0c0d0eff}",
                                "03020100-0504-0706-0809-0a0b0c0d0eff" + std::string(20, ' ')}) {
    ASSERT_TRUE(platform::writeRegistryText(kMakerKey, "ProfileID", text));
    platform::Guid id{};
    EXPECT_EQ(getProfileId(id), 10) << text;
    EXPECT_EQ(platform::readRegistryText(kMakerKey, "ProfileID"), text);
  }
  ASSERT_TRUE(platform::writeRegistryWord(kMakerKey, "ProfileID", 1));
  platform::Guid id{};
  EXPECT_EQ(getProfileId(id), 10) << "a word";
}

TEST_F(ProfileIdTest, ARegistryThatCannotBeWrittenGivesNoIdentifier) {
  config.writeFile("vostrel/registry", "no registry\n");
  platform::Guid id{};
  EXPECT_EQ(getProfileId(id), 6);
  // The unreadable file must survive the failed call byte for byte.
  EXPECT_EQ(readWholeFile(config.path() / "vostrel" / "registry"), "no registry\n");
}

}  // namespace profile_id_test
}  // namespace vostrel::test
