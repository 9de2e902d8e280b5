#include "data/serializers/data_file_header.h"

#include <algorithm>
#include <vector>

namespace vostrel {

namespace {

void writeHeaderFields(DataStream& out, int16_t version) {
  DataFileHeader header;
  header.version = version;
  out.values(header.tag);
  out.values(header.name);
  out.value(header.currentFormWord);
  out.value(header.secondWord);
  out.value(header.version);
}

// The `stored` characters that follow a length word, cut at the first NUL.
void readStoredCharacters(DataStream& in, int16_t stored, std::string& text) {
  std::vector<char> characters(static_cast<size_t>(stored), '\0');
  in.bytes(characters.data(), characters.size());
  if (in.failed()) return;
  const auto end = std::find(characters.begin(), characters.end(), '\0');
  text.assign(characters.begin(), end);
}

bool storableLength(int16_t stored) { return stored >= 0 && stored <= static_cast<int16_t>(kMaxStoredTextLength + 1); }

}  // namespace

void writeDataFileHeader(DataStream& out, int16_t version) {
  writeHeaderFields(out, version);
}

void writeTableFileHeader(DataStream& out, int16_t version, int16_t count) {
  writeHeaderFields(out, version);
  out.value(count);
}

DataFileHeader readDataFileHeaderWords(DataStream& in) {
  DataFileHeader header;
  const size_t start = in.position();
  in.values(header.tag);
  in.values(header.name);
  in.value(header.currentFormWord);
  in.value(header.secondWord);
  if (!in.failed() && header.currentFormWord != 1) {
    // The old form has a pad byte after the name, which moves both words and
    // the version one byte on.
    in.seek(start + header.tag.size() + header.name.size() + 1);
    in.value(header.currentFormWord);
    in.value(header.secondWord);
  }
  return header;
}

DataFileHeader readDataFileHeader(DataStream& in) {
  DataFileHeader header = readDataFileHeaderWords(in);
  in.value(header.version);
  return header;
}

void writeString(DataStream& out, const std::string& text) {
  // A longer text could not be read back (and would shift everything after
  // it), so it is cut to what the format holds.
  const auto length = static_cast<int16_t>(std::min(text.size(), kMaxStoredTextLength));
  if (length == 0) {
    int16_t zero = 0;
    out.value(zero);
    return;
  }
  int16_t stored = static_cast<int16_t>(length + 1);
  out.value(stored);
  std::vector<char> characters(text.begin(), text.begin() + length);
  characters.push_back('\0');
  out.bytes(characters.data(), characters.size());
}

void readString(DataStream& in, std::string& text) {
  int16_t stored = 0;
  in.value(stored);
  if (in.failed()) return;
  if (stored < 1 || !storableLength(stored)) {
    text.clear();
    return;
  }
  readStoredCharacters(in, stored, text);
}

void serializeString(DataStream& stream, std::string& text) {
  if (stream.isReading()) {
    readString(stream, text);
  } else {
    writeString(stream, text);
  }
}

void serializeCheckedString(DataStream& stream, std::string& text) {
  if (!stream.isReading()) {
    writeString(stream, text);
    return;
  }
  int16_t stored = 0;
  stream.value(stored);
  if (stream.failed()) return;
  if (!storableLength(stored)) {
    stream.markFailed();
    return;
  }
  if (stored == 0) {
    text.clear();
    return;
  }
  readStoredCharacters(stream, stored, text);
}

}  // namespace vostrel
