/*
 * Turns a set's members into journal bytes and back. Encoding cuts backup and temporary paths down
 * to bare names; decoding checks head and end, splits the zero-ended fields, takes them in threes
 * and rebuilds the paths beside each target. One bad field rejects the whole journal, so a caller
 * never gets part of a set.
 */
#include "platform/files/sets/set_journal.h"

#include <algorithm>
#include <string_view>

#include "platform/files/host_path.h"
#include "platform/files/sets/own_names.h"

namespace vostrel::platform {

namespace {

constexpr std::string_view kJournalHead = "vostrel file set 1\n";
constexpr std::string_view kJournalEnd = "end\n";

std::string nameIn(const std::string& path) {
  return path.empty() ? path : path.substr(path.find_last_of('/') + 1);
}

void appendField(std::vector<uint8_t>& bytes, std::string_view field) {
  bytes.insert(bytes.end(), field.begin(), field.end());
  bytes.push_back(0);
}

// Walks the parts between slashes: "/a/b" passes, "/a//b" fails on its empty part and "/a/../b" on
// its "..".
bool isAbsoluteFilePath(std::string_view path) {
  if (path.size() < 2 || path.front() != '/' || path.back() == '/') return false;
  for (size_t start = 1; start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

// An empty name passes, as it stands for no file; a slash is refused, since besideTarget would
// then lead into another folder.
bool isHiddenName(std::string_view name) {
  return name.empty() || (name.starts_with(kOwnNamePrefix) && name.size() > kOwnNamePrefix.size() &&
                          name.find('/') == std::string_view::npos);
}

std::string besideTarget(const std::string& target, std::string_view name) {
  return name.empty() ? std::string() : folderOfHostPath(target) + "/" + std::string(name);
}

}  // namespace

std::vector<uint8_t> encodeSetJournal(const std::vector<FileSetMember>& members) {
  std::vector<uint8_t> bytes(kJournalHead.begin(), kJournalHead.end());
  for (const FileSetMember& member : members) {
    appendField(bytes, member.targetPath);
    appendField(bytes, nameIn(member.backupPath));
    appendField(bytes, nameIn(member.temporaryPath));
  }
  bytes.insert(bytes.end(), kJournalEnd.begin(), kJournalEnd.end());
  return bytes;
}

std::optional<std::vector<FileSetMember>> decodeSetJournal(std::span<const uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // A journal cut short may hold a head and an end that overlap.
  if (text.size() < kJournalHead.size() + kJournalEnd.size()) return std::nullopt;
  if (!text.starts_with(kJournalHead) || !text.ends_with(kJournalEnd)) return std::nullopt;
  // A set without members is 19 + 4 = 23 bytes: the rest is empty and the result is an empty list,
  // not a failure.
  std::string_view rest = text.substr(kJournalHead.size(), text.size() - kJournalHead.size() - kJournalEnd.size());
  std::vector<std::string_view> fields;
  while (!rest.empty()) {
    const size_t end = rest.find('\0');
    if (end == std::string_view::npos) return std::nullopt;
    fields.push_back(rest.substr(0, end));
    // An empty name is a lone zero byte: end is 0, an empty field is kept and one byte dropped, so
    // the fields still fall in threes.
    rest.remove_prefix(end + 1);
  }
  if (fields.size() % 3 != 0) return std::nullopt;
  std::vector<FileSetMember> members;
  for (size_t at = 0; at < fields.size(); at += 3) {
    const std::string target(fields[at]);
    if (!isAbsoluteFilePath(target) || !isHiddenName(fields[at + 1]) || !isHiddenName(fields[at + 2])) {
      return std::nullopt;
    }
    // The journal holds the backup before the temporary, the struct the other way round.
    members.push_back({.targetPath = target,
                       .temporaryPath = besideTarget(target, fields[at + 2]),
                       .backupPath = besideTarget(target, fields[at + 1])});
  }
  return members;
}

}  // namespace vostrel::platform
