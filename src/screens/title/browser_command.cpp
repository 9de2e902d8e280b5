#include "screens/title/browser_command.h"

#include <algorithm>
#include <optional>

#include "platform/registry/registry.h"

namespace vostrel {

namespace {

constexpr std::string_view kBrowserPathMarks = "\"\\ ";
constexpr std::string_view kBrowserPathEnds = "\" ";
// What the path's buffer holds without its terminating NUL.
constexpr size_t kLongestBrowserPath = 260;

bool isBrowserQuoteOrBlank(char c) { return c == '"' || c == ' '; }

// Where the path starts: at the earlier of its first plain character and
// the first quote, backslash or blank.
size_t browserPathStart(std::string_view command) {
  const size_t firstPlain = std::min(command.find_first_not_of(kBrowserPathMarks), command.size());
  const size_t firstMark = std::min(command.find_first_of(kBrowserPathMarks), command.size());
  return std::min(firstPlain, firstMark);
}

// Where the path ends: at the first blank or quote after its last backslash,
// or after its own first character when it has no backslash.
size_t browserPathEnd(std::string_view command, size_t start) {
  const size_t lastBackslash = command.rfind('\\');
  size_t from = lastBackslash != std::string_view::npos && lastBackslash >= start ? lastBackslash : start;
  if (from == start && from < command.size() && isBrowserQuoteOrBlank(command[from])) ++from;
  return std::min(command.find_first_of(kBrowserPathEnds, from), command.size());
}

}  // namespace

std::string browserPathFromCommand(std::string_view command) {
  size_t start = browserPathStart(command);
  if (start >= command.size()) return {};
  size_t end = browserPathEnd(command, start);
  while (command[start] == '"' && end < command.size() && command[end] == ' ') ++end;
  if (isBrowserQuoteOrBlank(command[start])) ++start;
  if (end <= start) return {};
  const std::string path(command.substr(start, std::min(end - start, kLongestBrowserPath)));
  if (path.find_first_not_of(' ') == std::string::npos) return {};
  return path.find(' ') != std::string::npos ? "\"" + path + "\"" : path;
}

std::string findBrowserCommand() {
  const std::optional<std::string> command = platform::readRegistryText(kBrowserCommandKey, "");
  return command ? browserPathFromCommand(*command) : std::string();
}

}  // namespace vostrel
