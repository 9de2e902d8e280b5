#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vostrel {
class PictureArchiveSet;
}

namespace vostrel::fuzz {

// The fuzz process's own folder under $TMPDIR (or /tmp): made on first use and
// removed with everything in it when the process ends normally, so that
// parallel fuzz jobs never share a file.
const std::filesystem::path& scratchFolder();
// The scratch folder as the program's paths name it.
std::string scratchFolderPath();

// The scratch folder's file `name` as a program path.
std::string scratchFilePath(std::string_view name);
// The process's archive set, initialised, with the scratch folder as its game
// folder. The current folder stays as it was, so that relative corpus paths
// keep working; the writers' temporary files lie beside the archive they
// write, in the scratch folder.
PictureArchiveSet& scratchArchiveSet();
// The bytes of the scratch folder's file `name`; none when it cannot be read.
std::optional<std::vector<uint8_t>> readScratchFile(std::string_view name);

// Removes every file of the scratch folder, so that no file of an earlier
// input is read with the next one.
void clearScratchFolder();
// "<baseName>.<extension>", as the data-file readers look for it.
std::string dataFileName(std::string_view baseName, std::string_view extension);
// The characters of a text as bytes.
std::span<const uint8_t> asBytes(std::string_view text);
// Writes `bytes` as the file `name` of the scratch folder, replacing it.
void writeScratchFile(std::string_view name, std::span<const uint8_t> bytes);

// An input whose first byte chooses among a target's variants.
struct SelectedInput {
  uint8_t selector = 0;
  std::span<const uint8_t> rest;
};

// None for an empty input.
std::optional<SelectedInput> splitSelector(const uint8_t* data, size_t size);

// Puts back the global data set of the kit's small scenario, with the scratch
// folder as its scenario and battle folder; every scenario file read starts
// from it. The scenario is built once per process.
void restoreSmallScenario();

}  // namespace vostrel::fuzz
