#include <string>

#include "platform/files/executable_path.h"
#include "shell/start_up/start_up.h"

// The command line is one text, as the shell reads it: the arguments joined
// by single spaces.
int main(int argc, char** argv) {
  std::string commandLine;
  for (int index = 1; index < argc; ++index) {
    if (index > 1) commandLine += ' ';
    commandLine += argv[index];
  }
  return vostrel::winMain(commandLine, vostrel::platform::executablePath(), nullptr);
}
