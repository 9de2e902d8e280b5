#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vostrel::test {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes out of scope.
class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes `contents` to the file `relative` below the folder, creating the
  // folders on the way, and returns its full path.
  std::filesystem::path writeFile(std::string_view relative, std::string_view contents) const;

  // Creates the folder `relative` (and its parents) below the folder.
  std::filesystem::path makeFolder(std::string_view relative) const;

private:
  std::filesystem::path path_;
};

std::string readWholeFile(const std::filesystem::path& file);

}  // namespace vostrel::test
