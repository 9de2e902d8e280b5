#pragma once

#include <cstdint>

namespace vostrel {

// Last-error codes of the graphics system. A failed call leaves one of these
// (or an archive error copied from the archive set) with its detail; success
// leaves the last error as it was.
inline constexpr uint32_t kGraphicsErrorDefinitionFileMissing = 5001;  // detail -1
inline constexpr uint32_t kGraphicsErrorAlreadyExists = 5003;
inline constexpr uint32_t kGraphicsErrorBadDefinitionFile = 5008;  // detail -1 for the header, else the table stage
inline constexpr uint32_t kGraphicsErrorFontNumber = 5010;  // a proportional font number out of range
inline constexpr uint32_t kGraphicsErrorNoWindow = 5012;
inline constexpr uint32_t kGraphicsErrorDisplayMode = 5015;       // detail: the display mode asked for
inline constexpr uint32_t kGraphicsErrorNoPrimarySurface = 5016;  // the window's presentation
inline constexpr uint32_t kGraphicsErrorNoBackBuffer = 5017;
inline constexpr uint32_t kGraphicsErrorNoSurface = 5018;          // detail: picture
inline constexpr uint32_t kGraphicsErrorPictureUnreadable = 5019;  // detail: picture
inline constexpr uint32_t kGraphicsErrorNoArchiveSet = 5020;
inline constexpr uint32_t kGraphicsErrorNotLoaded = 5021;      // detail: picture
inline constexpr uint32_t kGraphicsErrorLockFailed = 5022;     // detail: picture
inline constexpr uint32_t kGraphicsErrorAlreadyLocked = 5023;  // detail: picture
inline constexpr uint32_t kGraphicsErrorBlitFailed = 5024;     // detail: destination picture, -1 for the cursor
inline constexpr uint32_t kGraphicsErrorNoOverlaySlot = 5025;
inline constexpr uint32_t kGraphicsErrorDesktopDepth = 5026;   // detail: the desktop's bits per pixel

// A failure's code and detail, as the graphics system's last error takes them.
struct GraphicsFailure {
  uint32_t code = 0;
  int32_t detail = 0;
};

}  // namespace vostrel
