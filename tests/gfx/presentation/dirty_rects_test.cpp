/*
 * Checks how addDirtyRect keeps its list short: a rectangle inside a kept one is dropped, and one
 * that holds kept ones replaces them. When no entry is left, the list gives up on single areas and
 * asks for a full repaint.
 */
#include "gfx/presentation/dirty_areas/dirty_rects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vostrel;

namespace {

// Emptied entries below dirtyCount are included, so the cases can tell an entry emptied in place
// from one removed.
std::vector<DirtyRect> entries(const DirtyList& list) {
  return {list.dirtyRects.begin(), list.dirtyRects.begin() + list.dirtyCount};
}

bool sameRects(const std::vector<DirtyRect>& a, const std::vector<DirtyRect>& b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    if (a[k].x != b[k].x || a[k].y != b[k].y || a[k].w != b[k].w || a[k].h != b[k].h) return false;
  }
  return true;
}

}  // namespace

TEST(DirtyRects, RectanglesMergeByContainment) {
  struct Case {
    std::string name;
    std::vector<DirtyRect> added;
    std::vector<DirtyRect> expected;
  };
  const std::vector<Case> cases = {
      {"distinct ones are kept in order", {{0, 0, 10, 10}, {50, 50, 5, 5}}, {{0, 0, 10, 10}, {50, 50, 5, 5}}},
      {"one inside another adds nothing", {{0, 0, 100, 100}, {10, 10, 20, 20}, {0, 0, 100, 100}}, {{0, 0, 100, 100}}},
      {"one holding two takes the first's place and empties the second",
       {{10, 10, 5, 5}, {200, 0, 5, 5}, {30, 30, 5, 5}, {0, 0, 50, 50}},
       {{0, 0, 50, 50}, {200, 0, 5, 5}, {30, 30, 0, 0}}},
      {"an emptied entry is reused before the list grows",
       {{10, 10, 5, 5}, {30, 30, 5, 5}, {0, 0, 50, 50}, {300, 300, 1, 1}},
       {{0, 0, 50, 50}, {300, 300, 1, 1}}},
      {"edges may touch the outer rectangle's", {{5, 5, 10, 10}, {5, 5, 10, 10}, {5, 5, 10, 9}}, {{5, 5, 10, 10}}},
  };
  for (const Case& c : cases) {
    DirtyList list;
    for (const DirtyRect& rect : c.added) addDirtyRect(list, rect);
    EXPECT_TRUE(sameRects(entries(list), c.expected)) << c.name;
    EXPECT_FALSE(list.fullRepaint) << c.name;
  }
}

TEST(DirtyRects, TheSixtyFifthRectangleAsksForTheWholeScreen) {
  DirtyList list;
  // The rectangles are 5 wide and start 10 apart, so none holds another and each takes an entry of
  // its own.
  for (int32_t k = 0; k < kMaxDirtyRects; ++k) addDirtyRect(list, {k * 10, 0, 5, 5});
  EXPECT_EQ(list.dirtyCount, kMaxDirtyRects);
  EXPECT_FALSE(list.fullRepaint);
  // Inside one of them: still nothing new.
  addDirtyRect(list, {11, 1, 2, 2});
  EXPECT_FALSE(list.fullRepaint);

  addDirtyRect(list, {0, 500, 5, 5});
  EXPECT_TRUE(list.fullRepaint);
  EXPECT_EQ(list.dirtyCount, kMaxDirtyRects);
  // The last entry is still number 63, at 63 * 10 = 630: the rectangle that did not fit overwrote
  // nothing.
  EXPECT_EQ(list.dirtyRects[kMaxDirtyRects - 1].x, 630);
  // With the whole screen coming, nothing more is kept.
  addDirtyRect(list, {0, 0, 2000, 2000});
  EXPECT_EQ(list.dirtyRects[0].w, 5);
}

TEST(DirtyRects, HostileCoordinatesDoNotOverflow) {
  DirtyList list;
  // The right edge, x + w, is beyond int32_t here, so a containment test in 32 bits would
  // overflow. Neither rectangle holds the other, hence two entries.
  addDirtyRect(list, {INT32_MAX - 1, INT32_MAX - 1, INT32_MAX, INT32_MAX});
  addDirtyRect(list, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});
  EXPECT_EQ(list.dirtyCount, 2);
}
