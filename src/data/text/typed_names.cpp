/*
 * Decides character by character which names may be typed and which received names are accepted.
 */
#include "data/text/typed_names.h"

#include <algorithm>

namespace vostrel {

namespace {

constexpr std::string_view kTypedPunctuation = "_- ()/\\.+@',!?";

bool isAsciiLetterOrDigit(char character) {
  // Plain ranges give the same answer in every locale, and accented letters stay out.
  return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
         (character >= '0' && character <= '9');
}

}  // namespace

bool isTypedTextCharacter(char character) {
  return isAsciiLetterOrDigit(character) ||
         (character != '\0' && kTypedPunctuation.find(character) != std::string_view::npos);
}

bool isAcceptableReceivedName(std::string_view name, size_t fieldCharacters) {
  if (name.size() > fieldCharacters || name.starts_with('.')) return false;
  // all_of is true for an empty range, which lets the empty name pass.
  return std::all_of(name.begin(), name.end(), [](char character) {
    return character != '/' && character != '\\' && isTypedTextCharacter(character);
  });
}

}  // namespace vostrel
