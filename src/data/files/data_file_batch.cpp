/*
 * Routes data file writes either straight to disk or into the batch open on the current thread.
 * The outermost batch registers itself in a thread-local pointer and owns the staged files; a
 * nested one only points to it, so its commit does nothing but return true.
 */
#include "data/files/data_file_batch.h"

#include <utility>

#include "data/files/scenario_file_io.h"
#include "platform/files/whole_file.h"

namespace vostrel {

namespace {

thread_local DataFileBatch* batchOpenOnThisThread = nullptr;

}  // namespace

DataFileBatch::DataFileBatch() : outer_(batchOpenOnThisThread) {
  if (outer_ == nullptr) batchOpenOnThisThread = this;
}

DataFileBatch::~DataFileBatch() {
  // A joined batch must leave the pointer and the files alone, as the outer batch is still open.
  if (outer_ != nullptr) return;
  platform::discardStagedWrites(staged_);
  batchOpenOnThisThread = nullptr;
}

const std::vector<platform::StagedFile>& DataFileBatch::files() const {
  return outer_ != nullptr ? outer_->staged_.files : staged_.files;
}

bool DataFileBatch::commit() {
  if (outer_ != nullptr) return true;
  if (platform::commitStagedWrites(staged_)) return true;
  // Takes the name before the discard below touches staged_.
  noteDataFileSystemFailure(platform::stagedFileName(staged_.files.front()));
  platform::discardStagedWrites(staged_);
  return false;
}

bool writeDataFile(std::string_view programPath, std::string fileName, std::span<const uint8_t> bytes) {
  const bool written = batchOpenOnThisThread != nullptr
                           ? platform::stageFile(batchOpenOnThisThread->staged_, programPath, bytes)
                           : platform::writeWholeFile(programPath, bytes);
  return written || noteDataFileSystemFailure(std::move(fileName));
}

}  // namespace vostrel
