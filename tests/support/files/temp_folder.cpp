/*
 * Gives a test its own folder on disk, with helpers that fill it and read files back as raw bytes.
 */
#include "support/files/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace vostrel::test {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vostrel-test-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs a writable buffer, and path_ can be
  // taken from it only afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot create a temporary folder");
  }
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::writeFile(std::string_view relative, std::string_view contents) const {
  const std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // The length comes from the view, so zero bytes inside the contents are written too.
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  return file;
}

std::filesystem::path TempFolder::makeFolder(std::string_view relative) const {
  const std::filesystem::path folder = path_ / relative;
  std::filesystem::create_directories(folder);
  return folder;
}

// Read through the stream's buffer in blocks: a character at a time takes
// seconds for the kit's archives in a sanitizer build.
std::string readWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream whole;
  // An empty or unopenable file inserts nothing, and the result is an empty string.
  whole << in.rdbuf();
  return std::move(whole).str();
}

}  // namespace vostrel::test
