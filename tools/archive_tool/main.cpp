// vostrel-archive: makes, changes and reads ".qvr" picture archives.

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "archive_tool/archive_commands.h"

int main(int argc, char** argv) {
  // Past a file size limit (ulimit -f) a write then fails with EFBIG, which
  // is reported and its temporary file removed, instead of killing the tool.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return vostrel::archive_tool::runArchiveTool(arguments, std::cout, std::cerr);
}
