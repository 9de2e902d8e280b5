// The interface definition file (".qvi").
#include <cstddef>
#include <cstdint>
#include <span>

#include "ui/interface/interface_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vostrel;
  // Fresh tables for each input; the reader takes the bytes straight from memory, without a
  // scratch file.
  InterfaceTables tables;
  InterfaceReadFailure failure;
  readInterfaceDefinition(std::span(data, size), tables, failure);
  return 0;
}
