#pragma once

#include <array>
#include <string>

namespace vostrel {

// The page's text entries take 20 characters.
inline constexpr int kScenarioPageTextLength = 20;

// A text entry over a stored text: the entry edits a buffer holding the
// text's first characters; the stored text takes the buffer's words only
// once the designer changed them, so a longer stored text is kept whole
// until its field is edited.
struct BoundTextField {
  std::string* target = nullptr;
  std::array<char, kScenarioPageTextLength + 1> buffer{};
  std::string shown;  // what the buffer held when last loaded or stored
};

// Points the field at the text and fills the buffer from it.
void bindBoundTextField(BoundTextField& field, std::string& target);
// The buffer filled again from the stored text.
void reloadBoundTextField(BoundTextField& field);
// The buffer's words into the stored text when they changed.
void storeBoundTextField(BoundTextField& field);

}  // namespace vostrel
