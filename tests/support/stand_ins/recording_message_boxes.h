#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/message_box.h"

namespace vostrel::test {

// Takes the program's message boxes for its lifetime and keeps what each
// would have shown; none waits for a click.
class RecordingMessageBoxes : public platform::MessageBoxes {
public:
  struct Box {
    std::string caption;
    std::string text;
    platform::MessageBoxIcon icon;
  };

  RecordingMessageBoxes() { platform::installMessageBoxes(this); }
  ~RecordingMessageBoxes() override { platform::installMessageBoxes(nullptr); }
  RecordingMessageBoxes(const RecordingMessageBoxes&) = delete;
  RecordingMessageBoxes& operator=(const RecordingMessageBoxes&) = delete;

  bool show(std::string_view caption, std::string_view text, platform::MessageBoxIcon icon) override {
    boxes.push_back({std::string(caption), std::string(text), icon});
    return true;
  }

  std::vector<Box> boxes;
};

}  // namespace vostrel::test
