#pragma once

#include <cstdint>
#include <string_view>

namespace vostrel {

// Call sites of copies that report their failures, by number.
inline constexpr int32_t kTraceFlipFull = 1;
inline constexpr int32_t kTraceFlipDirty = 2;
inline constexpr int32_t kTraceRepairBack = 8;
inline constexpr int32_t kTraceRepairScreenSave = 9;
inline constexpr int32_t kTraceBetweenFramesErase = 10;
inline constexpr int32_t kTraceBetweenFramesSave = 11;
inline constexpr int32_t kTraceBetweenFramesDraw = 12;
inline constexpr int32_t kTraceFrameSave = 13;
inline constexpr int32_t kTraceFrameDraw = 14;

// The routine a call-site number stands for; "*" for 0 and unknown numbers.
std::string_view drawErrorCallSiteName(int32_t callSite);

}  // namespace vostrel
