/*
 * Reads the arguments in one pass, then checks what can only be judged once all are seen. Any
 * fault gives an empty result, so a caller never gets a half-filled line.
 */
#include "play_demo/demo_command_line.h"

#include "data/records/record_constants.h"

namespace vostrel::play_demo {

namespace {

constexpr const char* kComputerOption = "--computer";
constexpr const char* kEmailOption = "--email";
constexpr const char* kSecureEmailOption = "--secure-email";

std::optional<uint8_t> sideNamed(const std::string& name) {
  if (name == "axis") return kSideAxis;
  if (name == "allied") return kSideAllied;
  if (name == "both") return kBothSidesComputer;
  return std::nullopt;
}

}  // namespace

std::optional<DemoCommandLine> parseDemoCommandLine(const std::vector<std::string>& arguments) {
  DemoCommandLine line;
  bool folderGiven = false;
  bool sideGiven = false;
  for (size_t index = 0; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    if (argument == kComputerOption) {
      if (sideGiven || index + 1 == arguments.size()) return std::nullopt;
      // Steps over the side's name, so that the loop does not take it for the folder: with
      // "--computer axis demo", index goes from 0 to 1 here and the loop goes on at "demo".
      const std::optional<uint8_t> side = sideNamed(arguments[++index]);
      if (!side) return std::nullopt;
      line.computerSides = *side;
      sideGiven = true;
    } else if (argument == kEmailOption || argument == kSecureEmailOption) {
      // Both e-mail options set this flag, so a repeat or a mix of the two is refused.
      if (line.email) return std::nullopt;
      line.email = true;
      line.secure = argument == kSecureEmailOption;
    } else {
      // Any other option, "--help" among them, is not a folder to write.
      if (folderGiven || argument.empty() || argument.starts_with('-')) return std::nullopt;
      line.gameFolder = argument;
      folderGiven = true;
    }
  }
  // Checked last because the options may come in any order.
  if (!folderGiven || (line.email && sideGiven)) return std::nullopt;
  return line;
}

}  // namespace vostrel::play_demo
