/*
 * Remembers the latest e-mail file failure as a code with an optional cause, and turns it into a
 * title or cause text on request. Both setters replace the code and the cause together, so a cause
 * does not outlive the failure it was given for. The state is one value shared by the whole
 * program: each new failure replaces the one before.
 */
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "net/email/email_files.h"

namespace vostrel {

namespace {

// The views point at string literals, which last as long as the program, so the table owns no
// text.
struct EmailFileErrorTexts {
  std::string_view title;
  std::string_view cause;
};

// Codes 1-15 are the compressed file's failures, 16-23 the trailer check's,
// 24 a turn file that could not be compressed for sending, 25 a secure
// checkpoint not kept (its cause is told with it).
constexpr std::array<EmailFileErrorTexts, 26> kEmailFileErrorTexts{{
    {"", "Unknown Error"},
    {"Compression Error [1]", "Could not open source file"},
    {"Compression Error [2]", "Could not get size of source file"},
    {"Compression Error [3]", "Could not create file mapping for file"},
    {"Compression Error [4]", "Could not map view of file"},
    {"Compression Error [5]", "Could not allocate enough memory for data buffer"},
    {"Compression Error [6]", "Not enough memory to perform compression"},
    {"Compression Error [7]", "Buffer not large enough"},
    {"Compression Error [8]", "Compressed file corrupted"},
    {"Compression Error [9]", "Could not unmap a view of the source file"},
    {"Compression Error [10]", "Could not create output file - it may already exist"},
    {"Compression Error [11]", "Could not write compressed data to output file"},
    {"Compression Error [12]", "Could not write QLM compressed file header Pt I"},
    {"Compression Error [13]", "Could not write QLM compressed file header Pt II"},
    {"Compression Error [14]", "Bad Header Pt I"},
    {"Compression Error [15]", "Bad Header Pt II"},
    {"Play By Email File Failure [16]", "Could not open file"},
    {"Play By Email File Failure [17]", "Tournament file not correct size"},
    {"Play By Email File Failure [18]", "Could not read Tournament file"},
    {"Play By Email File Failure [19]", "File not correct size"},
    {"Play By Email File Failure [20]", "Could not read file"},
    {"Play By Email File Failure [21]", "Bad Header File"},
    {"Play By Email File Failure [22]", "Could not read file"},
    {"Play By Email File Failure [23]", "Security failed"},
    {"Play By Email Creation Failure [24]", "Compression of PBEM file failed"},
    {"Play By Email Checkpoint Failure [10]", "The checkpoint was not kept"},
}};

struct CurrentEmailFileError {
  int16_t code = 0;
  std::string cause;  // empty: the table's
};

// Created on the first call and returned by reference, so the setters and readers work on the same
// value.
CurrentEmailFileError& currentEmailFileError() {
  static CurrentEmailFileError current;
  return current;
}

}  // namespace

// Clears the stored cause as well, which brings back the table's text for the code.
void setEmailFileErrorCode(int16_t code) { currentEmailFileError() = {code, {}}; }

// An empty cause has the same effect as setting the code alone.
void setEmailFileError(int16_t code, std::string cause) { currentEmailFileError() = {code, std::move(cause)}; }

// Gives the code as it was set, even when the table has no row for it.
int16_t emailFileErrorCode() { return currentEmailFileError().code; }

std::string getEmailFileErrorText(int16_t which) {
  const CurrentEmailFileError& current = currentEmailFileError();
  // The table's rows are indexed by positive codes 0 to 25. A code of 26, or a negated one such as
  // -5, falls back to row 0: an empty title and "Unknown Error".
  const bool known = current.code >= 0 && static_cast<size_t>(current.code) < kEmailFileErrorTexts.size();
  const EmailFileErrorTexts& texts = kEmailFileErrorTexts[known ? static_cast<size_t>(current.code) : 0];
  if (which == 0) return std::string(texts.title);
  // A stored cause takes precedence over the table's, even for a code the table does not know.
  return current.cause.empty() ? std::string(texts.cause) : current.cause;
}

}  // namespace vostrel
