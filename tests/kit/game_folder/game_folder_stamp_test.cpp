/*
 * Checks the text form of a kit stamp in both directions, working on strings in memory without a
 * game folder. Stamps built in code go through encodeKitStamp and back through parseKitStamp,
 * while hand-written texts go to the parser alone. The parser answers with an empty optional for a
 * text it refuses, so the tests see that a text was refused but not why.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "kit/game_folder_stamp.h"

using namespace vostrel;
using namespace vostrel::kit;

namespace {

TEST(KitStampTest, EncodesInNameOrderAndReadsBack) {
  const KitStamp stamp{"0af3", {{"Views.qvr", 1204}, {"Scenarios/Brenndorf/terrain.tev", 0}, {"Picts.qvr", 7}}};
  const std::string text = encodeKitStamp(stamp);
  // The files go in as Views, Scenarios, Picts and come out sorted by path, the order the parser
  // insists on. A size of 0 is a valid record.
  EXPECT_EQ(text,
            "Vostrel kit stamp\n"
            "version 0af3\n"
            "file 7 Picts.qvr\n"
            "file 0 Scenarios/Brenndorf/terrain.tev\n"
            "file 1204 Views.qvr\n");
  const std::optional<KitStamp> read = parseKitStamp(text);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->version, "0af3");
  ASSERT_EQ(read->files.size(), 3u);
  // Indexes follow the sorted order: files[2] is Views.qvr with 1204, though Picts.qvr was third
  // in the input.
  EXPECT_EQ(read->files[1].path, "Scenarios/Brenndorf/terrain.tev");
  EXPECT_EQ(read->files[2].size, 1204u);
}

TEST(KitStampTest, KitVersionIsAStampVersion) {
  const std::string version(kitVersion());
  // A version that is empty, has capital hex digits or runs to 65 characters is refused below, so
  // a build with such a version could not read its own stamps.
  const std::optional<KitStamp> read = parseKitStamp(encodeKitStamp({version, {}}));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->version, version);
}

// A stamp is the kit's own plain text; whatever departs from it is refused,
// above all a path that would reach outside the game folder.
TEST(KitStampTest, RefusesEveryDeparture) {
  const std::string head = "Vostrel kit stamp\nversion 0af3\n";
  const struct {
    const char* what;
    // A std::string, since the nul case passes its length of 18 to keep the bytes after the nul.
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"no line end at the end", head + "file 7 Picts.qvr"},
      {"another header", "Vostrel kit stamps\nversion 0af3\n"},
      {"no version", "Vostrel kit stamp\n"},
      {"empty version", "Vostrel kit stamp\nversion \n"},
      {"capital hex", "Vostrel kit stamp\nversion 0AF3\n"},
      {"version too long", "Vostrel kit stamp\nversion " + std::string(65, 'a') + "\n"},
      {"carriage return", "Vostrel kit stamp\r\nversion 0af3\r\n"},
      {"unknown line", head + "size 7 Picts.qvr\n"},
      {"empty line", head + "\n"},
      {"no path", head + "file 7\n"},
      {"empty path", head + "file 7 \n"},
      {"no size", head + "file  Picts.qvr\n"},
      {"negative size", head + "file -7 Picts.qvr\n"},
      {"size with a sign", head + "file +7 Picts.qvr\n"},
      {"size past 64 bits", head + "file 18446744073709551616 Picts.qvr\n"},
      {"absolute path", head + "file 7 /etc/passwd\n"},
      {"climbing path", head + "file 7 Scenarios/../../outside\n"},
      {"path of dots", head + "file 7 ./Picts.qvr\n"},
      {"empty part", head + "file 7 Scenarios//terrain.tev\n"},
      {"trailing slash", head + "file 7 Scenarios/\n"},
      {"backslash", head + "file 7 Scenarios\\terrain.tev\n"},
      {"control character", head + "file 7 Picts\x01.qvr\n"},
      {"nul", head + std::string("file 7 Picts\0.qvr\n", 18)},
      {"name twice", head + "file 7 Picts.qvr\nfile 7 Picts.qvr\n"},
      {"out of order", head + "file 7 Views.qvr\nfile 7 Picts.qvr\n"},
      {"too long", head + "file 7 " + std::string(1u << 20, 'a') + "\n"},
  };
  for (const auto& stamp : cases) {
    EXPECT_FALSE(parseKitStamp(stamp.text).has_value()) << stamp.what;
  }
}

}  // namespace
