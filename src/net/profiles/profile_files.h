#pragma once

#include <string_view>

namespace vostrel {

// Every profile is one file, its File Name with ".pro", in the folder
// "SaveEmail\Profiles" of the game folder.

// Empties the profile list, loads every ".pro" file of the folder into it
// and sorts it. Without a usable folder the list stays empty.
void listProfileFiles();
// Adds the profile read from the file (a program path) at the end of the
// list: a file that ends early adds the fields it holds, the rest as a new
// profile has them. False, adding nothing, when the file does not open.
bool loadProfileFile(std::string_view path);
// Writes every profile of the list, in order, each as a whole file. A
// profile whose File Name is not a plain file name is left out and the
// others written; a file that cannot be written stops the saving there.
// True when every profile was written.
bool saveProfileFiles();
// Takes the profile at `index` out of the list, deletes its file and lists
// the folder again, so profiles not yet saved are dropped. False, changing
// nothing, for an index outside the list.
bool deleteProfileFile(int index);

}  // namespace vostrel
