/*
 * Keeps the linked z list and gathers what each overlay has to redraw. Dirty areas come in as
 * screen coordinates, are cut to the overlay, shifted to its corner and merged into its parts, or
 * turned into a whole redraw. The result tells the caller whether to go on to lower overlays.
 */
#include "gfx/presentation/overlays/overlay_slot.h"

namespace vostrel {

namespace {

bool coversWholeOverlay(const OverlaySlot& slot, const PixelRect& part) {
  return rectContains(part, {0, 0, slot.w, slot.h});
}

void redrawWhole(OverlaySlot& slot) {
  slot.redrawWhole = 1;
  slot.needsRedraw = 1;
}

}  // namespace

bool isOverlaySlotNumber(int32_t slot) { return slot >= 0 && slot < kOverlaySlotCount; }

PixelRect overlayRect(const OverlaySlot& slot) { return {slot.x, slot.y, slot.w, slot.h}; }

PixelRect overlayPart(const OverlaySlot& slot, int32_t part) {
  const auto at = static_cast<size_t>(part);
  return {slot.partX[at], slot.partY[at], slot.partW[at], slot.partH[at]};
}

void setOverlayPart(OverlaySlot& slot, int32_t part, const PixelRect& rect) {
  const auto at = static_cast<size_t>(part);
  slot.partX[at] = rect.x;
  slot.partY[at] = rect.y;
  slot.partW[at] = rect.w;
  slot.partH[at] = rect.h;
}

void qvgsInsertOverlayZ(OverlayTable& table, OverlaySlot& slot) {
  OverlaySlot* above = table.zListHead;
  while (above != nullptr && above->z <= slot.z) above = above->zNext;
  // Among z values 1, 3, 3 and 5, a new 3 stops at the 5 and goes in below it. When nothing is
  // higher, above is null and the slot becomes the tail.
  slot.zNext = above;
  slot.zPrev = above != nullptr ? above->zPrev : table.zListTail;
  if (slot.zPrev != nullptr) {
    slot.zPrev->zNext = &slot;
  } else {
    table.zListHead = &slot;
  }
  if (above != nullptr) {
    above->zPrev = &slot;
  } else {
    table.zListTail = &slot;
  }
}

void qvgsRemoveOverlayZ(OverlayTable& table, OverlaySlot& slot) {
  // A slot that is on no list has no links and is neither head nor tail, so removing it again
  // changes nothing.
  if (slot.zPrev != nullptr) {
    slot.zPrev->zNext = slot.zNext;
  } else if (table.zListHead == &slot) {
    table.zListHead = slot.zNext;
  }
  if (slot.zNext != nullptr) {
    slot.zNext->zPrev = slot.zPrev;
  } else if (table.zListTail == &slot) {
    table.zListTail = slot.zPrev;
  }
  slot.zNext = nullptr;
  slot.zPrev = nullptr;
}

int32_t topOverlayZ(const OverlayTable& table) { return table.zListTail != nullptr ? table.zListTail->z : 0; }

void qvgsAddOverlayPart(OverlayTable& table, OverlaySlot& slot, const PixelRect& part) {
  if (slot.redrawWhole) return;
  if (coversWholeOverlay(slot, part)) {
    redrawWhole(slot);
    return;
  }
  for (int32_t k = 0; k < slot.partCount; ++k) {
    if (rectContains(overlayPart(slot, k), part)) return;
  }
  for (int32_t k = 0; k < slot.partCount; ++k) {
    if (rectContains(part, overlayPart(slot, k))) {
      setOverlayPart(slot, k, part);
      return;
    }
  }
  if (slot.partCount < kMaxOverlayParts) {
    setOverlayPart(slot, slot.partCount++, rectIntersection(part, {0, 0, slot.w, slot.h}));
    slot.needsRedraw = 1;
    return;
  }
  // Drawn whole, this overlay also paints outside the dirty areas, over overlays above it, so
  // those have to be drawn again too.
  redrawWhole(slot);
  for (OverlaySlot* other = table.zListHead; other != nullptr; other = other->zNext) {
    if (other->shown) redrawWhole(*other);
  }
}

bool qvgsMarkOverlayPart(OverlayTable& table, OverlaySlot& slot, const PixelRect& dirty) {
  if (slot.redrawWhole) return rectContains(slot.opaqueRect, dirty);
  const PixelRect common = rectIntersection(dirty, overlayRect(slot));
  if (rectIsEmpty(common)) return false;
  qvgsAddOverlayPart(table, slot, {common.x - slot.x, common.y - slot.y, common.w, common.h});
  // Tests the whole dirty area, not just the common part: where it sticks out of opaqueRect, lower
  // overlays still have to draw.
  return !slot.gliding && rectContains(slot.opaqueRect, dirty);
}

}  // namespace vostrel
