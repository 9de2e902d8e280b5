#include "shell/options/logon_file.h"

#include <array>
#include <string>

#include "data/game_database.h"
#include "data/serializers/data_file_header.h"
#include "data/serializers/data_stream.h"
#include "net/md5.h"
#include "platform/files/file.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/files/whole_file.h"

namespace vostrel {

namespace {

constexpr size_t kLogonTextCount = 4;
// The version, the three words and four texts of the longest length.
constexpr size_t kLongestLogonFile = 2 + 3 * 2 + kLogonTextCount * (2 + kMaxStoredTextLength + 1);

std::string logonFilePath() { return platform::joinProgramPath(folders().programFolder, kLogonFileName); }

std::array<std::string*, kLogonTextCount> textsInFileOrder(LadderLogon& logon) {
  return {&logon.ladderUser, &logon.passwordDigest, &logon.furtherText1, &logon.furtherText2};
}

void serializeLogon(DataStream& stream, bool withWords, LadderLogon& logon) {
  if (withWords) {
    stream.value(logon.passwordLength);
    stream.value(logon.furtherWord1);
    stream.value(logon.furtherWord2);
  }
  // A length the layout cannot have means the file is corrupt: reading on
  // would take the following texts out of step.
  for (std::string* text : textsInFileOrder(logon)) serializeCheckedString(stream, *text);
}

}  // namespace

std::vector<uint8_t> encodeLogonFile(LadderLogon logon) {
  DataStream out = DataStream::writer();
  int16_t version = kLogonFileVersion;
  out.value(version);
  serializeLogon(out, true, logon);
  return out.written();
}

std::optional<DecodedLogonFile> decodeLogonFile(std::span<const uint8_t> bytes) {
  DataStream in = DataStream::reader(bytes);
  int16_t version = 0;
  in.value(version);
  DecodedLogonFile decoded{.logon = {}, .oldLayout = version <= kLastClearPasswordVersion};
  LadderLogon& logon = decoded.logon;
  serializeLogon(in, !decoded.oldLayout, logon);
  if (in.failed()) return std::nullopt;
  // A length word of 255 without a NUL among its characters gives one
  // character more than any file can store back.
  for (std::string* text : textsInFileOrder(logon)) {
    if (text->size() > kMaxStoredTextLength) text->resize(kMaxStoredTextLength);
  }
  if (decoded.oldLayout) {
    // The old layout's second text is the password itself.
    logon.passwordLength = static_cast<int16_t>(logon.passwordDigest.size());
    logon.passwordDigest = md5HexOfString(logon.passwordDigest);
  }
  return decoded;
}

void readLogonFile() {
  clearLadderLogon();
  platform::File file;
  if (!file.open(logonFilePath(), platform::FileMode::Read)) return;
  // What lies beyond the longest file the layout allows is never read.
  std::array<uint8_t, kLongestLogonFile> bytes{};
  const size_t length = file.read(bytes.data(), bytes.size());
  file.close();
  const std::optional<DecodedLogonFile> decoded = decodeLogonFile(std::span(bytes.data(), length));
  if (!decoded) return;
  ladderLogon() = decoded->logon;
  // Even a logon without a user name goes: the point is the clear password,
  // and the digest in a file others may read.
  if (decoded->oldLayout || !platform::isOwnerOnlyFile(logonFilePath())) {
    platform::writeOwnerOnlyFile(logonFilePath(), encodeLogonFile(ladderLogon()));
  }
}

void writeLogonFile() {
  const LadderLogon& logon = ladderLogon();
  if (logon.ladderUser.empty() || logon.passwordDigest.empty()) return;
  platform::writeOwnerOnlyFile(logonFilePath(), encodeLogonFile(logon));
}

}  // namespace vostrel
