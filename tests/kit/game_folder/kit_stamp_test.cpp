#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "kit/game_folder/kit_stamp.h"

using namespace vostrel;
using namespace vostrel::kit;

namespace kit_stamp_test {
namespace {

const std::string kDigestA(64, 'a');
const std::string kDigestB = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

TEST(KitStampTest, EncodesInNameOrderAndReadsBack) {
  const KitStamp stamp{"0af3",
                       {{"Views.qvr", 1204, kDigestA, {}},
                        {"Scenarios/Brenndorf/terrain.tev", 0, kDigestB, {}},
                        {"Tutorial/Lesson 1.les", 7, kDigestA, {}}}};
  const std::string text = encodeKitStamp(stamp);
  EXPECT_EQ(text,
            "Vostrel kit stamp 2\n"
            "version 0af3\n"
            "file 0 " +
                kDigestB +
                " Scenarios/Brenndorf/terrain.tev\n"
                "file 7 " +
                kDigestA +
                " Tutorial/Lesson 1.les\n"
                "file 1204 " +
                kDigestA +
                " Views.qvr\n"
                "end\n");
  const std::optional<KitStamp> read = parseKitStamp(text);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->version, "0af3");
  ASSERT_EQ(read->files.size(), 3u);
  EXPECT_EQ(read->files[0].digest, kDigestB);
  EXPECT_EQ(read->files[1].path, "Tutorial/Lesson 1.les");
  EXPECT_EQ(read->files[2].size, 1204u);
}

// Game folders stamped before the digests hold sizes only: they still read,
// with no digest for any file.
TEST(KitStampTest, ReadsTheOlderStampOfSizesOnly) {
  const std::optional<KitStamp> read = parseKitStamp(
      "Vostrel kit stamp\n"
      "version 5155\n"
      "file 632 AutoEmailer/EmailSender\n"
      "file 12991352 Tutorial/ScenarioPicts.qvr\n");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->version, "5155");
  ASSERT_EQ(read->files.size(), 2u);
  EXPECT_EQ(read->files[1].path, "Tutorial/ScenarioPicts.qvr");
  EXPECT_EQ(read->files[1].size, 12991352u);
  EXPECT_EQ(read->files[0].digest, "");
}

// A file's identity, where recorded, follows its line and reads back whole,
// its size the file's.
TEST(KitStampTest, RecordsAFilesIdentityAfterItsLine) {
  const platform::FileIdentity identity{.inode = 18446744073709551615u,
                                        .size = 1204,
                                        .changeNanoseconds = 1765000000123456789,
                                        .writeNanoseconds = 1700000000000000001};
  const KitStamp stamp{"0af3", {{"Picts.qvr", 7, kDigestB, {}}, {"Views.qvr", 1204, kDigestA, identity}}};
  const std::string text = encodeKitStamp(stamp);
  EXPECT_EQ(text, "Vostrel kit stamp 2\nversion 0af3\nfile 7 " + kDigestB + " Picts.qvr\nfile 1204 " + kDigestA +
                      " Views.qvr\nchecked 18446744073709551615 1765000000123456789 1700000000000000001\nend\n");
  const std::optional<KitStamp> read = parseKitStamp(text);
  ASSERT_TRUE(read.has_value());
  EXPECT_FALSE(read->files[0].checked.has_value());
  EXPECT_EQ(read->files[1].checked, identity);
}

TEST(KitStampTest, KitVersionIsAStampVersion) {
  const std::string version(kitVersion());
  const std::optional<KitStamp> read = parseKitStamp(encodeKitStamp({version, {}}));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->version, version);
}

// A stamp is the kit's own plain text; whatever departs from it is refused,
// above all a path that would reach outside the game folder, and a stamp cut
// short, whose missing files would go unnoticed.
TEST(KitStampTest, RefusesEveryDeparture) {
  const std::string head = "Vostrel kit stamp 2\nversion 0af3\n";
  const std::string line = "file 7 " + kDigestA + " ";
  const std::string older = "Vostrel kit stamp\nversion 0af3\n";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"no line end at the end", head + line + "Picts.qvr\nend"},
      {"no end line", head + line + "Picts.qvr\n"},
      {"cut inside a line", head + "file 7 " + kDigestA.substr(0, 20)},
      {"a line after the end", head + "end\n" + line + "Picts.qvr\n"},
      {"end only", "Vostrel kit stamp 2\nend\n"},
      {"another header", "Vostrel kit stamps\nversion 0af3\nend\n"},
      {"no version", "Vostrel kit stamp 2\n"},
      {"empty version", "Vostrel kit stamp 2\nversion \nend\n"},
      {"capital hex", "Vostrel kit stamp 2\nversion 0AF3\nend\n"},
      {"version too long", "Vostrel kit stamp 2\nversion " + std::string(65, 'a') + "\nend\n"},
      {"carriage return", "Vostrel kit stamp 2\r\nversion 0af3\r\nend\r\n"},
      {"unknown line", head + "size 7 Picts.qvr\nend\n"},
      {"empty line", head + "\nend\n"},
      {"no digest", head + "file 7 Picts.qvr\nend\n"},
      {"short digest", head + "file 7 " + kDigestA.substr(1) + " Picts.qvr\nend\n"},
      {"capital digest", head + "file 7 " + std::string(64, 'A') + " Picts.qvr\nend\n"},
      {"no path", head + "file 7 " + kDigestA + "\nend\n"},
      {"empty path", head + line + "\nend\n"},
      {"no size", head + "file  " + kDigestA + " Picts.qvr\nend\n"},
      {"negative size", head + "file -7 " + kDigestA + " Picts.qvr\nend\n"},
      {"size with a sign", older + "file +7 Picts.qvr\n"},
      {"size past 64 bits", older + "file 18446744073709551616 Picts.qvr\n"},
      {"absolute path", head + line + "/etc/passwd\nend\n"},
      {"climbing path", head + line + "Scenarios/../../outside\nend\n"},
      {"climbing path in the older form", older + "file 7 ../outside\n"},
      {"path of dots", head + line + "./Picts.qvr\nend\n"},
      {"empty part", head + line + "Scenarios//terrain.tev\nend\n"},
      {"trailing slash", head + line + "Scenarios/\nend\n"},
      {"backslash", head + line + "Scenarios\\terrain.tev\nend\n"},
      {"control character", head + line + "Picts\x01.qvr\nend\n"},
      {"nul", head + line + std::string("Picts\0.qvr\nend\n", 15)},
      {"name twice", head + line + "Picts.qvr\n" + line + "Picts.qvr\nend\n"},
      {"out of order", head + line + "Views.qvr\n" + line + "Picts.qvr\nend\n"},
      {"too long", head + line + std::string(1u << 20, 'a') + "\nend\n"},
      {"identity before any file", head + "checked 1 2 3\n" + line + "Picts.qvr\nend\n"},
      {"identity twice", head + line + "Picts.qvr\nchecked 1 2 3\nchecked 1 2 3\nend\n"},
      {"identity in the older form", older + "file 7 Picts.qvr\nchecked 1 2 3\n"},
      {"identity cut short", head + line + "Picts.qvr\nchecked 1 2\nend\n"},
      {"identity with a sign", head + line + "Picts.qvr\nchecked 1 -2 3\nend\n"},
      {"time past 63 bits", head + line + "Picts.qvr\nchecked 1 9223372036854775808 3\nend\n"},
      {"inode past 64 bits", head + line + "Picts.qvr\nchecked 18446744073709551616 2 3\nend\n"},
  };
  for (const auto& stamp : cases) {
    EXPECT_FALSE(parseKitStamp(stamp.text).has_value()) << stamp.what;
  }
}

}  // namespace
}  // namespace kit_stamp_test
