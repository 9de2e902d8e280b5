/*
 * Bounds the size of a compressed e-mail file and sorts output failures by the system's last
 * error.
 */
#include "net/email/email_file_io.h"

#include <zlib.h>

#include <cerrno>

#include "net/email/email_files.h"
#include "platform/system_error.h"

namespace vostrel {

size_t largestCompressedEmailFile() {
  return compressBound(static_cast<uLong>(kLargestExpandedEmailFile)) + kCompressedHeaderBytes;
}

int16_t emailOutputFailureCode() {
  // Call this before anything else can replace the last system error.
  switch (platform::lastSystemError()) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
    case EIO: return 11;
    default: return 10;
  }
}

}  // namespace vostrel
