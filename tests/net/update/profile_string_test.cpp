/*
 * Runs a table of INI texts through readProfileString, asking for one key of the section MAIN and
 * comparing the value it gives.
 */
#include "net/update/profile_string.h"

#include <gtest/gtest.h>

#include <string>

namespace vostrel {
namespace {

struct ProfileCase {
  const char* name;
  // A std::string rather than a pointer, so that a text can hold a NUL.
  std::string text;
  const char* key;
  // Counts the closing NUL, as the Windows profile calls do: 256 leaves room for 255 characters, 3
  // cuts "Error" to "Er", and 1 or 0 gives an empty text.
  size_t bufferSize;
  std::string expected;
};

TEST(ProfileStringTest, ReadsValuesAsTheProfileCallsDo) {
  const std::string longValue(300, 'x');
  // The first section of the name and the first line of the key decide: a later section or line is
  // not looked at, even when the first line has no equals sign. The NUL case passes its length,
  // 22, because a plain literal would end at the NUL.
  const ProfileCase cases[] = {
      {"plain", "[MAIN]\r\nVersion=1.02\r\n", "Version", 255, "1.02"},
      {"names in any case, blanks dropped", "[ main ]\n  VERSION = 1.02 \t\n", "Version", 255, "1.02"},
      {"later key of the section", "[MAIN]\nVersion=1\nReadMe=Docs\\ReadMe.txt\n", "ReadMe", 512, "Docs\\ReadMe.txt"},
      {"missing key", "[MAIN]\nVersion=1\n", "ReleaseDate", 256, "Error"},
      {"key of another section", "[OTHER]\nVersion=1\n", "Version", 255, "Error"},
      {"key before every section", "Version=1\n[MAIN]\n", "Version", 255, "Error"},
      {"second section of the name", "[MAIN]\nReadMe=a\n[Main]\nVersion=2\n", "Version", 255, "Error"},
      {"first line of the key", "[MAIN]\nVersion=1\nVersion=2\n", "Version", 255, "1"},
      {"line without a value", "[MAIN]\nVersion\nVersion=2\n", "Version", 255, "Error"},
      {"empty value", "[MAIN]\nVersion=\n", "Version", 255, ""},
      {"equals sign in the value", "[MAIN]\nReadMe=a=b\n", "ReadMe", 512, "a=b"},
      {"double quotes", "[MAIN]\nVersion=\" 1.0 beta \"\n", "Version", 255, " 1.0 beta "},
      {"single quotes", "[MAIN]\nVersion='1.0'\n", "Version", 255, "1.0"},
      {"unlike quotes kept", "[MAIN]\nVersion='1.0\"\n", "Version", 255, "'1.0\""},
      {"lone quote kept", "[MAIN]\nVersion=\"\n", "Version", 255, "\""},
      {"lines ended by CR alone", "[MAIN]\rVersion=3\r", "Version", 255, "3"},
      {"no line end at the end", "[MAIN]\nVersion=4", "Version", 255, "4"},
      {"unclosed section header", "[MAIN\nVersion=5\n", "Version", 255, "Error"},
      {"value ends at a NUL", std::string("[MAIN]\nVersion=6\0junk\n", 22), "Version", 255, "6"},
      {"cut to the buffer", "[MAIN]\nReleaseDate=" + longValue + "\n", "ReleaseDate", 256, std::string(255, 'x')},
      {"one byte buffer", "[MAIN]\nVersion=7\n", "Version", 1, ""},
      {"no buffer", "[MAIN]\nVersion=7\n", "Version", 0, ""},
      {"default cut too", "", "Version", 3, "Er"},
  };
  for (const ProfileCase& c : cases) {
    EXPECT_EQ(readProfileString(c.text, "MAIN", c.key, "Error", c.bufferSize), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace vostrel
