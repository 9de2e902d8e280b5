/*
 * Checks how the browser's path is cut out of a registered open command, and how that command is
 * found in the registry text file below XDG_CONFIG_HOME. The first test passes command strings
 * straight in. The other two write vostrel/registry into a temporary folder, point the variable at
 * that folder and look at the path that comes back. An empty string is the answer for no browser,
 * whether the file is absent, damaged or lacks the wanted value.
 */
#include "screens/title/browser_command.h"

#include <gtest/gtest.h>

#include <string>

#include "support/files/scoped_environment.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {
namespace browser_command_test {

TEST(BrowserCommandTest, ThePathIsTakenWithoutItsArguments) {
  // The result is capped at 260 characters: the five of "C:\B\" and the first 255 of the 10000
  // letters.
  const std::string longPath = "C:\\B\\" + std::string(10000, 'w');
  const struct {
    const char* name;
    std::string command;
    std::string path;
  } cases[] = {
      {"quoted with a blank", "\"C:\\Program Files\\Web\\b.exe\" -- \"%1\"", "\"C:\\Program Files\\Web\\b.exe\""},
      {"plain", "C:\\B\\web.exe %1", "C:\\B\\web.exe"},
      {"quoted without a blank", "\"C:\\B\\web.exe\" \"%1\"", "C:\\B\\web.exe"},
      {"no backslash, plain", "firefox %u", "firefox"},
      {"no backslash, quoted", "\"firefox\" --new \"%1\"", "firefox"},
      {"no arguments", "C:\\B\\web.exe", "C:\\B\\web.exe"},
      {"empty", "", ""},
      {"only blanks", "     ", ""},
      {"only quotes", "\"\"\"\"", ""},
      {"quoted blanks", "\"   \"", ""},
      {"only backslashes", "\\\\\\", "\\\\\\"},
      {"very long", longPath + " %1", longPath.substr(0, 260)},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(browserPathFromCommand(test.command), test.path) << test.name;
  }
}

TEST(BrowserCommandTest, TheBrowserIsReadFromTheUsersRegistry) {
  const TempFolder config;
  const ScopedEnvironment configHome("XDG_CONFIG_HOME", config.path().string());
  EXPECT_EQ(findBrowserCommand(), "");

  config.writeFile("vostrel/registry",
                   "vostrel registry\n"
                   "[HKEY_CLASSES_ROOT\\https\\shell\\open\\command]\n"
                   "=text:C:\\Other\\o.exe\n"
                   "[hkey_classes_root\\HTTP\\shell\\open\\command]\n"
                   "=text:\"C:\\Program Files\\Web\\b.exe\" -- \"%251\"\n"
                   "end\n");
  // The http key is matched in any letter case and the https entry before it is passed over. The
  // quotes stay because this path has a blank.
  EXPECT_EQ(findBrowserCommand(), "\"C:\\Program Files\\Web\\b.exe\"");

  // Only the key's unnamed value counts, so a value called Named leaves the browser unknown.
  config.writeFile(
      "vostrel/registry",
      "vostrel registry\n[HKEY_CLASSES_ROOT\\http\\shell\\open\\command]\nNamed=text:C:\\B\\web.exe\nend\n");
  EXPECT_EQ(findBrowserCommand(), "");
}

TEST(BrowserCommandTest, ARegistryThatIsNoRegistryNamesNoBrowser) {
  const std::string value =
      "vostrel registry\n[HKEY_CLASSES_ROOT\\http\\shell\\open\\command]\n=text:C:\\B\\web.exe\nend\n";
  // The cases damage one valid text. Cutting at 30 keeps the 17 characters of the first line with
  // its break and 13 of the key line. The last case appends 2 MiB to a complete registry.
  const struct {
    const char* name;
    std::string contents;
  } cases[] = {
      {"empty", ""},
      {"cut inside the key", value.substr(0, 30)},
      {"cut before its end", value.substr(0, value.rfind("end"))},
      {"a line that is no value", value.substr(0, value.rfind("end")) + "broken line\nend\n"},
      {"larger than any registry of ours", value + std::string(2 << 20, 'x')},
  };
  for (const auto& test : cases) {
    const TempFolder config;
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", config.path().string());
    config.writeFile("vostrel/registry", test.contents);
    EXPECT_EQ(findBrowserCommand(), "") << test.name;
  }
  const TempFolder config;
  const ScopedEnvironment configHome("XDG_CONFIG_HOME", config.path().string());
  config.makeFolder("vostrel/registry");
  EXPECT_EQ(findBrowserCommand(), "") << "a folder";
}

}  // namespace browser_command_test
}  // namespace vostrel::test
