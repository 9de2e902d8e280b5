/*
 * Compares, intersects and joins rectangles by their edges. Right and bottom edges are exclusive,
 * and results go back to 32-bit fields through saturate32.
 */
#include "gfx/presentation/dirty_areas/rect_geometry.h"

#include <algorithm>

namespace vostrel {

namespace {

int64_t rightOf(const PixelRect& rect) { return int64_t{rect.x} + rect.w; }
int64_t bottomOf(const PixelRect& rect) { return int64_t{rect.y} + rect.h; }

PixelRect fromEdges(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  return {saturate32(left), saturate32(top), saturate32(right - left), saturate32(bottom - top)};
}

}  // namespace

bool rectIsEmpty(const PixelRect& rect) { return rect.w <= 0 || rect.h <= 0; }

bool rectContains(const PixelRect& outer, const PixelRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && rightOf(outer) >= rightOf(inner) &&
         bottomOf(outer) >= bottomOf(inner);
}

PixelRect rectIntersection(const PixelRect& a, const PixelRect& b) {
  const int64_t left = std::max(a.x, b.x);
  const int64_t top = std::max(a.y, b.y);
  const int64_t right = std::min(rightOf(a), rightOf(b));
  const int64_t bottom = std::min(bottomOf(a), bottomOf(b));
  // Rectangles that only touch do not overlap: x 0 with w 10 and x 10 with w 5 give left 10 and
  // right 10, hence an empty result.
  if (left >= right || top >= bottom) return {};
  return fromEdges(left, top, right, bottom);
}

PixelRect rectBounds(const PixelRect& a, const PixelRect& b) {
  // An empty rectangle still has a corner, which would stretch the bounds, so it is dropped before
  // edges are compared.
  if (rectIsEmpty(a)) return rectIsEmpty(b) ? PixelRect{} : b;
  if (rectIsEmpty(b)) return a;
  return fromEdges(std::min(a.x, b.x), std::min(a.y, b.y), std::max(rightOf(a), rightOf(b)),
                   std::max(bottomOf(a), bottomOf(b)));
}

}  // namespace vostrel
