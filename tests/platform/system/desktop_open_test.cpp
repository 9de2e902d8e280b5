#include "platform/system/desktop_open.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/system_error.h"
#include "support/stand_ins/stand_in_desktop_opener.h"
#include "support/wait_until.h"

namespace vostrel::test {
namespace desktop_open_test {

using platform::FailedDesktopOpen;

TEST(DesktopOpen, AnEndedOpenerIsCollectedWithHowItFailed) {
  const struct {
    int exitStatus;
    // Status 0 expects an empty list, as only a non-zero exit is reported, with its address and
    // status.
    std::vector<FailedDesktopOpen> failed;
  } cases[] = {
      {0, {}},
      {3, {{"https://example.org/a b", 3}}},
      {4, {{"https://example.org/a b", 4}}},
  };
  for (const auto& test : cases) {
    const StandInDesktopOpener opener(test.exitStatus);
    ASSERT_TRUE(platform::openWithDesktop("https://example.org/a b"));
    std::vector<FailedDesktopOpen> failed;
    // Ended but not collected, it would stay our child as a zombie.
    EXPECT_TRUE(waitUntil([&] {
      // One poll may report the failure and a later one nothing, so results are appended across
      // polls.
      for (FailedDesktopOpen& open : platform::collectFailedDesktopOpens()) failed.push_back(open);
      return childProcessesNamed("xdg-open") == 0;
    })) << "status " << test.exitStatus;
    EXPECT_EQ(failed, test.failed) << "status " << test.exitStatus;
  }
}

TEST(DesktopOpen, WithoutAnOpenerNothingStartsAndNothingIsLeftToCollect) {
  const NoDesktopOpener none;
  EXPECT_FALSE(platform::openWithDesktop("https://example.org/"));
  EXPECT_EQ(platform::lastSystemError(), ENOENT);
  EXPECT_TRUE(platform::collectFailedDesktopOpens().empty());
}

}  // namespace desktop_open_test
}  // namespace vostrel::test
