#pragma once

#include <string>

namespace vostrel {

// Turns the battle being edited into a new scenario named `name`, cut to the
// scenario's location, and saves it into the battle folder's sub-folder
// `folderName`, which is made when missing, together with the computer
// opponent's plan files of the folder it was read from, unchanged. From then
// on the editor edits and saves the new scenario; the battle's own files are
// not touched.
//
// Refused, with the reason in the prompt and nothing changed, when the folder
// name is not a single folder name, names a folder that already holds a
// scenario, a link, or a folder holding a link, or when the folder cannot be
// made. A save that fails part-way shows the file and the reason and puts
// the data set, the scenario's description and the folders back as they
// were. True when created.
bool createNewScenario(const std::string& name, const std::string& folderName);

}  // namespace vostrel
