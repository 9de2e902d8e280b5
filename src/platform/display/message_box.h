#pragma once

#include <string_view>

namespace vostrel::platform {

enum class MessageBoxIcon { information, warning, error };

// Where message boxes go. The desktop's boxes serve unless another is
// installed; tests install a recorder, so that they can read what a person
// would have been shown without a box waiting for a click.
class MessageBoxes {
public:
  virtual ~MessageBoxes() = default;
  // True once the box was shown and closed.
  virtual bool show(std::string_view caption, std::string_view text, MessageBoxIcon icon) = 0;
};

// Null puts the desktop's boxes back.
void installMessageBoxes(MessageBoxes* boxes);

// A modal message box with an OK button; false when no display can show one
// (the caller has already written the text where it can be read).
bool showMessageBox(std::string_view caption, std::string_view text, MessageBoxIcon icon);

}  // namespace vostrel::platform
