#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/staged_writes.h"

namespace vostrel {

// A save of several data files is all or nothing. While a batch lives, every
// data file this layer writes on its thread is staged in it (a temporary
// beside the file, platform/files/staged_writes.h) instead of being written:
// no file changes until commit() puts them all in place, in the order they
// were written, and a batch that ends uncommitted removes its temporaries,
// leaving every file as it was. A link or a folder where a staged file goes
// is refused, as a failed write. A batch opened while another is open on the
// thread joins it: its files go in place with the outer batch's, at its
// commit, and its own commit only says that they were staged.
class DataFileBatch {
public:
  DataFileBatch();
  ~DataFileBatch();
  DataFileBatch(const DataFileBatch&) = delete;
  DataFileBatch& operator=(const DataFileBatch&) = delete;

  // The files staged so far, in the order they were written.
  const std::vector<platform::StagedFile>& files() const;

  // Puts every staged file in place, all or nothing, a kill included;
  // false, with lastDataFileWriteFailure() (scenario_file_io.h) naming the
  // file and giving the reason, when one could not be: every file is then as
  // it was.
  bool commit();

private:
  friend bool writeDataFile(std::string_view programPath, std::string fileName, std::span<const uint8_t> bytes);

  platform::StagedWrites staged_;
  DataFileBatch* outer_;  // the batch this one joined; none for the outermost
};

// Writes a data file's bytes whole at a program path, or stages them in the
// batch open on this thread. False, with lastDataFileWriteFailure() naming
// `fileName` (the file's name in its folder) and giving the reason, when they
// cannot be written.
bool writeDataFile(std::string_view programPath, std::string fileName, std::span<const uint8_t> bytes);

}  // namespace vostrel
