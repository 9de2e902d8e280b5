/*
 * Checks the list of e-mail games kept in SaveEmail/EmailDetails.dat below the program folder. The
 * tests save, load and remove records through the real functions, or put bytes on disk themselves
 * when they need a damaged, foreign or very long file. The fixture points the program folder at a
 * temporary folder and fixes the calendar, so that the date stamped on a saved record is known.
 * Folder and calendar are global state and are put back after each fixture test. The last tests
 * build a record from game settings and format dates without any file.
 */
#include "net/email/email_details.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "support/files/file_size_limit.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {
namespace email_details_test {
namespace {

// Months count from 0, so month 0 prints as Jan and month 2 in the next function as Mar.
CalendarDay ninthOfJanuary() { return {.day = 9, .month = 0, .year = 2025}; }
CalendarDay secondOfMarch() { return {.day = 2, .month = 2, .year = 2026}; }

// The first byte tells games apart. The last one is fixed and not zero, so the layout test can see
// that the id is stored to its sixteenth byte.
std::array<uint8_t, kGameIdBytes> gameIdOf(uint8_t first) {
  std::array<uint8_t, kGameIdBytes> id{};
  id[0] = first;
  id[15] = 0xA5;
  return id;
}

// lastPlayed stays unset, because saving stamps the date; a test that compares whole records must
// fill it in. Turn 4 of 12 makes the game an unfinished one, which matters when a full list has to
// drop a game.
EmailGameRecord recordOf(uint8_t id, const std::string& opponent) {
  EmailGameRecord record;
  record.seat = 1;
  record.alliedToMove = 1;
  record.turn = 4;
  record.lastTurn = 12;
  record.opponentName = opponent;
  record.opponentAddress = opponent + "@example.org";
  record.scenarioName = "Marlingen";
  record.alliedPoints = 300;
  record.axisPoints = 120;
  record.secure = 1;
  record.gameId = gameIdOf(id);
  return record;
}

class EmailDetailsTest : public ::testing::Test {
protected:
  // The old folder has to be read before it is replaced, or TearDown would have nothing to put
  // back.
  void SetUp() override {
    savedFolder_ = folders().programFolder;
    folders().programFolder = temp_.path().string();
    setEmailDetailsCalendar(ninthOfJanuary);
  }
  void TearDown() override {
    setEmailDetailsCalendar(nullptr);
    folders().programFolder = savedFolder_;
  }

  std::filesystem::path detailsFile() const { return temp_.path() / "SaveEmail" / "EmailDetails.dat"; }
  std::string fileBytes() const { return readWholeFile(detailsFile()); }

  // The result is checked with EXPECT rather than ASSERT, so the records are handed back even when
  // the load is meant to fail. The cut-file test needs this to look at what was read before the
  // damage.
  std::vector<EmailGameRecord> loaded(bool expectedResult = true) {
    std::vector<EmailGameRecord> records;
    EXPECT_EQ(loadEmailGameRecords(records), expectedResult);
    return records;
  }

  // Names come in file order, so comparing them checks the order of the list as well as what is in
  // it.
  std::vector<std::string> opponents() {
    std::vector<std::string> names;
    for (const EmailGameRecord& record : loaded()) names.push_back(record.opponentName);
    return names;
  }

  TempFolder temp_;
  std::string savedFolder_;
};

// The header is a 20-byte tag, 19 characters and their terminator, followed by a 4-byte float
// version. Saving two records lets the checks run on the second, so a wrong record length would
// shift everything they read.
TEST_F(EmailDetailsTest, TheFileIsA24ByteHeaderAndRecordsOf844Bytes) {
  ASSERT_TRUE(saveEmailGameRecord(recordOf(1, "Brandt")));
  ASSERT_TRUE(saveEmailGameRecord(recordOf(2, "Keller")));
  const std::string bytes = fileBytes();
  ASSERT_EQ(bytes.size(), 24u + 2u * 844u);
  EXPECT_EQ(std::memcmp(bytes.data(), "QLMEmailDetailsFile\0", 20), 0);
  float version = 0;
  std::memcpy(&version, bytes.data() + 20, 4);
  EXPECT_EQ(version, 1.0F);

  // The second record's fields at their offsets.
  const char* second = bytes.data() + 24 + 844;
  // The numbers are copied out with memcpy because the byte buffer promises no alignment for an
  // int32_t.
  int32_t word = 0;
  std::memcpy(&word, second + 8, 4);
  EXPECT_EQ(word, 4);
  std::memcpy(&word, second + 12, 4);
  EXPECT_EQ(word, 12);
  // Each of the three texts has 256 bytes: 16 + 256 = 272, 272 + 256 = 528, and 528 + 256 = 784,
  // where the points begin.
  EXPECT_STREQ(second + 16, "Keller");
  EXPECT_STREQ(second + 272, "Keller@example.org");
  EXPECT_STREQ(second + 528, "Marlingen");
  std::memcpy(&word, second + 784, 4);
  EXPECT_EQ(word, 300);
  std::memcpy(&word, second + 788, 4);
  EXPECT_EQ(word, 120);
  EXPECT_EQ(second[794], 1);
  EXPECT_EQ(second[796], 2);
  // The id starts at 796, so its byte 15 is at 811. The cast is needed because 0xA5 in a signed
  // char would compare as a negative number.
  EXPECT_EQ(static_cast<uint8_t>(second[811]), 0xA5);
  EXPECT_STREQ(second + 812, "09-Jan-2025");
}

// A game is known by its id: saving it again drops the old record and appends the new one. The
// list goes from Brandt, Keller to Keller, Brandt, and the Brandt record carries turn 5.
TEST_F(EmailDetailsTest, RegisteringAGameAgainKeepsOneRecordMovedToTheEndAndDatedToday) {
  ASSERT_TRUE(saveEmailGameRecord(recordOf(1, "Brandt")));
  setEmailDetailsCalendar(secondOfMarch);
  ASSERT_TRUE(saveEmailGameRecord(recordOf(2, "Keller")));
  // The calendar steps back to January, so the record saved last has the earlier date. It still
  // goes to the end, and Keller's date in March shows that a save dates only its own record.
  setEmailDetailsCalendar(ninthOfJanuary);
  EmailGameRecord again = recordOf(1, "Brandt");
  again.turn = 5;
  ASSERT_TRUE(saveEmailGameRecord(again));

  const std::vector<EmailGameRecord> records = loaded();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].opponentName, "Keller");
  EXPECT_EQ(records[0].lastPlayed, "02-Mar-2026");
  EXPECT_EQ(records[1].gameId, gameIdOf(1));
  EXPECT_EQ(records[1].turn, 5);
  EXPECT_EQ(records[1].lastPlayed, "09-Jan-2025");
}

TEST_F(EmailDetailsTest, RemovingOneGameKeepsTheOthersAndTheirDates) {
  ASSERT_TRUE(saveEmailGameRecord(recordOf(1, "Brandt")));
  ASSERT_TRUE(saveEmailGameRecord(recordOf(2, "Keller")));
  ASSERT_TRUE(saveEmailGameRecord(recordOf(3, "Lorenz")));
  // The day changes between saving and removing. If a removal stamped the records it keeps, they
  // would read 02-Mar-2026 instead of their January date.
  setEmailDetailsCalendar(secondOfMarch);

  EXPECT_TRUE(removeEmailGameRecord(gameIdOf(2)));
  const std::vector<EmailGameRecord> records = loaded();
  ASSERT_EQ(records.size(), 2u);
  // Comparing the whole record shows that every compared field survives being read and written
  // again by the removal. The date is added by hand because recordOf leaves it unset.
  EXPECT_EQ(records[0], [] {
    EmailGameRecord expected = recordOf(1, "Brandt");
    expected.lastPlayed = "09-Jan-2025";
    return expected;
  }());
  EXPECT_EQ(records[1].opponentName, "Lorenz");
  EXPECT_EQ(records[1].lastPlayed, "09-Jan-2025");

  // An id that is no longer listed gives false and leaves the other records in place.
  EXPECT_FALSE(removeEmailGameRecord(gameIdOf(2)));
  EXPECT_EQ(opponents(), (std::vector<std::string>{"Brandt", "Lorenz"}));
}

// The last removal deletes the file instead of leaving a bare header. The difference shows in the
// load: a missing file gives false, while a header without records loads as an empty list.
TEST_F(EmailDetailsTest, RemovingTheOnlyGameDeletesTheFile) {
  ASSERT_TRUE(saveEmailGameRecord(recordOf(1, "Brandt")));
  EXPECT_TRUE(removeEmailGameRecord(gameIdOf(1)));
  EXPECT_FALSE(std::filesystem::exists(detailsFile()));
  EXPECT_TRUE(loaded(false).empty());
  EXPECT_FALSE(removeEmailGameRecord(gameIdOf(1)));
}

// A file whose header is not the details file's is deleted, so that the
// next record starts a new file; a short one is only refused.
TEST_F(EmailDetailsTest, AForeignHeaderDeletesTheFileAndAShortOneIsLeftAlone) {
  struct Case {
    const char* name;
    std::string header;
    bool deleted;
  };
  // The zero fill ends the tag, since memcpy brings no terminator along. The tag must fit in the
  // first 20 bytes, or the version written at offset 20 would overwrite its tail.
  const auto headerWith = [](const char* tag, float version) {
    std::string header(24, '\0');
    std::memcpy(header.data(), tag, std::strlen(tag));
    std::memcpy(header.data() + 20, &version, 4);
    return header;
  };
  const Case cases[] = {
      {"another tag", headerWith("QLMSaveGameFile", 1.0F), true},
      {"another version", headerWith("QLMEmailDetailsFile", 1.5F), true},
      {"a short header", headerWith("QLMEmailDetailsFile", 1.0F).substr(0, 23), false},
  };
  // The file is written anew for each case, because the case before may have deleted it.
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    temp_.writeFile("SaveEmail/EmailDetails.dat", item.header);
    EXPECT_TRUE(loaded(false).empty());
    EXPECT_EQ(std::filesystem::exists(detailsFile()), !item.deleted);
  }

  // The tag in any letter case is the details file's.
  temp_.writeFile("SaveEmail/EmailDetails.dat", headerWith("qlmemaildetailsFILE", 1.0F));
  // A good header with no records after it is a whole list of length zero, so this load succeeds.
  EXPECT_TRUE(loaded().empty());
  EXPECT_TRUE(std::filesystem::exists(detailsFile()));
}

TEST_F(EmailDetailsTest, ACutRecordFailsTheLoadWithTheRecordsBeforeItKept) {
  ASSERT_TRUE(saveEmailGameRecord(recordOf(1, "Brandt")));
  ASSERT_TRUE(saveEmailGameRecord(recordOf(2, "Keller")));
  // The header and the first record stay whole, and the second record lacks just its last byte.
  std::filesystem::resize_file(detailsFile(), 24 + 844 + 843);

  const std::vector<EmailGameRecord> records = loaded(false);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].opponentName, "Brandt");

  // A list that could not be read whole is never written over: neither a
  // save nor a removal would keep what it could not read.
  const std::string before = fileBytes();
  EXPECT_FALSE(saveEmailGameRecord(recordOf(3, "Lorenz")));
  EXPECT_FALSE(removeEmailGameRecord(gameIdOf(1)));
  EXPECT_EQ(fileBytes(), before);
}

// A file past the most records the reader takes is kept as it is.
TEST_F(EmailDetailsTest, AFileLongerThanTheReaderTakesIsNeverWrittenOver) {
  // The length is given explicitly because the header holds zero bytes, at which a plain C string
  // would stop. The encoded header lives until the end of this statement, long enough to be
  // copied.
  std::string bytes(reinterpret_cast<const char*>(encodeEmailDetailsHeader().data()), 24);
  const std::vector<uint8_t> record = encodeEmailGameRecord(recordOf(1, "Brandt"));
  // All 10,001 records share one id: the limit counts records, not different games.
  for (int index = 0; index < 10001; ++index) bytes.append(record.begin(), record.end());
  temp_.writeFile("SaveEmail/EmailDetails.dat", bytes);
  // Unlike a cut file, which still yields its whole records, a file over the limit yields none.
  EXPECT_TRUE(loaded(false).empty());
  EXPECT_FALSE(saveEmailGameRecord(recordOf(2, "Keller")));
  EXPECT_EQ(std::filesystem::file_size(detailsFile()), 24u + 10001u * 844u);
}

// At 10,000 games a new one takes the place of the finished game played
// longest ago; with none finished, of the game played longest ago. The file
// always reads back whole.
TEST_F(EmailDetailsTest, AFullListMakesRoomByTheOldestFinishedGame) {
  std::string bytes(reinterpret_cast<const char*>(encodeEmailDetailsHeader().data()), 24);
  for (int index = 0; index < 10000; ++index) {
    EmailGameRecord record = recordOf(static_cast<uint8_t>(index), "Player " + std::to_string(index));
    // The first id byte repeats after 256 games, so the second one takes the high part: game 300
    // is 0x012C and gets 0x2C and 0x01. With equal ids a save could replace a record instead of
    // having to make room.
    record.gameId[1] = static_cast<uint8_t>(index >> 8);
    // Games 3 and 7 are over: past their last turn.
    if (index == 3 || index == 7) record.turn = 13;
    const std::vector<uint8_t> encoded = encodeEmailGameRecord(record);
    bytes.append(encoded.begin(), encoded.end());
  }
  temp_.writeFile("SaveEmail/EmailDetails.dat", bytes);

  // Byte 2 is zero in the ids of the 10,000 stored games. Setting it here keeps Newcomer 0 from
  // having the id of Player 0 and simply replacing that record.
  const auto newGame = [](uint8_t id) {
    EmailGameRecord record = recordOf(id, "Newcomer " + std::to_string(id));
    record.gameId[2] = 0xEE;
    return record;
  };
  // Each entry lists who must be gone after that many saves. Player 3 and then Player 7 go as
  // finished games, the one nearer the front first. After that no finished game is left, so Player
  // 0 at the head of the list goes.
  const std::vector<std::string> gone[] = {{"Player 3"}, {"Player 3", "Player 7"},
                                          {"Player 3", "Player 7", "Player 0"}};
  for (uint8_t added = 0; added < 3; ++added) {
    SCOPED_TRACE(added);
    ASSERT_TRUE(saveEmailGameRecord(newGame(added)));
    const std::vector<EmailGameRecord> records = loaded();
    ASSERT_EQ(records.size(), 10000u);
    EXPECT_EQ(records.back().opponentName, "Newcomer " + std::to_string(added));
    for (const std::string& name : gone[added]) {
      EXPECT_TRUE(std::none_of(records.begin(), records.end(),
                               [&](const EmailGameRecord& record) { return record.opponentName == name; }))
          << name;
    }
  }
  EXPECT_EQ(std::filesystem::file_size(detailsFile()), 24u + 10000u * 844u);
}

TEST_F(EmailDetailsTest, AFailedWriteKeepsTheOldFile) {
  for (const uint8_t id : {1, 2, 3}) ASSERT_TRUE(saveEmailGameRecord(recordOf(id, "Brandt")));
  const std::string before = fileBytes();
  {
    // Room for a header and one record only.
    const FileSizeLimit limit(24 + 844);
    EXPECT_FALSE(saveEmailGameRecord(recordOf(4, "Keller")));
    EXPECT_FALSE(removeEmailGameRecord(gameIdOf(2)));
  }
  EXPECT_EQ(fileBytes(), before);
  // The empty braces are the end iterator, so the vector collects all entries of the folder. Just
  // the details file may be there.
  const std::vector<std::filesystem::path> left{std::filesystem::directory_iterator(temp_.path() / "SaveEmail"), {}};
  EXPECT_EQ(left.size(), 1u) << "no half-written file stays behind";
}

// Having no file counts as a failed load, and deleting a file that is not there must do no harm.
TEST_F(EmailDetailsTest, NoFileNoRecords) {
  EXPECT_TRUE(loaded(false).empty());
  deleteEmailDetailsFile();
  EXPECT_FALSE(std::filesystem::exists(detailsFile()));
}

TEST_F(EmailDetailsTest, HostileTextsEndAtTheirFieldsLastCharacter) {
  std::vector<uint8_t> bytes = encodeEmailGameRecord(recordOf(1, "Brandt"));
  // Both text fields are filled to the brim with no terminator. The decoder gives the last byte to
  // the terminator, so 256 bytes yield 255 characters and 32 yield 31, and the name does not run
  // on into the address behind it.
  std::fill(bytes.begin() + 16, bytes.begin() + 272, uint8_t{'n'});
  std::fill(bytes.begin() + 812, bytes.end(), uint8_t{'d'});
  bytes[5] = 0x7F;  // only the side word's low byte counts
  const EmailGameRecord record = decodeEmailGameRecord(bytes);
  EXPECT_EQ(record.opponentName, std::string(255, 'n'));
  EXPECT_EQ(record.opponentAddress, "Brandt@example.org");
  EXPECT_EQ(record.lastPlayed, std::string(31, 'd'));
  EXPECT_EQ(record.alliedToMove, 1);
}

TEST(EmailDetailsRecordTest, TheRecordOfAGameNamesTheNextSeatAndCutsLongTexts) {
  GameSettings settings;
  settings.currentSeat = 2;
  // The name is taken from the opponent's seat, 3, and not from the current seat, 2. Its 300
  // characters are cut to 255, which leaves room for the terminator in the record's 256-byte
  // field.
  settings.seatTexts1[3] = std::string(300, 'k');
  settings.seatTexts2[3] = "keller@example.org";
  settings.playModeWords[kPlayModeSecurity] = 1;
  settings.gameId = gameIdOf(7);
  const EmailGameStanding standing{.sideToMove = kSideAllied,
                                   .turn = 6,
                                   .lastTurn = 20,
                                   .opponentSeat = 3,
                                   .scenarioName = "Hagen",
                                   .alliedPoints = 45,
                                   .axisPoints = 60};
  const EmailGameRecord record = emailGameRecordOf(settings, standing);
  EXPECT_EQ(record.seat, 2);
  EXPECT_EQ(record.alliedToMove, 1);
  EXPECT_EQ(record.turn, 6);
  EXPECT_EQ(record.lastTurn, 20);
  EXPECT_EQ(record.opponentName, std::string(255, 'k'));
  EXPECT_EQ(record.opponentAddress, "keller@example.org");
  EXPECT_EQ(record.scenarioName, "Hagen");
  EXPECT_EQ(record.alliedPoints, 45);
  EXPECT_EQ(record.axisPoints, 60);
  EXPECT_EQ(record.secure, 1);
  EXPECT_EQ(record.gameId, gameIdOf(7));

  EmailGameStanding axisToMove = standing;
  axisToMove.sideToMove = kSideAxis;
  // Seats run from 0 to 7, so 8 names no seat and the opponent's name must come out empty.
  axisToMove.opponentSeat = 8;
  const EmailGameRecord other = emailGameRecordOf(GameSettings{}, axisToMove);
  EXPECT_EQ(other.alliedToMove, 0);
  EXPECT_EQ(other.secure, 0);
  EXPECT_TRUE(other.opponentName.empty());
}

TEST(EmailDetailsDateTest, TodayIsDayMonthAbbreviationAndYear) {
  setEmailDetailsCalendar(ninthOfJanuary);
  EXPECT_EQ(formatTodayDate(), "09-Jan-2025");
  setEmailDetailsCalendar(nullptr);
  // Without a fixed calendar the day is not known to the test. The length is: two digits, a dash,
  // three letters, a dash and four digits make 11.
  EXPECT_EQ(formatTodayDate().size(), 11u);

  // Numbers on either side of 0 to 11 give an empty text rather than reading outside the month
  // names.
  const std::pair<int, const char*> months[] = {{0, "Jan"}, {4, "May"}, {8, "Sep"}, {11, "Dec"}, {12, ""}, {-1, ""}};
  for (const auto& [month, text] : months) EXPECT_EQ(monthAbbreviation(month), text) << month;
}

}  // namespace
}  // namespace email_details_test
}  // namespace vostrel::test
