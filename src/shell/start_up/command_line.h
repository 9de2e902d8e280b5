#pragma once

#include <string>
#include <string_view>

namespace vostrel {

// The command line, when not empty, names a received e-mail game file
// (".vsl"), possibly in double quotes. Both backslashes and slashes separate
// its folders, so a host path works as well as a Windows-style one.

std::string lowerCased(std::string_view text);

// The command line up to its last separator (the whole line without one),
// without a leading double quote.
std::string emailFolderOf(std::string_view commandLine);

// The file's bare name: the command line before its first ".vsl", after its
// last separator. A trailing quote goes with the extension.
std::string emailNameOf(std::string_view commandLine);

// The installation's folder from the executable's host path: a program under
// "debug" or "release" of a build folder runs on that build folder's "game";
// one directly in its folder runs there. A path that ends in none of these is
// kept whole.
std::string programFolderOfExecutable(std::string_view executablePath);

// Where the game's files are before start-up has changed folders: the
// executable's folder when the program was started on an e-mail file, else
// the current folder (empty when that cannot be read).
std::string startingGameFolder(std::string_view commandLine, std::string_view executablePath);

}  // namespace vostrel
