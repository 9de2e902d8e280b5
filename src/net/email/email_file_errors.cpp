#include <array>
#include <string_view>

#include "net/email/email_files.h"

namespace vostrel {

namespace {

struct EmailFileErrorTexts {
  std::string_view title;
  std::string_view cause;
};

// Codes 1-15 are the compressed file's failures, 16-23 the trailer check's,
// 24 a turn file that could not be compressed for sending.
constexpr std::array<EmailFileErrorTexts, 25> kEmailFileErrorTexts{{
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
}};

int16_t& currentEmailFileErrorCode() {
  static int16_t code = 0;
  return code;
}

}  // namespace

void setEmailFileErrorCode(int16_t code) { currentEmailFileErrorCode() = code; }

int16_t emailFileErrorCode() { return currentEmailFileErrorCode(); }

std::string getEmailFileErrorText(int16_t which) {
  const int16_t code = currentEmailFileErrorCode();
  const bool known = code >= 0 && static_cast<size_t>(code) < kEmailFileErrorTexts.size();
  const EmailFileErrorTexts& texts = kEmailFileErrorTexts[known ? static_cast<size_t>(code) : 0];
  return std::string(which == 0 ? texts.title : texts.cause);
}

}  // namespace vostrel
