#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "archive_tool/archive_access.h"
#include "archive_tool/archive_commands.h"
#include "archive_tool/extract_folder.h"
#include "archive_tool/tool_messages.h"
#include "gfx/archives/archive_checksum.h"
#include "platform/files/host_path.h"
#include "platform/files/name_order.h"
#include "platform/system_error.h"
#include "platform/files/whole_file.h"

namespace vostrel::archive_tool {

namespace {

std::string caseFolded(std::string_view name) {
  std::string folded(name);
  std::transform(folded.begin(), folded.end(), folded.begin(), platform::foldAsciiCase);
  return folded;
}

// The entries an extract writes, by directory index, each once; none after
// reporting every unknown name. A name chooses the entry the game reads under
// it: the first of that name, without regard to case.
std::optional<std::vector<size_t>> chooseEntries(const ArchiveImage& image, const std::string& archive,
                                                 std::span<const std::string> names, std::ostream& errors) {
  std::vector<size_t> chosen;
  if (names.empty()) {
    chosen.resize(image.directory.size());
    for (size_t k = 0; k < chosen.size(); ++k) chosen[k] = k;
    return chosen;
  }
  // One pass over the directory, however many names are given.
  std::unordered_map<std::string, size_t> firstOfName;
  for (size_t k = 0; k < image.directory.size(); ++k) {
    firstOfName.try_emplace(caseFolded(image.directory[k].entryName), k);
  }
  std::vector<bool> taken(image.directory.size(), false);
  bool unknown = false;
  for (const std::string& name : names) {
    const auto found = firstOfName.find(caseFolded(name));
    if (found == firstOfName.end()) {
      reportFailure(errors, "cannot extract " + quoted(name) + " from " + quoted(archive), kArchiveErrorNoSuchEntry);
      unknown = true;
    } else if (!taken[found->second]) {
      taken[found->second] = true;
      chosen.push_back(found->second);
    }
  }
  if (unknown) return std::nullopt;
  return chosen;
}

// Names from the archive are hostile: only a plain file name may become a
// file, so none leads out of the folder. False after reporting each other one.
bool namesArePlain(const ArchiveImage& image, const std::string& archive, const std::vector<size_t>& chosen,
                   std::ostream& errors) {
  bool plain = true;
  for (const size_t k : chosen) {
    const std::string& name = image.directory[k].entryName;
    if (platform::isSingleComponentName(name)) continue;
    reportProblem(errors, "cannot extract entry " + std::to_string(k + 1) + " " + quoted(name) + " from " +
                              quoted(archive) + ": its name is not a plain file name");
    plain = false;
  }
  return plain;
}

// Two entries whose names differ at most in letter case would overwrite each
// other, on the host or when the game reads the folder without regard to
// case. False after reporting each such group.
bool namesAreDistinct(const ArchiveImage& image, const std::string& archive, const std::vector<size_t>& chosen,
                      std::ostream& errors) {
  std::map<std::string, std::vector<size_t>> byName;
  for (const size_t k : chosen) byName[caseFolded(image.directory[k].entryName)].push_back(k);
  bool distinct = true;
  for (const size_t k : chosen) {
    const std::vector<size_t>& group = byName[caseFolded(image.directory[k].entryName)];
    if (group.size() < 2 || group.front() != k) continue;
    std::string names;
    for (size_t i = 0; i < group.size(); ++i) {
      if (i > 0) names += i + 1 == group.size() ? " and " : ", ";
      names += quoted(image.directory[group[i]].entryName) + " (entry " + std::to_string(group[i] + 1) + ")";
    }
    reportProblem(errors, "cannot extract from " + quoted(archive) + ": the entries " + names +
                              " would be written to one file, as their names differ at most in letter case");
    distinct = false;
  }
  return distinct;
}

// An entry whose checksum flag is set is written only when its stored bytes
// match its checksum. False after reporting each one that does not.
bool checksumsMatch(const ArchiveImage& image, const std::string& archive, const std::vector<size_t>& chosen,
                    std::ostream& errors) {
  bool match = true;
  for (const size_t k : chosen) {
    const ArchiveEntry& entry = image.directory[k];
    if (!entry.checksumFlag || archiveChecksum(storedEntryBytes(image, k)) == entry.checksum) continue;
    reportFailure(errors, "cannot extract " + quoted(entry.entryName) + " from " + quoted(archive),
                  kArchiveErrorChecksum);
    match = false;
  }
  return match;
}

bool allowedToWrite(const ArchiveImage& image, const std::string& archive, const std::vector<size_t>& chosen,
                    std::ostream& errors) {
  const bool plain = namesArePlain(image, archive, chosen, errors);
  const bool distinct = namesAreDistinct(image, archive, chosen, errors);
  const bool checked = checksumsMatch(image, archive, chosen, errors);
  return plain && distinct && checked;
}

}  // namespace

int extractEntries(const std::string& archive, const std::string& folder, std::span<const std::string> entries,
                   std::ostream& errors) {
  const std::optional<ArchiveImage> image = readArchive(archive, errors);
  if (!image) return kFailure;
  // Every check runs, and reports all it finds, before anything is written.
  const std::optional<std::vector<size_t>> chosen = chooseEntries(*image, archive, entries, errors);
  // The folder is made only once every check has passed: a refused extract
  // leaves nothing behind.
  if (!chosen || !allowedToWrite(*image, archive, *chosen, errors) || !makeExtractFolder(folder, errors)) {
    reportProblem(errors, "nothing was extracted from " + quoted(archive));
    return kFailure;
  }
  for (size_t written = 0; written < chosen->size(); ++written) {
    const size_t k = (*chosen)[written];
    const std::string& name = image->directory[k].entryName;
    const std::string target = platform::joinHostPath(folder, name);
    platform::setLastSystemError(0);
    // Written whole through a new file beside the target: a link under the
    // name is replaced, never written through.
    if (!platform::writeWholeHostFile(target, plainEntryBytes(*image, k))) {
      reportFailure(errors, "cannot extract " + quoted(name) + " from " + quoted(archive) + " to " + quoted(target),
                    fileFailure(kArchiveErrorNotOpen));
      reportProblem(errors, std::to_string(written) + " of the " + std::to_string(chosen->size()) +
                                " chosen entries were written before it");
      return kFailure;
    }
  }
  return kSuccess;
}

}  // namespace vostrel::archive_tool
