/*
 * Asks again after files have been added, so the answer must come from a fresh look at the folder
 * and not from one remembered from the first call.
 */
#include "rules/map/pictures/developer_marker.h"

#include <gtest/gtest.h>

#include "support/files/archive_fixture.h"

using namespace vostrel;
using vostrel::test::ArchiveTest;

namespace {

class DeveloperMarkerTest : public ArchiveTest {};

TEST_F(DeveloperMarkerTest, OnlyAFileNamedMarkerOneInTheCurrentFolderCounts) {
  EXPECT_FALSE(developerMarkerPresent());
  writeFile("Marker_Ones", "");
  writeFile("Marker_Two", "");
  writeFile("sub/Marker_One", "");
  EXPECT_FALSE(developerMarkerPresent());
  writeFile("Marker_One", "");
  EXPECT_TRUE(developerMarkerPresent());
}

}  // namespace
