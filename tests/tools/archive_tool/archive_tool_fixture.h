#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "archive_tool/archive_commands.h"
#include "gfx/archives/archive_image.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {

// What a command returned and printed.
struct ToolRun {
  int status = -1;
  std::string out;
  std::string errors;
};

// Entries stored plainly, as the writers add files of those names.
ArchiveImage plainImage(std::initializer_list<std::pair<std::string_view, std::string_view>> entries);
std::vector<uint8_t> bytesOf(std::string_view text);
// An entry record of that entry name and second name, the rest zero.
ArchiveEntry namedEntry(std::string_view name);

// The commands run on paths in a private temporary folder.
class ArchiveToolTest : public ::testing::Test {
protected:
  // The host path of `relative` inside the folder; a backslash in it is part of a name.
  std::string path(std::string_view relative) const;
  std::string writeFile(std::string_view relative, std::string_view bytes) const;
  std::string writeArchive(std::string_view relative, const ArchiveImage& image) const;
  std::string fileBytes(std::string_view relative) const;
  // The names in a folder of the temporary folder, sorted.
  std::vector<std::string> namesIn(std::string_view relative) const;

  ToolRun create(const std::string& archive) const;
  ToolRun add(const std::string& archive, const std::vector<std::string>& files,
              const archive_tool::EntrySettings& settings = {}) const;
  ToolRun replace(const std::string& archive, const std::vector<std::string>& files,
                  const archive_tool::EntrySettings& settings = {}) const;
  ToolRun remove(const std::string& archive, const std::vector<std::string>& entries) const;
  ToolRun list(const std::string& archive) const;
  ToolRun extract(const std::string& archive, const std::string& folder,
                  const std::vector<std::string>& entries = {}) const;
  ToolRun commandLine(const std::vector<std::string>& arguments) const;

  TempFolder folder_;
};

}  // namespace vostrel::test
