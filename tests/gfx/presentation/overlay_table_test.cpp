/*
 * Works on an OverlayTable directly, with no presentation running, to check the z list and the
 * bookkeeping of what each overlay must redraw. Place fills a slot and links it into the list,
 * after which the tests add parts to it or mark dirty areas against it. Parts are kept relative to
 * the overlay's corner, while dirty areas and opaque rectangles are in screen coordinates.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gfx/presentation/overlays/overlay_slot.h"

using namespace vostrel;

namespace {

// Overlays placed by hand in a table of their own, shown and opaque.
class OverlayTableTest : public ::testing::Test {
protected:
  OverlaySlot& place(int32_t slot, const PixelRect& rect, int32_t z) {
    OverlaySlot& overlay = table_.overlays[static_cast<size_t>(slot)];
    overlay.inUse = 1;
    overlay.shown = 1;
    overlay.x = rect.x;
    overlay.y = rect.y;
    overlay.w = rect.w;
    overlay.h = rect.h;
    overlay.opaqueRect = rect;
    overlay.z = z;
    // The z value must be set before this call, since the list position is chosen by it.
    qvgsInsertOverlayZ(table_, overlay);
    return overlay;
  }

  std::vector<int32_t> order() const {
    std::vector<int32_t> slots;
    for (const OverlaySlot* slot = table_.zListHead; slot != nullptr; slot = slot->zNext) {
      slots.push_back(static_cast<int32_t>(slot - table_.overlays.data()));
    }
    return slots;
  }

  std::vector<int32_t> orderDownward() const {
    std::vector<int32_t> slots;
    for (const OverlaySlot* slot = table_.zListTail; slot != nullptr; slot = slot->zPrev) {
      // Walks from the tail but inserts at the front, so the result equals order() exactly when
      // the zPrev links mirror the zNext links.
      slots.insert(slots.begin(), static_cast<int32_t>(slot - table_.overlays.data()));
    }
    return slots;
  }

  OverlayTable table_;
};

TEST_F(OverlayTableTest, TheZListKeepsEqualValuesInTheirOrderOfInsertion) {
  place(0, {0, 0, 10, 10}, 5);
  place(1, {0, 0, 10, 10}, 1);
  place(2, {0, 0, 10, 10}, 5);
  place(3, {0, 0, 10, 10}, 3);
  place(4, {0, 0, 10, 10}, 9);
  EXPECT_EQ(order(), (std::vector<int32_t>{1, 3, 0, 2, 4}));
  EXPECT_EQ(orderDownward(), order());
  EXPECT_EQ(topOverlayZ(table_), 9);

  // Takes out the tail, then the head, then a slot between two others, so each way of relinking
  // neighbours is met.
  for (const int32_t slot : {4, 1, 0}) qvgsRemoveOverlayZ(table_, table_.overlays[static_cast<size_t>(slot)]);
  EXPECT_EQ(order(), (std::vector<int32_t>{3, 2}));
  EXPECT_EQ(orderDownward(), order());
  qvgsRemoveOverlayZ(table_, table_.overlays[3]);
  qvgsRemoveOverlayZ(table_, table_.overlays[2]);
  EXPECT_EQ(table_.zListHead, nullptr);
  EXPECT_EQ(table_.zListTail, nullptr);
  EXPECT_EQ(topOverlayZ(table_), 0);
}

TEST_F(OverlayTableTest, PartsMergeAndAreCutToTheOverlay) {
  OverlaySlot& overlay = place(0, {100, 100, 50, 40}, 0);
  qvgsAddOverlayPart(table_, overlay, {10, 10, 5, 5});
  qvgsAddOverlayPart(table_, overlay, {11, 11, 2, 2});  // inside: nothing
  EXPECT_EQ(overlay.partCount, 1);
  qvgsAddOverlayPart(table_, overlay, {40, 30, 20, 20});  // cut at the overlay's edges
  qvgsAddOverlayPart(table_, overlay, {5, 5, 20, 20});    // holds the first: replaces it
  // The third part is cut from 20 by 20 to 10 by 10, as the overlay ends at 50 by 40. The fourth
  // spans 5 to 25 and so contains the first, whose place it takes; the count stays at two.
  ASSERT_EQ(overlay.partCount, 2);
  EXPECT_EQ(overlayPart(overlay, 0).x, 5);
  EXPECT_EQ(overlayPart(overlay, 0).w, 20);
  const PixelRect cut = overlayPart(overlay, 1);
  EXPECT_EQ(cut.x, 40);
  EXPECT_EQ(cut.w, 10);
  EXPECT_EQ(cut.h, 10);
  EXPECT_TRUE(overlay.needsRedraw);
  EXPECT_FALSE(overlay.redrawWhole);

  qvgsAddOverlayPart(table_, overlay, {-5, -5, 60, 60});
  EXPECT_TRUE(overlay.redrawWhole);
}

TEST_F(OverlayTableTest, TooManyPartsRedrawEveryShownOverlayWhole) {
  OverlaySlot& busy = place(0, {0, 0, 400, 10}, 0);
  OverlaySlot& other = place(1, {0, 0, 10, 10}, 1);
  OverlaySlot& hidden = place(2, {0, 0, 10, 10}, 2);
  hidden.shown = 0;
  // Parts 2 wide at every tenth pixel never contain one another, so none is merged and the table
  // of parts fills exactly. The one at 395 is also separate and finds no room, which makes all
  // shown overlays redraw whole, not just this one.
  for (int32_t k = 0; k < kMaxOverlayParts; ++k) qvgsAddOverlayPart(table_, busy, {k * 10, 0, 2, 2});
  EXPECT_EQ(busy.partCount, kMaxOverlayParts);
  EXPECT_FALSE(busy.redrawWhole);
  qvgsAddOverlayPart(table_, busy, {395, 0, 2, 2});
  EXPECT_TRUE(busy.redrawWhole);
  EXPECT_TRUE(other.redrawWhole);
  EXPECT_TRUE(other.needsRedraw);
  EXPECT_FALSE(hidden.redrawWhole);
}

TEST_F(OverlayTableTest, AnAreaIsCoveredOnlyInsideTheOpaqueRectangleOfAStillOverlay) {
  OverlaySlot& overlay = place(0, {100, 100, 50, 50}, 0);
  overlay.opaqueRect = {110, 110, 30, 30};
  struct Case {
    PixelRect dirty;
    bool gliding;
    bool covered;
    PixelRect part;
  };
  const std::vector<Case> cases = {
      {{115, 115, 10, 10}, false, true, {15, 15, 10, 10}},
      {{105, 105, 10, 10}, false, false, {5, 5, 10, 10}},
      {{115, 115, 10, 10}, true, false, {15, 15, 10, 10}},
      {{90, 140, 20, 20}, false, false, {0, 40, 10, 10}},
      {{0, 0, 20, 20}, false, false, {}},
  };
  for (const Case& c : cases) {
    overlay.partCount = 0;
    overlay.gliding = c.gliding ? 1 : 0;
    // Covered means the dirty area lies wholly in the opaque rectangle, 110 to 140 each way, and
    // the overlay is not gliding. The part is the overlap shifted by (100, 100): the area at (90,
    // 140) keeps only 100 to 110 by 140 to 150, giving {0, 40, 10, 10}.
    EXPECT_EQ(qvgsMarkOverlayPart(table_, overlay, c.dirty), c.covered) << c.dirty.x << "," << c.dirty.y;
    const PixelRect part = c.part.w > 0 ? overlayPart(overlay, 0) : PixelRect{};
    EXPECT_EQ(overlay.partCount, c.part.w > 0 ? 1 : 0);
    EXPECT_EQ(part.x, c.part.x);
    EXPECT_EQ(part.y, c.part.y);
    EXPECT_EQ(part.w, c.part.w);
    EXPECT_EQ(part.h, c.part.h);
  }
  // Drawn whole already: nothing is added, covering still counts.
  overlay.gliding = 0;
  overlay.partCount = 0;
  overlay.redrawWhole = 1;
  EXPECT_TRUE(qvgsMarkOverlayPart(table_, overlay, {120, 120, 5, 5}));
  EXPECT_EQ(overlay.partCount, 0);
}

}  // namespace
