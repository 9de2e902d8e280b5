#pragma once

#include <cstdint>

namespace vostrel {

// Where the file-list panel puts things, relative to its top-left corner.
inline constexpr int32_t kFileListWidth = 486;
inline constexpr int32_t kFileListHeight = 367;
inline constexpr int32_t kFileListRowsWidth = 430;  // the part the rows redraw
inline constexpr int32_t kFileListTextX = 29;
inline constexpr int32_t kFileListTitleY = 10;
inline constexpr int32_t kFileListFirstRowTextY = 42;
inline constexpr int32_t kFileListRowHeight = 30;

// The pointer's rows area, both edges included.
inline constexpr int32_t kFileListPointerLeft = 24;
inline constexpr int32_t kFileListPointerRight = 413;
inline constexpr int32_t kFileListPointerTop = 33;
inline constexpr int32_t kFileListPointerBottom = 363;

// The thumb runs down a 225-pixel track.
inline constexpr int16_t kFileListThumbX = 451;
inline constexpr int16_t kFileListThumbTop = 69;
inline constexpr int32_t kFileListThumbTravel = 225;
inline constexpr int32_t kFileListThumbSize = 24;
inline constexpr int32_t kFileListThumbSaveOffset = 25;  // the save area below the thumb picture

}  // namespace vostrel
