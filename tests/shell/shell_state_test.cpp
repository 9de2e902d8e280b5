/*
 * Gives fields of each shell record a value other than zero or empty, then checks that one call of
 * resetShellState clears them all, the version text and email file name included.
 */
#include "shell/shell_state.h"

#include <gtest/gtest.h>

namespace vostrel {
namespace {

TEST(ShellStateTest, ResetZeroesTheRecords) {
  startupInfo().frameCount = 7;
  startupInfo().commandLine = "x.vsl";
  appState().appInactive = 1;
  mainObjects().frameRate = 40;
  versionText()[0] = 'v';
  emailStartFile() = "game";
  resetShellState();
  EXPECT_EQ(startupInfo().frameCount, 0);
  EXPECT_TRUE(startupInfo().commandLine.empty());
  EXPECT_EQ(appState().appInactive, 0);
  EXPECT_EQ(mainObjects().frameRate, 0);
  EXPECT_EQ(versionText()[0], '\0');
  EXPECT_TRUE(emailStartFile().empty());
}

}  // namespace
}  // namespace vostrel
