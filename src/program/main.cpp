#include <string>

#include "ai/computer_opponent.h"
#include "editor/editor_installer.h"
#include "platform/files/executable_path.h"
#include "screens/front_end/front_end_installer.h"
#include "shell/start_up/start_up.h"

// The command line is one text, as the shell reads it: the arguments joined
// by single spaces.
int main(int argc, char** argv) {
  std::string commandLine;
  for (int index = 1; index < argc; ++index) {
    if (index > 1) commandLine += ' ';
    commandLine += argv[index];
  }
  // The shell reaches the front-end screens, the editor's pages and the
  // computer opponent only through what these install.
  vostrel::installFrontEndScreenOpeners();
  vostrel::installEditorScreenOpeners();
  vostrel::installComputerPlayer();
  return vostrel::winMain(commandLine, vostrel::platform::executablePath(), nullptr);
}
