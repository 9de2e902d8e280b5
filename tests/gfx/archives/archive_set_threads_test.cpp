#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "support/files/archive_fixture.h"
#include "gfx/archives/archive_set.h"

using namespace vostrel;

namespace {

class ArchiveSetThreadsTest : public test::ArchiveTest {};

// Pictures load on the render thread while the game thread opens and closes
// other archives: neither may see the other's half-made changes.
TEST_F(ArchiveSetThreadsTest, LoadsRunWhileOtherArchivesOpenAndClose) {
  const std::string picture(4096, 'p');
  makeArchive("Pictures.qvr", {{.fileName = "p.bmp", .bytes = picture}});
  for (int i = 0; i < 4; ++i) makeArchive("Screen" + std::to_string(i) + ".qvr", {{.fileName = "s.bin", .bytes = "s"}});
  // Every lookup of the pictures passes the slot that the other thread keeps changing.
  ASSERT_EQ(set_.openArchive("Screen0.qvr", 0), 0);
  ASSERT_EQ(set_.openArchive("Pictures.qvr", 0), 1);
  ASSERT_TRUE(set_.closeArchive("Screen0.qvr"));

  std::atomic<int> badLoads = 0;
  std::thread render([&] {
    for (int i = 0; i < 300; ++i) {
      if (readEntry("Pictures.qvr", "p.bmp") != picture) ++badLoads;
    }
  });
  int badSwitches = 0;
  for (int i = 0; i < 300; ++i) {
    const std::string name = "Screen" + std::to_string(i % 4) + ".qvr";
    if (set_.openArchive(name, 0) < 0 || !set_.hasArchiveEntry(name, "s.bin") || !set_.closeArchive(name)) {
      ++badSwitches;
    }
  }
  render.join();
  EXPECT_EQ(badLoads, 0);
  EXPECT_EQ(badSwitches, 0);
}

}  // namespace
