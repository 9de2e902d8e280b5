/*
 * Turns a failed copy's call-site number into a routine name and prints it with the result and
 * eight values.
 */
#include "gfx/presentation/draw_error_trace.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "gfx/system/graphics_system.h"

namespace vostrel {

std::string_view drawErrorCallSiteName(int32_t callSite) {
  // Indexed by call-site number, so the order must match the kTrace constants: kTraceRepairBack is
  // 8 and gives qvgsCursorRepairBuffer. A name repeats where one routine has several call sites.
  static constexpr std::array<std::string_view, 15> kNames = {
      "*",
      "qvgsFlip",
      "qvgsFlip",
      "qvgsBlit",
      "qvgsTrans",
      "qvgsBlitFast",
      "qvgsTransFast",
      "qvgsCursorOperation",
      "qvgsCursorRepairBuffer",
      "qvgsCursorRepairBuffer",
      "qvgsForceServiceCursor",
      "qvgsForceServiceCursor",
      "qvgsForceServiceCursor",
      "qvgsServiceCursor",
      "qvgsServiceCursor",
  };
  if (callSite < 0 || callSite >= static_cast<int32_t>(kNames.size())) return kNames[0];
  return kNames[static_cast<size_t>(callSite)];
}

// Nothing is kept; the line on the error stream is there for whoever watches.
int32_t GraphicsSystem::qvgsTraceDrawError(int32_t callSite, uint32_t result,
                                           const std::array<int32_t, 8>& values) const {
  const std::string_view name = drawErrorCallSiteName(callSite);
  // The length is passed as the precision, because a string_view need not end in a null character.
  std::fprintf(stderr, "%.*s: copy failed (%u) %d %d %d %d %d %d %d %d\n", static_cast<int>(name.size()), name.data(),
               result, values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]);
  return 0;
}

}  // namespace vostrel
