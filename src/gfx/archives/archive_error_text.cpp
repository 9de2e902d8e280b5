/*
 * Turns the archive code's numeric errors into English: archiveErrorMeaning gives the bare phrase,
 * and describeArchiveError wraps it together with the number for a complete message.
 */
#include "gfx/archives/archive_error_text.h"

#include "gfx/archives/picture_archive_format.h"

namespace vostrel {

namespace {

// Set by the writers when closing the archive after writing fails; the
// format header names no constant for it.
constexpr int32_t kArchiveErrorCloseAfterWrite = 3018;

}  // namespace

// The returned view points at a string literal, so it stays valid for the whole run and the caller
// has nothing to free. Where one code covers several causes, the phrase names them all, since the
// number alone cannot tell them apart.
std::string_view archiveErrorMeaning(int32_t code) {
  switch (code) {
    case kArchiveErrorNotOpen:
      return "a file cannot be opened or created, or the archive is not open under that name";
    case kArchiveErrorNoMemory:
      return "no memory for the archive's directory, or the header of a new archive was not written in full";
    case kArchiveErrorNoFreeSlot:
      return "no free archive slot or entry stream";
    case kArchiveErrorShortRead:
      return "the archive's header or directory is cut short or damaged, the entry holds no text, or scrambling a "
             "file failed";
    case kArchiveErrorBadTag:
      return "the file is not a picture archive: its tag is not \"qvr File 1.00\"";
    case kArchiveErrorBadSeekOrigin:
      return "a seek origin other than 0, 1 or 2";
    case kArchiveErrorNoSuchEntry:
      return "no such entry, an entry number out of range, or an entry stream that is not open";
    case kArchiveErrorNotInitialised:
      return "the archive set is not initialised";
    case kArchiveErrorChecksum:
      return "the entry's checksum does not match its bytes";
    case kArchiveErrorSizeMismatch:
      return "the archive's length differs from the file size its header records";
    case kArchiveErrorAlreadyOpen:
      return "an archive of that name is already open";
    case kArchiveErrorCloseAfterWrite:
      return "closing the archive after writing it failed";
    case kArchiveErrorFolder:
      return "reading or changing a folder failed";
    case kArchiveErrorPastEnd:
      return "a read would pass the end of the entry, or a text reader stands at its end";
    // Any code without a case ends here, so the text is never empty.
    default:
      return "an unknown archive error";
  }
}

// Code 3018 gives "error 3018 (closing the archive after writing it failed)". The number stays in
// the text, so unknown codes can still be told apart.
std::string describeArchiveError(int32_t code) {
  return "error " + std::to_string(code) + " (" + std::string(archiveErrorMeaning(code)) + ")";
}

}  // namespace vostrel
