/*
 * Maps a last-error code to a phrase for a message. Codes of the archives go to
 * archiveErrorMeaning and the rest to a switch over the graphics codes, so a new graphics code
 * needs a case here or it reads as unknown. The detail stored with an error plays no part.
 */
#include "gfx/system/graphics_error_text.h"

#include "gfx/archives/archive_error_text.h"
#include "gfx/archives/picture_archive_format.h"
#include "gfx/system/graphics_errors.h"

namespace vostrel {

std::string_view graphicsErrorMeaning(uint32_t code) {
  // Archive codes are signed; the last error keeps their bits.
  const auto archiveCode = static_cast<int32_t>(code);
  // The codes from kArchiveErrorNotOpen to kArchiveErrorFolder are taken as one signed range;
  // kArchiveErrorPastEnd is compared on its own.
  const bool fromArchives = archiveCode >= kArchiveErrorNotOpen && archiveCode <= kArchiveErrorFolder;
  if (fromArchives || archiveCode == kArchiveErrorPastEnd) {
    return archiveErrorMeaning(archiveCode);
  }
  switch (code) {
    case kGraphicsErrorDefinitionFileMissing:
      return "the graphics definition file cannot be opened";
    case kGraphicsErrorAlreadyExists:
      return "a graphics system already exists";
    // The same code also reports a table with a negative or too large count; the detail tells the
    // two apart, -1 for the header against the table's stage.
    case kGraphicsErrorBadDefinitionFile:
      return "the graphics definition file is too short or has the wrong tag";
    case kGraphicsErrorFontNumber:
      return "a font number out of range";
    case kGraphicsErrorNoWindow:
      return "the main window cannot be created";
    case kGraphicsErrorDisplayMode:
      return "the display mode cannot be set";
    case kGraphicsErrorNoPrimarySurface:
      return "the window's picture cannot be made";
    case kGraphicsErrorNoBackBuffer:
      return "the back buffer cannot be made";
    case kGraphicsErrorNoSurface:
      return "a picture's memory cannot be made";
    case kGraphicsErrorPictureUnreadable:
      return "a picture entry cannot be read";
    case kGraphicsErrorNoArchiveSet:
      return "the graphics system got no picture archives";
    case kGraphicsErrorNotLoaded:
      return "a picture that is not loaded was to be locked";
    case kGraphicsErrorLockFailed:
      return "a picture cannot be locked";
    case kGraphicsErrorAlreadyLocked:
      return "the picture is already locked";
    case kGraphicsErrorBlitFailed:
      return "a picture cannot be copied";
    case kGraphicsErrorNoOverlaySlot:
      return "no free overlay slot";
    case kGraphicsErrorDesktopDepth:
      return "a window needs a desktop of at least 15 bits per pixel";
    default:
      return "an unknown graphics error";
  }
}

}  // namespace vostrel
