#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/records/game_settings.h"

namespace vostrel {

// The e-mail games this installation takes part in, one record each, kept in
// "SaveEmail\EmailDetails.dat" under the program folder: a 24-byte header
// (the tag with its NUL and the float version 1.0) and 844-byte records, the
// most recently played last. The file is written whole every time, so a
// failed write leaves the list as it was.

inline constexpr size_t kEmailDetailsHeaderBytes = 24;
inline constexpr size_t kEmailGameRecordBytes = 844;
// The most games the file lists: a new game's record makes room by taking out
// the finished game played longest ago, else the game played longest ago.
inline constexpr size_t kEmailDetailsMostRecords = 10000;
// The texts' fields hold 256 bytes with their NUL, the date's 32.
inline constexpr size_t kEmailDetailsTextCharacters = 255;
inline constexpr size_t kEmailDetailsDateCharacters = 31;

struct EmailGameRecord {
  int32_t seat = 0;          // the seat playing on this machine
  uint8_t alliedToMove = 0;  // 1 when the Allied side was to move
  int32_t turn = 0;
  int32_t lastTurn = 0;
  std::string opponentName;
  std::string opponentAddress;
  std::string scenarioName;
  int32_t alliedPoints = 0;
  int32_t axisPoints = 0;
  uint8_t secure = 0;                          // 1 for a secure game
  std::array<uint8_t, kGameIdBytes> gameId{};  // the key of the record
  std::string lastPlayed;                      // "dd-Mon-yyyy"

  bool operator==(const EmailGameRecord&) const = default;
};

// What a record says of the game on the board besides the settings.
struct EmailGameStanding {
  int16_t sideToMove = 0;
  int16_t turn = 0;
  int16_t lastTurn = 0;
  // The seat the turn goes to next (nextEmailRecipientIndex of the seat
  // playing here): the opponent the record names.
  int16_t opponentSeat = 0;
  std::string scenarioName;
  int32_t alliedPoints = 0;
  int32_t axisPoints = 0;
};

// The record of the game the settings describe; texts are cut to their
// fields, a seat out of range names no opponent. The date is left empty: the
// save stamps it.
EmailGameRecord emailGameRecordOf(const GameSettings& settings, const EmailGameStanding& standing);

// --- The file's bytes ---
std::vector<uint8_t> encodeEmailDetailsHeader();
std::vector<uint8_t> encodeEmailGameRecord(const EmailGameRecord& record);
// Exactly kEmailGameRecordBytes bytes; texts end at their first NUL or at
// their field's last character.
EmailGameRecord decodeEmailGameRecord(std::span<const uint8_t> bytes);

enum class EmailDetailsHeaderCheck { match, shortHeader, foreign };
EmailDetailsHeaderCheck checkEmailDetailsHeader(std::span<const uint8_t> bytes);

// Reads the records of a whole file into `records` (appended). False for a
// short or foreign header, or a cut last record: the records before it are
// kept. `foreign` tells that the header belongs to no details file.
bool decodeEmailDetailsFile(std::span<const uint8_t> file, std::vector<EmailGameRecord>& records, bool& foreign);

// --- The file ---
// "SaveEmail\EmailDetails.dat" of the program folder; empty when a folder on
// the way is a symbolic link.
std::string emailDetailsPath();
// A game is finished once its turn is past its last turn.
bool isFinishedEmailGame(const EmailGameRecord& record);
// Takes records out, as a new one needs, until one more fits the most the
// file lists.
void makeRoomForEmailGameRecord(std::vector<EmailGameRecord>& records);
// Replaces the record with the same game id, or adds it, at the end of the
// file, dated today, keeping to the most records the file lists. False when
// the file could not be written (the old one then stays), also when it holds
// more than could be read: a rewrite would lose that.
bool saveEmailGameRecord(EmailGameRecord record);
// Appends the file's records to `records`. False when there is no file, its
// header is short or foreign (a foreign one deletes the file), or the last
// record is cut (the earlier ones are appended).
bool loadEmailGameRecords(std::vector<EmailGameRecord>& records);
// Takes the game's record out, the others unchanged; the file goes with the
// last record. False when no record has that id, or the file could not be
// read whole or written.
bool removeEmailGameRecord(const std::array<uint8_t, kGameIdBytes>& gameId);
void deleteEmailDetailsFile();

// --- The date a record is stamped with ---
struct CalendarDay {
  int day = 1;    // 1 to 31
  int month = 0;  // 0 to 11
  int year = 1970;
};
using CalendarToday = CalendarDay (*)();
// Puts a fixed calendar in place of the local date (tests); null restores it.
void setEmailDetailsCalendar(CalendarToday today);
// "dd-Mon-yyyy" of the local date.
std::string formatTodayDate();
// "Jan" to "Dec" for 0 to 11, "" for other numbers.
std::string monthAbbreviation(int month);

}  // namespace vostrel
