/*
 * Helpers for testing the archive tool: they build archive images in memory, write them below the
 * fixture's temporary folder, and run the tool's commands in-process. Each run goes through one
 * template that catches the status and the two text streams in a ToolRun. The command methods use
 * the archive path exactly as given, so tests pass on what path, writeFile or writeArchive
 * returned.
 */
#include "archive_tool_fixture.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace vostrel::test {

using namespace archive_tool;

ArchiveImage plainImage(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
  ArchiveImage image;
  // EXPECT_TRUE rather than ASSERT_TRUE, because the latter needs a function returning void. A
  // refused entry fails the test, but the loop goes on.
  for (const auto& [name, bytes] : entries) EXPECT_TRUE(appendPlainEntry(image, name, bytesOf(bytes)));
  return image;
}

// The braces select the iterator-range constructor, since pointers or iterators cannot become
// uint8_t elements. Zero bytes inside the text are kept, as the view carries its own length.
std::vector<uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

ArchiveEntry namedEntry(std::string_view name) {
  ArchiveEntry entry;
  entry.entryName = name;
  entry.secondName = name;
  return entry;
}

std::string ArchiveToolTest::path(std::string_view relative) const { return (folder_.path() / relative).string(); }

std::string ArchiveToolTest::writeFile(std::string_view relative, std::string_view bytes) const {
  return folder_.writeFile(relative, bytes).string();
}

std::string ArchiveToolTest::writeArchive(std::string_view relative, const ArchiveImage& image) const {
  const std::vector<uint8_t> bytes = archiveFileBytes(imageHeader(image), image);
  // The cast views the bytes as characters without copying them, so the vector has to stay alive
  // until writeFile returns.
  return writeFile(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string ArchiveToolTest::fileBytes(std::string_view relative) const { return readWholeFile(path(relative)); }

std::vector<std::string> ArchiveToolTest::namesIn(std::string_view relative) const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path(relative))) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives entries in no specified order, so sorting is what makes the result
  // comparable with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

// The streams are read only after the command has returned. An exception from the command passes
// straight to the test, and no ToolRun is produced.
template <typename Command>
ToolRun runCommand(Command command) {
  std::ostringstream out;
  std::ostringstream errors;
  ToolRun run;
  run.status = command(out, errors);
  run.out = out.str();
  run.errors = errors.str();
  return run;
}

}  // namespace

ToolRun ArchiveToolTest::create(const std::string& archive) const {
  // The output stream is left unnamed because createArchive takes only the error stream, so out is
  // empty in the result.
  return runCommand([&](std::ostream&, std::ostream& errors) { return createArchive(archive, errors); });
}

ToolRun ArchiveToolTest::add(const std::string& archive, const std::vector<std::string>& files,
                             const EntrySettings& settings) const {
  return runCommand([&](std::ostream&, std::ostream& errors) {
    return addFiles(archive, files, settings, FileAddition::AddOrReplace, errors);
  });
}

ToolRun ArchiveToolTest::replace(const std::string& archive, const std::vector<std::string>& files,
                                 const EntrySettings& settings) const {
  return runCommand([&](std::ostream&, std::ostream& errors) {
    return addFiles(archive, files, settings, FileAddition::ReplaceOnly, errors);
  });
}

ToolRun ArchiveToolTest::remove(const std::string& archive, const std::vector<std::string>& entries) const {
  return runCommand([&](std::ostream&, std::ostream& errors) { return deleteEntries(archive, entries, errors); });
}

ToolRun ArchiveToolTest::list(const std::string& archive) const {
  return runCommand([&](std::ostream& out, std::ostream& errors) { return listEntries(archive, out, errors); });
}

ToolRun ArchiveToolTest::extract(const std::string& archive, const std::string& folder,
                                 const std::vector<std::string>& entries) const {
  return runCommand(
      [&](std::ostream&, std::ostream& errors) { return extractEntries(archive, folder, entries, errors); });
}

ToolRun ArchiveToolTest::commandLine(const std::vector<std::string>& arguments) const {
  return runCommand([&](std::ostream& out, std::ostream& errors) { return runArchiveTool(arguments, out, errors); });
}

}  // namespace vostrel::test
