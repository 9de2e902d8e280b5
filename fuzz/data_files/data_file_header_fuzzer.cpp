// The data-file header and the texts that follow it, read straight from memory.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/serializers/data_file_header.h"
#include "data/serializers/data_stream.h"
#include "harness/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vostrel;
  const auto input = fuzz::splitSelector(data, size);
  if (!input) return 0;
  // Only the lowest bit counts: 6 picks readString, 7 picks serializeCheckedString.
  const bool checked = (input->selector & 1) != 0;
  DataStream in = DataStream::reader(input->rest);
  readDataFileHeader(in);
  std::string text;
  // Ends at the first failed read or when the bytes are used up; a stream already failed by the
  // header yields no texts.
  while (!in.failed() && in.remaining() > 0) {
    if (checked) {
      serializeCheckedString(in, text);
    } else {
      readString(in, text);
    }
  }
  return 0;
}
