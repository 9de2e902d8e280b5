/*
 * Checks a registry of keys and values kept in one text file under the user's configuration
 * folder. The RegistryFile tests turn keys into file bytes and back without touching the disk; the
 * others go through the create, read, write and list functions and then look at the file itself.
 * Which file is used follows from XDG_CONFIG_HOME and HOME, so the tests point these at temporary
 * folders before the first call. A file that does not parse as a whole counts as no registry:
 * reads find nothing and writes are refused.
 */
#include "platform/registry/registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/files/file_size_limit.h"
#include "support/files/scoped_environment.h"
#include "support/files/temp_folder.h"

using namespace vostrel::platform;
using vostrel::test::FileSizeLimit;
using vostrel::test::readWholeFile;
using vostrel::test::ScopedEnvironment;
using vostrel::test::TempFolder;

namespace {

// The capitals matter: the tests look the key up in other cases and expect the file to keep this
// spelling.
constexpr const char* kProduct = "software\\Orvane\\Vostrel";

std::vector<uint8_t> registryBytes(std::string_view text) { return {text.begin(), text.end()}; }

// A registry of its own in a fresh configuration folder.
class RegistryTest : public ::testing::Test {
protected:
  // Must stay above the variable, which is initialised from its path. Destruction runs the other
  // way, so the variable is put back before the folder object goes.
  TempFolder config;
  ScopedEnvironment configHome{"XDG_CONFIG_HOME", config.path().string()};
  std::filesystem::path file() const { return config.path() / "vostrel" / "registry"; }
};

TEST(RegistryFile, KeysAndValuesAreWrittenAsTextLines) {
  // Covers a key without values, both kinds of value, values without a name, and the characters
  // that would break a line apart.
  const std::vector<RegistryKey> keys = {
      {"software", {}},
      {"software\\QLM",
       {{.name = "ProfileID", .isText = true, .text = "0a1b"}, {.name = "Turn", .word = 0x2a}, {.name = ""}}},
      {"odd[key]",
       {{.name = "a=b[c]", .isText = true, .text = "line one\nline two\r\t%=[]\x7f\xc3\xa9"},
        {.name = "", .isText = true, .text = ""}}},
  };
  // Words are eight capital hexadecimal digits, so 0x2a becomes 0000002A. In names and texts the
  // percent sign, "=", brackets and control bytes, 0x7F among them, become a percent sign and two
  // digits; a newline is %0A. Blanks and the bytes of a UTF-8 letter stay as they are. The
  // backslash between key names is not escaped.
  const std::string text =
      "vostrel registry\n"
      "[software]\n"
      "[software\\QLM]\n"
      "ProfileID=text:0a1b\n"
      "Turn=word:0000002A\n"
      "=word:00000000\n"
      "[odd%5Bkey%5D]\n"
      "a%3Db%5Bc%5D=text:line one%0Aline two%0D%09%25%3D%5B%5D%7F\xc3\xa9\n"
      "=text:\n"
      "end\n";
  const std::vector<uint8_t> formatted = formatRegistryFile(keys);
  EXPECT_EQ(std::string(formatted.begin(), formatted.end()), text);
  EXPECT_EQ(parseRegistryFile(formatted), keys);
  // Head and end alone make a sound registry with no keys, which is a different answer from the
  // nullopt of a file that cannot be read.
  EXPECT_EQ(parseRegistryFile(registryBytes("vostrel registry\nend\n")), std::vector<RegistryKey>{});
}

TEST(RegistryFile, EscapesReadInEitherCase) {
  const std::vector<RegistryKey> keys = {{"k", {{.name = "n", .isText = true, .text = "\n["}}}};
  EXPECT_EQ(parseRegistryFile(registryBytes("vostrel registry\n[k]\nn=text:%0a%5b\nend\n")), keys);
  // The highest word, with all 32 bits set, must be read without overflow.
  EXPECT_EQ(parseRegistryFile(registryBytes("vostrel registry\n[k]\nN=word:FFFFFFFF\nend\n")),
            (std::vector<RegistryKey>{{"k", {{.name = "N", .word = 0xFFFFFFFF}}}}));
}

TEST(RegistryFile, AnythingElseIsNoRegistry) {
  // One broken rule is enough to refuse the whole file; no sound part is salvaged. The closing
  // "end" line must be the last one and have its line end, which is how a cut file is told from a
  // complete one. Names match in any case, so [Key] and [kEY] count as the same key twice, and so
  // do Name and NAME, even with different kinds.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"another head", "vostrel registry 2\n[k]\nend\n"},
      {"no end", "vostrel registry\n[k]\n"},
      {"no line end after the end", "vostrel registry\n[k]\nend"},
      {"lines after the end", "vostrel registry\nend\n[k]\n"},
      {"a value before any key", "vostrel registry\nn=word:00000001\n[k]\nend\n"},
      {"a line of neither kind", "vostrel registry\n[k]\nloose\nend\n"},
      {"a blank line", "vostrel registry\n[k]\n\nend\n"},
      {"a carriage return", "vostrel registry\n[k]\r\nend\n"},
      {"a word of seven digits", "vostrel registry\n[k]\nn=word:0000001\nend\n"},
      {"a word of nine digits", "vostrel registry\n[k]\nn=word:000000001\nend\n"},
      {"a word that is no number", "vostrel registry\n[k]\nn=word:0000000x\nend\n"},
      {"a word with a sign", "vostrel registry\n[k]\nn=word:+0000001\nend\n"},
      {"an unknown kind", "vostrel registry\n[k]\nn=bytes:00\nend\n"},
      {"an escape cut short", "vostrel registry\n[k]\nn=text:ab%4\nend\n"},
      {"an escape that is no number", "vostrel registry\n[k]\nn=text:%zz\nend\n"},
      {"an unescaped bracket", "vostrel registry\n[k]\nn=text:a]\nend\n"},
      {"an unescaped tab", "vostrel registry\n[k]\nn=text:a\tb\nend\n"},
      {"an unclosed key", "vostrel registry\n[k\nend\n"},
      {"an empty key", "vostrel registry\n[]\nend\n"},
      {"an empty key name", "vostrel registry\n[a\\\\b]\nend\n"},
      {"a key ending in a backslash", "vostrel registry\n[a\\]\nend\n"},
      {"a key twice", "vostrel registry\n[Key]\n[kEY]\nend\n"},
      {"a value twice", "vostrel registry\n[k]\nName=word:00000001\nNAME=text:x\nend\n"},
  };
  for (const auto& test : cases) EXPECT_EQ(parseRegistryFile(registryBytes(test.text)), std::nullopt) << test.name;

  // A file cut anywhere, at a line's end too, reads as no registry.
  const std::vector<uint8_t> whole = formatRegistryFile({{"a\\b", {{.name = "n", .word = 1}}}, {"c", {}}});
  // Tries the lengths from zero up to one byte short of the whole, so the last cut lacks nothing
  // but the final newline.
  for (size_t size = 0; size < whole.size(); ++size) {
    EXPECT_EQ(parseRegistryFile(std::span(whole).first(size)), std::nullopt) << size;
  }
}

TEST_F(RegistryTest, KeysAreMadeWithTheKeysAboveThemAndMatchInAnyCase) {
  EXPECT_FALSE(registryKeyExists(kProduct));
  // Asking about a key must not create the file.
  EXPECT_FALSE(std::filesystem::exists(file()));
  ASSERT_TRUE(createRegistryKey(kProduct));
  for (const char* key : {"software", "SOFTWARE\\orvane", "Software\\ORVANE\\vostrel"}) {
    EXPECT_TRUE(registryKeyExists(key)) << key;
  }
  EXPECT_FALSE(registryKeyExists("software\\Orvane\\Vostrel\\EMG"));
  // A path is matched from the top, so the name of a lower key alone finds nothing.
  EXPECT_FALSE(registryKeyExists("Orvane"));
  // Making a key that is already there succeeds and changes nothing: the file checked next still
  // has the first spelling and no second entry.
  EXPECT_TRUE(createRegistryKey("SOFTWARE\\ORVANE\\VOSTREL"));
  EXPECT_EQ(readWholeFile(file()),
            "vostrel registry\n[software]\n[software\\Orvane]\n[software\\Orvane\\Vostrel]\nend\n");

  // An empty path and an empty name at the start, the end or the middle are refused, as the parser
  // refuses them in a file.
  for (const char* path : {"", "\\software", "software\\", "software\\\\QLM"}) {
    EXPECT_FALSE(createRegistryKey(path)) << path;
  }
}

TEST_F(RegistryTest, ValuesReadBackAsWrittenInTheOrderOfTheirFirstWrite) {
  // The "%41" must come back as these three characters. Were the percent sign written unescaped,
  // reading would turn it into "A".
  const std::string text = "two\nlines = [a] %41";
  // Writing a value does not make its key; createRegistryKey has to come first.
  EXPECT_FALSE(writeRegistryWord(kProduct, "Word", 1)) << "no key yet";
  ASSERT_TRUE(createRegistryKey(kProduct));
  ASSERT_TRUE(writeRegistryWord(kProduct, "Word", 7));
  ASSERT_TRUE(writeRegistryText(kProduct, "Na=me[1]", text));
  ASSERT_TRUE(writeRegistryText(kProduct, "", "default"));
  // Matches "Word" in another case and so replaces its 7 instead of adding a value.
  ASSERT_TRUE(writeRegistryWord(kProduct, "WORD", 0xDEADBEEF));

  EXPECT_EQ(readRegistryWord("SOFTWARE\\orvane\\vostrel", "word"), 0xDEADBEEFu);
  EXPECT_EQ(readRegistryText(kProduct, "na=ME[1]"), text);
  EXPECT_EQ(readRegistryText(kProduct, ""), "default");
  EXPECT_EQ(readRegistryText(kProduct, "Word"), std::nullopt) << "a word is no text";
  EXPECT_EQ(readRegistryWord(kProduct, "Na=me[1]"), std::nullopt) << "a text is no word";
  EXPECT_EQ(readRegistryWord(kProduct, "Missing"), std::nullopt);
  EXPECT_EQ(readRegistryWord("software", "Word"), std::nullopt);

  // A rewrite keeps the value's place and first name, even as the other kind.
  ASSERT_TRUE(writeRegistryText(kProduct, "word", "now a text"));
  // "Word" was written last but stays first, under its first spelling, although its kind has
  // changed from word to text.
  const std::vector<RegistryValue> expected = {
      {.name = "Word", .isText = true, .text = "now a text"},
      {.name = "Na=me[1]", .isText = true, .text = text},
      {.name = "", .isText = true, .text = "default"},
  };
  EXPECT_EQ(listRegistryValues("Software\\Orvane\\Vostrel"), expected);
  EXPECT_EQ(listRegistryValues("software\\Orvane"), std::vector<RegistryValue>{});
  // A missing key lists the same as a key without values; registryKeyExists tells them apart.
  EXPECT_EQ(listRegistryValues("software\\Nothing"), std::vector<RegistryValue>{});
}

TEST_F(RegistryTest, TheFileIsTheOwnersAloneAndWrittenWhole) {
  ASSERT_TRUE(createRegistryKey(kProduct));
  ASSERT_TRUE(writeRegistryText(kProduct, "Kept", "old"));
  struct stat info {};
  ASSERT_EQ(::stat(file().c_str(), &info), 0);
  // The mask drops the file type and keeps the permission bits together with set-user, set-group
  // and sticky, so none of those may be set either.
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  ASSERT_EQ(::stat(file().parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0700u);

  // Opened up by hand, the file is the owner's alone again at the next write.
  std::filesystem::permissions(file(), std::filesystem::perms::all);
  ASSERT_TRUE(writeRegistryWord(kProduct, "Other", 2));
  ASSERT_EQ(::stat(file().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);

  const std::string before = readWholeFile(file());
  {
    // Leaves room for ten more bytes, so a text of 1000 cannot be written in full. The block ends
    // the limit before the checks that follow.
    const FileSizeLimit limit(before.size() + 10);
    EXPECT_FALSE(writeRegistryText(kProduct, "Large", std::string(1000, 'x')));
  }
  // The failed write must leave the earlier contents byte for byte, not a shortened file.
  EXPECT_EQ(readWholeFile(file()), before);
  EXPECT_EQ(readRegistryText(kProduct, "Kept"), "old");
  size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(file().parent_path())) ++entries;
  EXPECT_EQ(entries, 1u) << "no temporary file is left behind";
}

TEST_F(RegistryTest, AFileThatIsNoRegistryReadsAsEmptyAndIsNeverWrittenOver) {
  const std::string good = "vostrel registry\n[software\\QLM]\nProfileID=text:x\nend\n";
  // Taking four characters off the good text removes exactly its "end" line. The oversized case
  // starts with the good text too, so reading only the beginning of the file would wrongly find
  // the key.
  const struct {
    const char* name;
    std::string contents;
  } cases[] = {
      {"cut short", good.substr(0, good.size() - 4)},
      {"foreign", "HKEY_CLASSES_ROOT\\http\tname\tvalue\n"},
      {"larger than a registry of ours", good + std::string(1 << 20, 'x')},
  };
  for (const auto& test : cases) {
    config.writeFile("vostrel/registry", test.contents);
    EXPECT_FALSE(registryFileIsSound()) << test.name;
    EXPECT_FALSE(registryKeyExists("software\\QLM")) << test.name;
    EXPECT_EQ(readRegistryText("software\\QLM", "ProfileID"), std::nullopt) << test.name;
    // A refused write is what keeps the contents: the registry reads as empty, and saving it with
    // the new key would replace whatever the file holds.
    EXPECT_FALSE(createRegistryKey("software\\QLM")) << test.name;
    EXPECT_FALSE(writeRegistryText("software\\QLM", "ProfileID", "y")) << test.name;
    EXPECT_EQ(readWholeFile(file()), test.contents) << test.name;
  }

  std::filesystem::remove(file());
  EXPECT_TRUE(registryFileIsSound()) << "a missing file is an empty registry";
  // A folder in the file's place is not the same as a missing file: it is unsound, and creating a
  // key fails.
  config.makeFolder("vostrel/registry");
  EXPECT_FALSE(registryFileIsSound());
  EXPECT_FALSE(createRegistryKey("software"));
}

// Does without the fixture, as it sets the variables itself and switches between folders within
// one process.
TEST(Registry, EachConfigurationFolderHoldsARegistryOfItsOwn) {
  const TempFolder first;
  const TempFolder second;
  const TempFolder home;
  // Set for the whole test, so the fallback to the home folder further down lands in a temporary
  // one and not in the user's own.
  const ScopedEnvironment homeFolder("HOME", home.path().string());
  {
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", first.path().string());
    EXPECT_EQ(registryFilePath(), (first.path() / "vostrel" / "registry").string());
    ASSERT_TRUE(createRegistryKey(kProduct));
    ASSERT_TRUE(writeRegistryWord(kProduct, "Machine", 1));
  }
  {
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", second.path().string());
    // The key just made in the first folder must not show here, so nothing may be remembered from
    // one folder to the next.
    EXPECT_FALSE(registryKeyExists(kProduct));
    ASSERT_TRUE(createRegistryKey(kProduct));
    ASSERT_TRUE(writeRegistryWord(kProduct, "Machine", 2));
  }
  {
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", first.path().string());
    // Back in the first folder the value is still 1; the 2 went to the other file.
    EXPECT_EQ(readRegistryWord(kProduct, "Machine"), 1u);
  }
  // Without the variable, or with a relative one, the folder is ~/.config.
  for (const char* variable : {static_cast<const char*>(nullptr), "relative/config"}) {
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", variable);
    EXPECT_EQ(registryFilePath(), (home.path() / ".config" / "vostrel" / "registry").string());
    // On the second round the key is already there from the first, and creating it succeeds again.
    EXPECT_TRUE(createRegistryKey(kProduct));
    EXPECT_TRUE(std::filesystem::exists(home.path() / ".config" / "vostrel" / "registry"));
  }
  const ScopedEnvironment configHome("XDG_CONFIG_HOME", nullptr);
  const ScopedEnvironment noHome("HOME", nullptr);
  // With neither variable there is no place for a file: the path is empty, lookups find nothing
  // and creating a key fails.
  EXPECT_EQ(registryFilePath(), "");
  EXPECT_FALSE(registryKeyExists(kProduct));
  EXPECT_FALSE(createRegistryKey(kProduct));
}

}  // namespace
