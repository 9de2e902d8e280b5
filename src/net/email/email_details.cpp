/*
 * Keeps the list of e-mail games as one binary file, each record encoded and decoded field by
 * field at fixed offsets. A change reads the whole list into memory, edits it there and writes the
 * whole file again, and it goes ahead only when the read cannot have missed records. The order of
 * the list carries meaning: a save appends at the end, so the front holds the game left unplayed
 * longest, and making room relies on that. The calendar function is a file-wide variable,
 * consulted when a save stamps its date.
 */
#include "net/email/email_details.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <optional>
#include <strings.h>

#include "data/game_database.h"
#include "gfx/little_endian_fields.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/files/own_folder.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"

namespace vostrel {

namespace {

constexpr char kEmailDetailsTag[] = "QLMEmailDetailsFile";
// The tag's 19 letters and its NUL. The version starts right behind them at offset 20, and its
// four bytes complete the header's 24.
constexpr size_t kEmailDetailsTagBytes = 20;
constexpr float kEmailDetailsVersion = 1.0F;
constexpr const char* kEmailDetailsFolder = "SaveEmail";
constexpr const char* kEmailDetailsFile = "EmailDetails.dat";
// A larger file is refused before it is read into memory, so the writer
// keeps to it.
constexpr size_t kEmailDetailsMostBytes = kEmailDetailsHeaderBytes + kEmailDetailsMostRecords * kEmailGameRecordBytes;

constexpr size_t kEmailTextField = kEmailDetailsTextCharacters + 1;
constexpr size_t kEmailDateField = kEmailDetailsDateCharacters + 1;

// Field offsets of a record.
constexpr size_t kRecordSeat = 0;
// The side has a four-byte word but uses only its first byte; the other three are written as 0.
constexpr size_t kRecordSide = 4;
constexpr size_t kRecordTurn = 8;
constexpr size_t kRecordLastTurn = 12;
constexpr size_t kRecordOpponentName = 16;
constexpr size_t kRecordOpponentAddress = 272;
constexpr size_t kRecordScenarioName = 528;
constexpr size_t kRecordAlliedPoints = 784;
constexpr size_t kRecordAxisPoints = 788;
// The Axis points end at byte 791, so bytes 792, 793 and 795 belong to no field and are written as
// 0.
constexpr size_t kRecordSecure = 794;
constexpr size_t kRecordGameId = 796;
// The date field's 32 bytes from here end the record at 844, so a change to an offset or field
// size must keep that sum.
constexpr size_t kRecordDate = 812;

constexpr std::array<const char*, 12> kMonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

CalendarToday emailDetailsCalendar = nullptr;

// Leaves one byte of the 256-byte field for the NUL: a text of 300 characters keeps its first 255,
// a shorter one is unchanged.
std::string cutEmailDetailsText(const std::string& text) { return text.substr(0, kEmailDetailsTextCharacters); }

CalendarDay localCalendarDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return {};
  // tm_mon already counts from 0 as CalendarDay does, but tm_year counts from 1900: 124 becomes
  // 2024. If the conversion above fails, the default day, 1 January 1970, is returned.
  return {.day = local.tm_mday, .month = local.tm_mon, .year = local.tm_year + 1900};
}

bool writeEmailDetailsFile(const std::vector<EmailGameRecord>& records) {
  if (!platform::createOwnFolder(folders().programFolder, kEmailDetailsFolder)) return false;
  const std::string path = emailDetailsPath();
  if (path.empty()) return false;
  std::vector<uint8_t> file = encodeEmailDetailsHeader();
  // Two records make 24 + 2 * 844 = 1712 bytes.
  file.reserve(kEmailDetailsHeaderBytes + records.size() * kEmailGameRecordBytes);
  for (const EmailGameRecord& record : records) {
    const std::vector<uint8_t> bytes = encodeEmailGameRecord(record);
    file.insert(file.end(), bytes.begin(), bytes.end());
  }
  return platform::writeWholeFile(path, file);
}

// How far the file could be read.
enum class EmailDetailsRead { whole, missing, foreign, partial };

// Sorts the outcomes by what a caller may do next: after whole, missing or foreign a new file may
// be written, after partial it may not. Records decoded before a cut stay in the list even when
// the result is partial.
EmailDetailsRead readEmailDetailsFile(std::vector<EmailGameRecord>& records) {
  const std::string path = emailDetailsPath();
  if (path.empty()) return EmailDetailsRead::partial;
  const std::optional<std::vector<uint8_t>> file =
      platform::readWholeHostFile(platform::toHostPath(path), kEmailDetailsMostBytes, platform::Links::refuse);
  // Only ENOENT counts as having no file. Other failures, such as a file over the size limit, are
  // partial, so that a file which exists but could not be read is not replaced by a shorter list.
  if (!file) return platform::lastSystemError() == ENOENT ? EmailDetailsRead::missing : EmailDetailsRead::partial;
  bool foreign = false;
  if (decodeEmailDetailsFile(*file, records, foreign)) return EmailDetailsRead::whole;
  // A file shorter than the header lands here too, since it is not foreign, and is left in place.
  if (!foreign) return EmailDetailsRead::partial;
  // Some other file under this name: the next saved record starts a new one.
  deleteEmailDetailsFile();
  return EmailDetailsRead::foreign;
}

// The list as it may be written back: none when the file holds more than
// could be read, which a rewrite would lose.
std::optional<std::vector<EmailGameRecord>> emailDetailsToRewrite() {
  std::vector<EmailGameRecord> records;
  // A missing or foreign file passes with an empty list, which is how the first save starts a new
  // file.
  if (readEmailDetailsFile(records) == EmailDetailsRead::partial) return std::nullopt;
  return records;
}

auto findEmailGameRecord(std::vector<EmailGameRecord>& records, const std::array<uint8_t, kGameIdBytes>& gameId) {
  return std::find_if(records.begin(), records.end(),
                      [&](const EmailGameRecord& record) { return record.gameId == gameId; });
}

}  // namespace

EmailGameRecord emailGameRecordOf(const GameSettings& settings, const EmailGameStanding& standing) {
  EmailGameRecord record;
  record.seat = settings.currentSeat;
  record.alliedToMove = standing.sideToMove == kSideAllied ? 1 : 0;
  record.turn = standing.turn;
  record.lastTurn = standing.lastTurn;
  // The range check must come before the cast: a seat of -1 would turn into a huge index into the
  // seat texts.
  if (standing.opponentSeat >= 0 && standing.opponentSeat < kSeatCount) {
    const auto seat = static_cast<size_t>(standing.opponentSeat);
    record.opponentName = cutEmailDetailsText(settings.seatTexts1[seat]);
    record.opponentAddress = cutEmailDetailsText(settings.seatTexts2[seat]);
  }
  record.scenarioName = cutEmailDetailsText(standing.scenarioName);
  record.alliedPoints = standing.alliedPoints;
  record.axisPoints = standing.axisPoints;
  record.secure = settings.playModeWords[kPlayModeSecurity] != 0 ? 1 : 0;
  record.gameId = settings.gameId;
  return record;
}

std::vector<uint8_t> encodeEmailDetailsHeader() {
  std::vector<uint8_t> bytes(kEmailDetailsHeaderBytes, 0);
  std::copy_n(kEmailDetailsTag, sizeof(kEmailDetailsTag), bytes.begin());
  // Stores the bit pattern of the float, 0x3F800000 for 1.0, not the integer 1; the header check
  // reverses this with the same cast.
  storeU32(bytes, kEmailDetailsTagBytes, std::bit_cast<uint32_t>(kEmailDetailsVersion));
  return bytes;
}

std::vector<uint8_t> encodeEmailGameRecord(const EmailGameRecord& record) {
  // Starting from zeros gives the unused bytes a fixed value, so equal records encode to equal
  // bytes.
  std::vector<uint8_t> bytes(kEmailGameRecordBytes, 0);
  storeU32(bytes, kRecordSeat, static_cast<uint32_t>(record.seat));
  bytes[kRecordSide] = record.alliedToMove;
  storeU32(bytes, kRecordTurn, static_cast<uint32_t>(record.turn));
  storeU32(bytes, kRecordLastTurn, static_cast<uint32_t>(record.lastTurn));
  storeText(bytes, kRecordOpponentName, kEmailTextField, record.opponentName);
  storeText(bytes, kRecordOpponentAddress, kEmailTextField, record.opponentAddress);
  storeText(bytes, kRecordScenarioName, kEmailTextField, record.scenarioName);
  storeU32(bytes, kRecordAlliedPoints, static_cast<uint32_t>(record.alliedPoints));
  storeU32(bytes, kRecordAxisPoints, static_cast<uint32_t>(record.axisPoints));
  bytes[kRecordSecure] = record.secure;
  std::copy(record.gameId.begin(), record.gameId.end(), bytes.begin() + kRecordGameId);
  storeText(bytes, kRecordDate, kEmailDateField, record.lastPlayed);
  return bytes;
}

EmailGameRecord decodeEmailGameRecord(std::span<const uint8_t> bytes) {
  EmailGameRecord record;
  // A span of the wrong size yields a default record, not an error. The file decoder checks the
  // length first and passes exactly one record.
  if (bytes.size() != kEmailGameRecordBytes) return record;
  record.seat = loadI32(bytes, kRecordSeat);
  // Only the low byte of the side word counts.
  record.alliedToMove = bytes[kRecordSide];
  record.turn = loadI32(bytes, kRecordTurn);
  record.lastTurn = loadI32(bytes, kRecordLastTurn);
  record.opponentName = loadText(bytes, kRecordOpponentName, kEmailTextField - 1);
  record.opponentAddress = loadText(bytes, kRecordOpponentAddress, kEmailTextField - 1);
  record.scenarioName = loadText(bytes, kRecordScenarioName, kEmailTextField - 1);
  record.alliedPoints = loadI32(bytes, kRecordAlliedPoints);
  record.axisPoints = loadI32(bytes, kRecordAxisPoints);
  record.secure = bytes[kRecordSecure];
  std::copy_n(bytes.begin() + kRecordGameId, kGameIdBytes, record.gameId.begin());
  record.lastPlayed = loadText(bytes, kRecordDate, kEmailDateField - 1);
  return record;
}

EmailDetailsHeaderCheck checkEmailDetailsHeader(std::span<const uint8_t> bytes) {
  if (bytes.size() < kEmailDetailsHeaderBytes) return EmailDetailsHeaderCheck::shortHeader;
  // The tag is matched in any letter case, up to its NUL.
  const std::string tag = loadText(bytes, 0, kEmailDetailsTagBytes);
  const float version = std::bit_cast<float>(loadU32(bytes, kEmailDetailsTagBytes));
  // Either mismatch makes the file foreign, and reading a foreign file deletes it. A new version
  // number would therefore discard existing lists unless the old number is still accepted here.
  if (version != kEmailDetailsVersion || strcasecmp(tag.c_str(), kEmailDetailsTag) != 0) {
    return EmailDetailsHeaderCheck::foreign;
  }
  return EmailDetailsHeaderCheck::match;
}

bool decodeEmailDetailsFile(std::span<const uint8_t> file, std::vector<EmailGameRecord>& records, bool& foreign) {
  const EmailDetailsHeaderCheck header = checkEmailDetailsHeader(file);
  foreign = header == EmailDetailsHeaderCheck::foreign;
  if (header != EmailDetailsHeaderCheck::match) return false;
  std::span<const uint8_t> rest = file.subspan(kEmailDetailsHeaderBytes);
  while (!rest.empty()) {
    // A file of 24 + 844 + 100 bytes adds one record and then stops here, because the last 100
    // bytes are no full record.
    if (rest.size() < kEmailGameRecordBytes) return false;
    records.push_back(decodeEmailGameRecord(rest.first(kEmailGameRecordBytes)));
    rest = rest.subspan(kEmailGameRecordBytes);
  }
  return true;
}

std::string emailDetailsPath() {
  return platform::fileInOwnFolder(folders().programFolder, kEmailDetailsFolder, kEmailDetailsFile)
      .value_or(std::string());
}

bool isFinishedEmailGame(const EmailGameRecord& record) { return record.turn > record.lastTurn; }

void makeRoomForEmailGameRecord(std::vector<EmailGameRecord>& records) {
  while (records.size() >= kEmailDetailsMostRecords) {
    // The list runs from the longest unplayed game to the latest.
    const auto finished = std::find_if(records.begin(), records.end(), isFinishedEmailGame);
    // A list of 10000 loses one record and ends at 9999. The search runs from the front, so the
    // first finished game found is the one played longest ago; with none finished, the front
    // record goes.
    records.erase(finished != records.end() ? finished : records.begin());
  }
}

bool saveEmailGameRecord(EmailGameRecord record) {
  std::optional<std::vector<EmailGameRecord>> records = emailDetailsToRewrite();
  if (!records) return false;
  // The old record goes before room is made: saving a known game in a full list brings it to 9999,
  // and no other game has to give way.
  if (const auto same = findEmailGameRecord(*records, record.gameId); same != records->end()) records->erase(same);
  makeRoomForEmailGameRecord(*records);
  // Replaces any date the caller put in the record.
  record.lastPlayed = formatTodayDate();
  records->push_back(std::move(record));
  return writeEmailDetailsFile(*records);
}

bool loadEmailGameRecords(std::vector<EmailGameRecord>& records) {
  // A file with a header and no records counts as whole: the result is true and nothing is
  // appended.
  return readEmailDetailsFile(records) == EmailDetailsRead::whole;
}

bool removeEmailGameRecord(const std::array<uint8_t, kGameIdBytes>& gameId) {
  std::optional<std::vector<EmailGameRecord>> list = emailDetailsToRewrite();
  if (!list) return false;
  std::vector<EmailGameRecord>& records = *list;
  const auto found = findEmailGameRecord(records, gameId);
  if (found == records.end()) return false;
  records.erase(found);
  // The file is deleted instead of being left with a header alone; the next save finds it missing
  // and starts again.
  if (records.empty()) {
    deleteEmailDetailsFile();
    return true;
  }
  // The other games keep the dates they were last played on.
  return writeEmailDetailsFile(records);
}

void deleteEmailDetailsFile() {
  const std::string path = emailDetailsPath();
  // An empty path means the folder could not be used, so there is nothing to delete.
  if (!path.empty()) platform::deleteFile(path);
}

void setEmailDetailsCalendar(CalendarToday today) { emailDetailsCalendar = today; }

std::string formatTodayDate() {
  const CalendarDay today = emailDetailsCalendar != nullptr ? emailDetailsCalendar() : localCalendarDay();
  std::array<char, 48> text{};
  // Day 5, month 2, year 2024 gives "05-Mar-2024". A month out of range leaves its part empty, as
  // in "05--2024".
  std::snprintf(text.data(), text.size(), "%02d-%s-%04d", today.day, monthAbbreviation(today.month).c_str(),
                today.year);
  return text.data();
}

std::string monthAbbreviation(int month) {
  // A calendar that was set may return any month, so the number is checked before it becomes an
  // index.
  if (month < 0 || static_cast<size_t>(month) >= kMonthAbbreviations.size()) return {};
  return kMonthAbbreviations[static_cast<size_t>(month)];
}

}  // namespace vostrel
