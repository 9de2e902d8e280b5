#pragma once

#include <string>
#include <vector>

namespace vostrel::layering {

// A source file: its path from the repository's root ("src/data/x.h") and its text.
struct SourceFile {
  std::string path;
  std::string text;
};

// The libraries under src/ from the bottom up: each may include its own
// headers and those of the libraries before it, never one after it.
const std::vector<std::string>& libraryOrder();

// One line per broken rule: a library under src/ that includes a header of a
// library above it, a folder under src/ that is not in the order, or a file
// outside src/platform that includes an SDL header.
std::vector<std::string> findIncludeViolations(const std::vector<SourceFile>& files);

// Every C++ source and header below the folders of `root` that hold code.
std::vector<SourceFile> readSourceTree(const std::string& root);

}  // namespace vostrel::layering
