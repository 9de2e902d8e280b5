#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vostrel::platform {

// Write, Update and Append change a file in place, so a failure leaves it
// half-written: a file the program writes whole goes through whole_file.h.
enum class FileMode {
  Read,    // an existing file, for reading
  Write,   // created, or emptied when it exists, for writing
  Update,  // an existing file, for reading and writing
  Append,  // created when missing; every write goes to the end
};

enum class SeekOrigin { Begin, Current, End };

// An open regular file, closed when the object goes. Only regular files open:
// a folder, a device or a pipe under a program path fails like a missing file.
class File {
public:
  File() = default;
  // Takes over an open descriptor of a regular file (-1 gives a closed File).
  explicit File(int descriptor) : descriptor_(descriptor) {}
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // Opens a program path (see toHostPath); closes what was open before.
  bool open(std::string_view programPath, FileMode mode);
  void close();
  bool isOpen() const { return descriptor_ >= 0; }

  // Both return the bytes moved: fewer than `count` at the end of the file
  // or on a failure, 0 when the file is not open.
  size_t read(void* buffer, size_t count);
  size_t write(const void* data, size_t count);

  // A position before the start of the file fails and leaves the position.
  bool seek(int64_t offset, SeekOrigin origin);
  // -1 when the file is not open.
  int64_t tell() const;
  int64_t size() const;

private:
  int descriptor_ = -1;
};

}  // namespace vostrel::platform
