#pragma once

#include <string>
#include <vector>

#include "ui/interface/interface_records.h"

namespace vostrel {

// What a definition file is written from: the records as the reader hands
// them back (their resolved references are not written) and the text lists'
// strings, each at most 79 characters.
struct InterfaceDefinitionSource {
  std::vector<QviElement> elements;
  std::vector<QviPanel> panels;
  std::vector<QviStyle> styles;
  std::vector<std::vector<std::string>> textLists;
};

// The bytes of the ".qvi" file; a panel writes its first controlCount controls.
std::string encodeInterfaceDefinition(const InterfaceDefinitionSource& source);

}  // namespace vostrel
