#pragma once

#include <span>
#include <string>

namespace vostrel {

// A record's name edited in a text field shorter than what a file may hold:
// the field shows the name cut to its length, and a name the designer did
// not touch is kept whole.

// Fills the field's buffer (its length plus the terminator) with the name.
void loadNameField(std::span<char> field, const std::string& name);
// Takes the field's text as the name unless it still reads as loaded.
void storeNameField(std::span<const char> field, std::string& name);

}  // namespace vostrel
