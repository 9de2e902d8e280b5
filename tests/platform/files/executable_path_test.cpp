/*
 * Checks that executablePath gives an absolute path to an existing regular file named like this
 * test program.
 */
#include "platform/files/executable_path.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vostrel::platform;

TEST(ExecutablePath, NamesTheRunningProgramsOwnFile) {
  const std::filesystem::path path = executablePath();
  EXPECT_TRUE(path.is_absolute());
  EXPECT_EQ(path.filename(), "vostrel_platform_tests");
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
}
