#include "shell/start_up/command_line.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files/file_system.h"
#include "support/files/archive_fixture.h"
#include "support/files/temp_folder.h"

namespace vostrel {
namespace {

struct EmailLineCase {
  const char* commandLine;  // already lower-cased, as start-up hands it on
  const char* folder;
  const char* name;
};

class EmailCommandLineTest : public ::testing::TestWithParam<EmailLineCase> {};

TEST_P(EmailCommandLineTest, SplitsFolderAndName) {
  const EmailLineCase& c = GetParam();
  EXPECT_EQ(emailFolderOf(c.commandLine), c.folder);
  EXPECT_EQ(emailNameOf(c.commandLine), c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EmailCommandLineTest,
    ::testing::Values(
        // The leading quote goes with the folder, the trailing one with the extension.
        EmailLineCase{"\"c:\\games\\x\\mygame.vsl\"", "c:\\games\\x", "mygame"},
        EmailLineCase{"c:\\games\\x\\mygame.vsl", "c:\\games\\x", "mygame"},
        // Without a separator the folder is the whole line.
        EmailLineCase{"mygame.vsl", "mygame.vsl", "mygame"},
        EmailLineCase{"/home/ann/mail/turn 3.vsl", "/home/ann/mail", "turn 3"},
        // Only the first ".vsl" ends the name; the separator search stops there too.
        EmailLineCase{"c:\\a.vsl\\b.vsl", "c:\\a.vsl", "a"},
        // The name rule leaves what the caller must refuse.
        EmailLineCase{"c:\\mail\\..vsl", "c:\\mail", "."},
        EmailLineCase{"c:\\mail\\d:x.vsl", "c:\\mail", "d:x"}));

TEST(CommandLineTest, LowerCasesOnlyLetters) {
  EXPECT_EQ(lowerCased("C:\\Games\\MY Game-2.VSL"), "c:\\games\\my game-2.vsl");
}

struct ExecutableCase {
  const char* executable;
  const char* programFolder;
};

class ProgramFolderTest : public ::testing::TestWithParam<ExecutableCase> {};

TEST_P(ProgramFolderTest, FollowsTheExecutablesPlace) {
  EXPECT_EQ(programFolderOfExecutable(GetParam().executable), GetParam().programFolder);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ProgramFolderTest,
    ::testing::Values(ExecutableCase{"/src/vostrel/build/release/vostrel", "/src/vostrel/build/game"},
                      ExecutableCase{"/src/vostrel/build/debug/vostrel", "/src/vostrel/build/game"},
                      // Where the build puts the program it makes.
                      ExecutableCase{"/src/vostrel/build/release/src/program/vostrel", "/src/vostrel/build/game"},
                      ExecutableCase{"/src/vostrel/build/debug/src/program/vostrel", "/src/vostrel/build/game"},
                      // Matched in any letter case, kept in the path's own.
                      ExecutableCase{"/Src/Build/Release/Vostrel", "/Src/Build/game"},
                      // An installed program runs in its own folder, however its parents are named.
                      ExecutableCase{"/opt/vostrel/release/bin/vostrel", "/opt/vostrel/release/bin"},
                      ExecutableCase{"/opt/games/vostrel-1.2", "/opt/games/vostrel-1.2"}));

TEST(StartingGameFolderTest, IsTheExecutablesFolderOnlyForAnEmailGame) {
  const test::TempFolder folder;
  const test::CurrentFolderSwitch inFolder(folder.path());
  const std::string current = platform::currentFolder().value();
  EXPECT_EQ(startingGameFolder("", "/x/build/release/vostrel"), current);
  EXPECT_EQ(startingGameFolder("turn.vsl", "/x/build/release/vostrel"), "/x/build/game");
  // A system that cannot name the executable leaves the current folder.
  EXPECT_EQ(startingGameFolder("turn.vsl", ""), current);
}

}  // namespace
}  // namespace vostrel
