#pragma once

#include <cstddef>
#include <string_view>

namespace vostrel {

// Whether a player may type `character` into a text field: a letter, a digit
// or one of _ - blank ( ) / \ . + @ ' , ! ?
bool isTypedTextCharacter(char character);

// Whether a name that came with a received file may become part of a file's
// name here, as a name typed on this machine could: typed characters other
// than the folder separators "/" and "\", no leading full stop (a hidden file,
// or a climb out of its folder), and at most `fieldCharacters` characters.
// The empty name passes: a field nobody filled in names nothing.
bool isAcceptableReceivedName(std::string_view name, size_t fieldCharacters);

}  // namespace vostrel
