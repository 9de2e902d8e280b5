/*
 * Creates, moves, restacks and deletes overlays through the graphics interface and checks what
 * that leaves in the slot table, the z list and the list of dirty rectangles. Tests that count
 * dirty rectangles call clearDirty first, because marks pile up until a frame is presented. Slot
 * numbers returned by create index the table directly, so overlay() gives a live view that follows
 * later calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/graphics/presentation_fixture.h"

using namespace vostrel;
using test::kStartTime;
using test::PresentationTest;

namespace {

class OverlayTest : public PresentationTest {
protected:
  int32_t create(const PixelRect& rect, int32_t z = 0, bool shown = true, const OverlayAttributes& attributes = {}) {
    return graphics_.qvgsCreateOverlay(rect.x, rect.y, rect.w, rect.h, false, z, shown, attributes, 0, 0, 0, 0);
  }

  const OverlaySlot& overlay(int32_t slot) const {
    return graphics_.getPresentationState().overlays.overlays[static_cast<size_t>(slot)];
  }

  const DirtyList& dirty() const { return graphics_.getPresentationState().dirty; }

  // Presents a frame without touching the overlays, which empties the dirty list.
  void clearDirty() { graphics_.qvgsFlip(false, false, true); }

  // Matches a rectangle exactly. One that had been merged with another or enlarged would not be
  // found, so a hit together with dirtyCount pins down the whole list.
  bool isDirty(const PixelRect& rect) const {
    for (int32_t k = 0; k < dirty().dirtyCount; ++k) {
      const DirtyRect& entry = dirty().dirtyRects[static_cast<size_t>(k)];
      if (entry.x == rect.x && entry.y == rect.y && entry.w == rect.w && entry.h == rect.h) return true;
    }
    return false;
  }
};

TEST_F(OverlayTest, TheFourHundredthOverlayFailsAndAFreedSlotIsReusedFirst) {
  ASSERT_TRUE(startPresentation());
  for (int32_t k = 0; k < kMaxOverlays; ++k) ASSERT_EQ(create({k, 0, 1, 1}), k);
  EXPECT_EQ(create({0, 0, 1, 1}), -1);
  EXPECT_EQ(graphics_.qvgsGetLastError(), kGraphicsErrorNoOverlaySlot);

  graphics_.qvgsDeleteOverlay(250);
  graphics_.qvgsDeleteOverlay(17);
  // Slot 250 was freed first and 17 last, yet 17 comes back before 250, then the table is full
  // again. With the ascending numbers above, this fits a search for the lowest free slot.
  EXPECT_EQ(create({0, 0, 2, 2}), 17);
  EXPECT_EQ(create({0, 0, 2, 2}), 250);
  EXPECT_EQ(create({0, 0, 2, 2}), -1);
}

TEST_F(OverlayTest, AnOverlayOfTheLayoutsSizeTakesTheScreensSize) {
  ASSERT_TRUE(startPresentation(test::kLayout1280x1024Mode));
  const int32_t screenSized = create({0, 0, 1024, 768});
  // One pixel short of the 1024 by 768 layout is enough to keep the requested size; only the exact
  // match is stretched to the screen.
  const int32_t narrower = create({0, 0, 1023, 768});
  EXPECT_EQ(overlay(screenSized).w, 1280);
  EXPECT_EQ(overlay(screenSized).h, 1024);
  EXPECT_EQ(overlay(screenSized).opaqueRect.w, 1280);
  EXPECT_EQ(overlay(narrower).w, 1023);
}

TEST_F(OverlayTest, ShownOverlaysMarkWhatTheyCoverAndUncover) {
  ASSERT_TRUE(startPresentation());
  clearDirty();
  const int32_t shown = create({10, 20, 30, 40});
  const int32_t hidden = create({500, 500, 10, 10}, 0, false);
  EXPECT_TRUE(isDirty({10, 20, 30, 40}));
  EXPECT_EQ(dirty().dirtyCount, 1);

  clearDirty();
  graphics_.qvgsMoveOverlay(shown, 200, 300);
  graphics_.qvgsMoveOverlay(hidden, 600, 600);
  EXPECT_TRUE(isDirty({10, 20, 30, 40}));
  EXPECT_TRUE(isDirty({200, 300, 30, 40}));
  // A move marks both the place left and the place taken. The hidden overlay moves too, as its x
  // shows below, but adds no mark because nothing visible changed.
  EXPECT_EQ(dirty().dirtyCount, 2);
  EXPECT_EQ(overlay(shown).opaqueRect.x, 200);
  EXPECT_EQ(overlay(hidden).x, 600);

  clearDirty();
  graphics_.qvgsDeleteOverlay(shown);
  graphics_.qvgsDeleteOverlay(hidden);
  EXPECT_TRUE(isDirty({200, 300, 30, 40}));
  EXPECT_EQ(dirty().dirtyCount, 1);
  EXPECT_FALSE(overlay(shown).inUse);
}

TEST_F(OverlayTest, ATransparentOverlayKeepsItsOwnOpaqueRectangleWhenMoved) {
  ASSERT_TRUE(startPresentation());
  const int32_t slot = graphics_.qvgsCreateOverlay(100, 100, 50, 50, true, 0, true, {}, 110, 120, 5, 6);
  graphics_.qvgsMoveOverlay(slot, 90, 130);
  const PixelRect& opaque = overlay(slot).opaqueRect;
  // The opaque rectangle is given in screen coordinates and keeps its offset from the overlay's
  // corner. It began 10 right of and 20 below (100, 100), so at (90, 130) it lies at (100, 150),
  // its size unchanged.
  EXPECT_EQ(opaque.x, 100);
  EXPECT_EQ(opaque.y, 150);
  EXPECT_EQ(opaque.w, 5);
  EXPECT_EQ(opaque.h, 6);
  EXPECT_TRUE(overlay(slot).transparent);
}

TEST_F(OverlayTest, RaisingPutsAnOverlayOnTop) {
  ASSERT_TRUE(startPresentation());
  EXPECT_EQ(graphics_.qvgsGetTopOverlayZ(), 0);
  const int32_t low = create({0, 0, 5, 5}, 3);
  const int32_t high = create({0, 0, 5, 5}, 8);
  EXPECT_EQ(graphics_.qvgsGetTopOverlayZ(), 8);
  graphics_.qvgsRaiseOverlay(low);
  EXPECT_EQ(graphics_.getPresentationState().overlays.zListTail, &overlay(low));
  // Raising gives a value one above the current top, 8 + 1 = 9, which also moves the slot to the
  // tail of the list.
  EXPECT_EQ(overlay(low).z, 9);
  graphics_.qvgsSetOverlayZ(high, 20);
  EXPECT_EQ(graphics_.qvgsGetTopOverlayZ(), 20);
  EXPECT_EQ(graphics_.getPresentationState().overlays.zListHead, &overlay(low));
}

TEST_F(OverlayTest, AttributesAreCopiedWhole) {
  ASSERT_TRUE(startPresentation());
  OverlayAttributes attributes;
  attributes.kind = kOverlayGradient;
  attributes.p10 = 77;
  attributes.text = "Panel";
  attributes.textDx = -3;
  const int32_t slot = create({0, 0, 5, 5}, 0, true, attributes);
  attributes.text = "Changed";
  OverlayAttributes read;
  graphics_.qvgsGetOverlayAttributes(slot, read);
  EXPECT_EQ(read.kind, kOverlayGradient);
  EXPECT_EQ(read.p10, 77);
  // The caller's text was changed after creation, so reading the old text proves that the slot
  // holds its own copy.
  EXPECT_EQ(read.text, "Panel");
  EXPECT_EQ(read.textDx, -3);

  clearDirty();
  graphics_.qvgsSetOverlayAttributes(slot, attributes);
  graphics_.qvgsGetOverlayAttributes(slot, read);
  EXPECT_EQ(read.text, "Changed");
  EXPECT_TRUE(isDirty({0, 0, 5, 5}));
}

TEST_F(OverlayTest, SlotsOutsideTheTableChangeNothing) {
  ASSERT_TRUE(startPresentation());
  for (const int32_t slot : {-1, kOverlaySlotCount, 12}) {
    OverlayAttributes read;
    read.p1 = 5;
    EXPECT_TRUE(graphics_.qvgsDeleteOverlay(slot));
    EXPECT_TRUE(graphics_.qvgsMoveOverlay(slot, 4, 4));
    EXPECT_TRUE(graphics_.qvgsSetOverlayZ(slot, 4));
    EXPECT_TRUE(graphics_.qvgsRaiseOverlay(slot));
    EXPECT_TRUE(graphics_.qvgsFadeOutOverlay(slot, kFadeDissolveOut, 100, true));
    EXPECT_TRUE(graphics_.qvgsFadeInOverlay(slot, kFadeDissolveIn, 100));
    EXPECT_TRUE(graphics_.qvgsGetOverlayAttributes(slot, read));
    graphics_.qvgsInvalidateOverlay(slot);
    // Slot 12 lies inside the table but is unused, so its attributes are still read and overwrite
    // the 5 with 0. For -1 and kOverlaySlotCount there is no slot to read, and the caller's
    // structure stays as it was. The calls checked above report success in all three cases.
    EXPECT_EQ(read.p1, slot == 12 ? 0 : 5);
  }
  EXPECT_EQ(graphics_.getPresentationState().overlays.zListHead, nullptr);
}

}  // namespace
