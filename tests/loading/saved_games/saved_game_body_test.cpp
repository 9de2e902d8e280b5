/*
 * Checks the byte layout of saved-game bodies and what reading them does to the global game data.
 * Most tests write a body from the demo battle, change the live data, read the body back and
 * compare; the fixture's readBody runs the header first and then the state, because both share one
 * stream. The country, weather and older lesson layouts are checked directly through their
 * serializers, at fixed offsets. Damaged bodies are made by patching or cutting a valid one, so
 * their offsets depend on the layout the other tests pin down.
 */
#include "loading/saved_games/saved_game_body.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "data/records/forces/country_record.h"
#include "loading/saved_games/country_save_state.h"
#include "loading/saved_games/saved_game_body_fixture.h"
#include "rules/dice.h"
#include "support/files/temp_folder.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

// Stores the value low byte first, so -4 becomes FC FF FF FF. The cast to unsigned makes the
// shifts work on the plain bit pattern. The caller must ensure that offset + 3 lies inside the
// vector.
void putInt32(std::vector<uint8_t>& bytes, size_t offset, int32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// The 16-bit counterpart of putInt32: -1 becomes FF FF, and offset + 1 must lie inside the vector.
void putInt16(std::vector<uint8_t>& bytes, size_t offset, int16_t value) {
  bytes[offset] = static_cast<uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<uint8_t>((static_cast<uint16_t>(value) >> 8) & 0xFF);
}

TEST_F(SavedGameBodyTest, AnEmailBodyAddsTheSettingsAndALoneZeroForAMissingScript) {
  addHistoryEvents();
  folders().scenarioFolder = folders().programFolder + "\\Scenarios\\Demo";
  gameSettings().currentSeat = 2;

  const std::vector<uint8_t> player = writeBody(kSaveKindPlayer);
  const std::vector<uint8_t> email = writeBody(kSaveKindEmail);
  // Headers are measured on their own so that their difference is the settings part alone: 216 +
  // 16 + 1 + 16 + 160 + 70 + 7 = 486 bytes. An empty text costs two bytes and "Demo" costs seven.
  const size_t playerHeader = writeHeader(kSaveKindPlayer).size();
  const size_t emailHeader = writeHeader(kSaveKindEmail).size();

  // Eight 27-byte seats, the game id, the current seat, 8 play-mode words,
  // 80 turn words, 36 texts of which one holds "Demo".
  EXPECT_EQ(emailHeader - playerHeader, 8u * 27 + 16 + 1 + 16 + 160 + 35 * 2 + (2 + 5));
  // Writing the e-mail header also changes the live settings: it fills in the entry of the current
  // seat, here seat 2.
  EXPECT_EQ(gameSettings().seatScenarioFolder[2], "Demo");
  EXPECT_EQ(gameSettings().seats[2].seatSide, 2);

  // The state of the e-mail body is the player body's with four zero bytes
  // before the history.
  std::vector<uint8_t> expected(player.begin() + static_cast<std::ptrdiff_t>(playerHeader), player.end());
  // The history is the last part of a body, 30 + 9 * 2 = 48 bytes with the two events, so counting
  // back from the end finds the place of the script length.
  expected.insert(expected.end() - static_cast<std::ptrdiff_t>(historyBytes()), 4, uint8_t{0});
  const std::vector<uint8_t> emailState(email.begin() + static_cast<std::ptrdiff_t>(emailHeader), email.end());
  EXPECT_EQ(emailState, expected);
}

TEST_F(SavedGameBodyTest, TheSeatRecordsItsScenarioBelowTheScenariosInEitherForm) {
  const std::string program = folders().programFolder;
  const struct {
    std::string scenarioFolder;
    std::string recorded;
  } cases[] = {
      {program + "\\Scenarios\\Brenndorf\\Bridgehead", "Brenndorf\\Bridgehead"},
      // As the start menu takes it from the host.
      {program + "/Scenarios/Brenndorf", "Brenndorf"},
      {program + "/Scenarios/Brenndorf/Bridgehead", "Brenndorf\\Bridgehead"},
      // No other player's game folder holds it: nothing is written.
      {"/elsewhere/Scenarios/Brenndorf", ""},
  };
  // The seat's text is not reset between cases. The last case expects an empty text after
  // "Brenndorf\Bridgehead" was recorded, so the write must clear an old entry as well as set a new
  // one.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.scenarioFolder);
    folders().scenarioFolder = test.scenarioFolder;
    gameSettings().currentSeat = 1;
    writeHeader(kSaveKindEmail);
    EXPECT_EQ(gameSettings().seatScenarioFolder[1], test.recorded);
  }
}

TEST_F(SavedGameBodyTest, TheSettingsPartComesBackWhenRead) {
  // Values go mostly into the last entry of an array (seat 7, id byte 15, turn word 79), where a
  // wrong count or a shifted offset would show. The -5 checks that the sign survives.
  GameSettings& settings = gameSettings();
  settings.seats[0].playerId[0] = 'P';
  settings.seats[7].seatBytes = {1, 2, 3, 4, 5, 6, 7};
  settings.seats[5].seatStatus = 16;
  settings.gameId[15] = 0x99;
  settings.playModeWords[7] = 1;
  settings.turnWords[79] = -5;
  settings.turnWords[0] = 12;
  settings.seatTexts3[6] = "third";
  settings.settingsTexts[3] = "last";
  const std::vector<uint8_t> header = writeHeader(kSaveKindSecure);
  // Copied after the header was written, because that write may itself change the current seat's
  // entry.
  const GameSettings written = settings;

  settings = GameSettings{};
  DataStream in = DataStream::reader(header);
  serializeSaveHeader(in, kSaveKindSecure);
  ASSERT_FALSE(in.failed());
  // Nothing may be left over: the reader has to consume exactly the bytes the writer produced, or
  // the state after the header would be read from the wrong place.
  EXPECT_EQ(in.remaining(), 0u);
  EXPECT_TRUE(settings == written);
}

TEST(SavedCountryStateTest, TheCountryPartHasItsSaveLayout) {
  CountryRecord country;
  // Each two-byte value has two different bytes, so the table below checks byte order as well as
  // place: 0x0203 must appear as 03 at offset 8 and 02 at offset 9.
  country.mechanizedReplacementFlag = 0x11;
  country.assetCounts[1] = 0x0203;
  country.assetSlots[0][1] = 0x0405;
  country.assetTargets[0][0] = {.column = 0x0607, .row = 0x0809};
  country.infantryPool = 0x5A;
  country.turnTable[0][0] = 0x77;
  // The table starts at 219 with 13 bytes to a row, so this last entry lies at 219 + 79 * 13 + 12
  // = 1258. A spare byte follows at 1259, and the next word starts at 1260.
  country.turnTable[79][12] = 0x78;
  country.lastSelectedUnit = 0x0A0B;
  country.surrenderObjectiveHeld = 0x33;
  country.reserved5 = {0x44, 0x55};

  DataStream out = DataStream::writer();
  serializeSavedCountryState(country, out);
  const std::vector<uint8_t>& bytes = out.written();
  ASSERT_EQ(bytes.size(), 1284u);
  const struct {
    size_t offset;
    uint8_t value;
  } expected[] = {{4, 0x11},    {5, 0},       {8, 0x03},    {9, 0x02},    {24, 0x05},  {25, 0x04},   {86, 0x07},
                  {87, 0x06},   {88, 0x09},   {89, 0x08},   {215, 0x5A},  {219, 0x77}, {1258, 0x78}, {1259, 0},
                  {1260, 0x0B}, {1261, 0x0A}, {1281, 0x33}, {1282, 0x44}, {1283, 0x55}};
  for (const auto& [offset, value] : expected) EXPECT_EQ(bytes[offset], value) << offset;

  // The spare bytes are passed over on reading.
  std::vector<uint8_t> stored = bytes;
  // Both bytes were written as zero. If the reader let the new values into a field, the comparison
  // with the original record would fail.
  stored[5] = 0xEE;
  stored[1259] = 0xEE;
  CountryRecord read;
  DataStream in = DataStream::reader(stored);
  serializeSavedCountryState(read, in);
  EXPECT_FALSE(in.failed());
  EXPECT_TRUE(read == country);
}

// The picture flags at 1270 and 1271 are written as they stand, but a read
// keeps the flags of the pictures this run has loaded, whatever the save says.
TEST(SavedCountryStateTest, ReadingKeepsThePictureFlagsOfThisRun) {
  const struct {
    uint8_t stored;
    uint8_t loaded;
  } cases[] = {{0, 1}, {1, 0}};
  // Stored and loaded flags differ in both cases, so the result shows which one won. The infantry
  // pool proves that the rest of the record was still taken from the save.
  for (const auto& [stored, loaded] : cases) {
    SCOPED_TRACE(stored);
    CountryRecord written;
    written.counterSheetLoaded = stored;
    written.countryPictureLoaded = stored;
    written.infantryPool = 0x21;
    DataStream out = DataStream::writer();
    serializeSavedCountryState(written, out);
    ASSERT_EQ(out.written().size(), 1284u);
    EXPECT_EQ(out.written()[1270], stored);
    EXPECT_EQ(out.written()[1271], stored);

    CountryRecord read;
    read.counterSheetLoaded = loaded;
    read.countryPictureLoaded = loaded;
    DataStream in = DataStream::reader(out.written());
    serializeSavedCountryState(read, in);
    EXPECT_FALSE(in.failed());
    EXPECT_EQ(read.counterSheetLoaded, loaded);
    EXPECT_EQ(read.countryPictureLoaded, loaded);
    EXPECT_EQ(read.infantryPool, 0x21);
  }
}

TEST(SavedCountryStateTest, TheWeatherPartPutsTheAxisPointsFirst) {
  WeatherRecord weather;
  weather.turnWeather[79].back() = 0x21;
  weather.axisDeactivationPoints = 0x31;
  weather.alliedDeactivationPoints = 0x32;
  weather.reserved1 = 0x33;
  weather.reserved2 = {0x0405, 0x0607};
  DataStream out = DataStream::writer();
  serializeSavedWeatherState(weather, out);
  const std::vector<uint8_t> expectedTail = {0x21, 0x31, 0x32, 0x33, 0, 0x05, 0x04, 0x07, 0x06};
  ASSERT_EQ(out.written().size(), 328u);
  // Offset 319 is the last byte of the turn weather. Axis points follow at 320, Allied points at
  // 321 and reserved1 at 322; the zero at 323 is spare, and the two words fill 324 to 327, low
  // byte first.
  EXPECT_EQ(std::vector<uint8_t>(out.written().begin() + 319, out.written().end()), expectedTail);
}

TEST_F(SavedGameBodyTest, ABodyReadBackRestoresEveryListAndWritesTheSameBytes) {
  GameDatabase& data = gameDatabase();
  addHistoryEvents();
  // One value is changed in each of several lists, so that a list skipped by the writer or the
  // reader shows up in the comparisons.
  data.units[3].column = 25;
  data.units[3].operationPoints = 4;
  data.objectives[0].owner = 2;
  data.bridges[0].blown = 1;
  data.formations[1].hqRangeReduced = 1;
  data.countries[2].infantryPool = 9;
  data.sideRules.weather.axisDeactivationPoints = 7;
  data.omas[2][11].omaWord = 321;
  hexAt(data.hexMap, 5, 6)->words[2] = 0x1234;
  gameState().axisScoreByTurn[3] = 55;
  const std::vector<uint8_t> saved = writeBody(kSaveKindPlayer);
  const GameDatabase before = data;
  const GameState stateBefore = gameState();

  // The live data is moved away from the saved values, so the checks below cannot pass on data
  // that was simply never touched.
  data.units[3].column = 2;
  data.objectives[0].owner = 0;
  data.history = HistoryLog{};
  hexAt(data.hexMap, 5, 6)->words[2] = 0;
  gameState() = GameState{};
  ASSERT_TRUE(readBody(saved, kSaveKindPlayer));

  EXPECT_TRUE(data.units == before.units);
  EXPECT_TRUE(data.objectives == before.objectives);
  EXPECT_TRUE(data.history == before.history);
  EXPECT_EQ(hexAt(data.hexMap, 5, 6)->words[2], 0x1234);
  EXPECT_TRUE(gameState() == stateBefore);
  // The size in the text is that of the whole history part: 30 + 9 * 2 = 48.
  EXPECT_EQ(sharedTextBuffer(), "Load :history event size = 2 size of historyData 48\n");
  // Writing again covers the lists that are not compared one by one above, as far as the body
  // stores them.
  EXPECT_EQ(writeBody(kSaveKindPlayer), saved);
}

TEST_F(SavedGameBodyTest, UnitsBeyondTheStoredCountKeepTheirScenarioValues) {
  std::vector<UnitRecord>& units = gameDatabase().units;
  const std::vector<UnitRecord> scenarioUnits = units;
  units[0].column = 30;
  units[1].row = 2;
  units[5].column = 33;
  // The body now stores a count of two. Reading it brings the full list back from the scenario and
  // lays the two stored units over it, so the 33 given to unit 5 is lost.
  units.resize(2);
  const std::vector<uint8_t> saved = writeBody(kSaveKindPlayer);

  ASSERT_TRUE(readBody(saved, kSaveKindPlayer));
  ASSERT_EQ(units.size(), scenarioUnits.size());
  EXPECT_EQ(units[0].column, 30);
  EXPECT_EQ(units[1].row, 2);
  for (size_t index = 2; index < units.size(); ++index) EXPECT_TRUE(units[index] == scenarioUnits[index]) << index;
}

TEST_F(SavedGameBodyTest, ASaveBeforeTheTurnsBeginTakesTheScenarioUnits) {
  diceGenerator().diceNeedsSeed = false;
  seedDice(5);
  const UnitRecord scenarioUnit = gameDatabase().units[0];
  gameDatabase().units[0].column = 31;
  // The fixture sets this to 1 for a game whose turns have begun. With 0, writing a body replaces
  // the units in memory by the scenario's, so the column of 31 must be gone after a mere write.
  activeScenario().prepared = 0;
  writeBody(kSaveKindPlayer);
  EXPECT_TRUE(gameDatabase().units[0] == scenarioUnit);
}

TEST_F(SavedGameBodyTest, AHeadOnlyReadChangesOnlyTheGameState) {
  addHistoryEvents();
  gameState().turn = 9;
  const std::vector<uint8_t> saved = writeBody(kSaveKindPlayer);
  GameDatabase& data = gameDatabase();
  // These changes come after the write and differ from the saved values, so a read that went past
  // the game state would undo them and be noticed.
  data.units[0].column = 7;
  data.history = HistoryLog{};
  hexAt(data.hexMap, 1, 1)->words[0] = 0xBEEF;
  gameState().turn = 1;
  const GameDatabase before = data;

  ASSERT_TRUE(readBody(saved, kSaveKindPlayer, true));
  EXPECT_EQ(gameState().turn, 9);
  EXPECT_TRUE(data.units == before.units);
  EXPECT_TRUE(data.history == before.history);
  EXPECT_TRUE(data.hexMap == before.hexMap);
  EXPECT_TRUE(data.objectives == before.objectives);
}

TEST_F(SavedGameBodyTest, AStoredTurnScriptIsLaidDownAsTheReplayFiles) {
  addHistoryEvents();
  temp.writeFile("ReplayGame/BuildScript.dat", "script");
  temp.writeFile("ReplayGame/BuildSave.sav", "start save");
  // The e-mail body takes in the files under their Build names; reading it lays them down under
  // the Replay names.
  const std::vector<uint8_t> saved = writeBody(kSaveKindEmail);
  const HistoryLog history = gameDatabase().history;

  for (bool folderThere : {true, false}) {
    SCOPED_TRACE(folderThere);
    // Also removes the Build files, so whatever is found later was put there by the read.
    std::filesystem::remove_all(temp.path() / "ReplayGame");
    if (folderThere) temp.makeFolder("ReplayGame");
    gameDatabase().history = HistoryLog{};
    // A script that cannot be written out is passed over whole.
    ASSERT_TRUE(readBody(saved, kSaveKindEmail));
    // The history follows the script in the body. It can come back right only if the script's
    // bytes were consumed, even when there was no folder to write them to.
    EXPECT_TRUE(gameDatabase().history == history);
    EXPECT_EQ(std::filesystem::exists(temp.path() / "ReplayGame/ReplayScript.dat"), folderThere);
    if (folderThere) {
      EXPECT_EQ(readWholeFile(temp.path() / "ReplayGame/ReplayScript.dat"), "script");
      EXPECT_EQ(readWholeFile(temp.path() / "ReplayGame/ReplaySave.sav"), "start save");
      EXPECT_FALSE(std::filesystem::exists(temp.path() / "ReplayGame/BuildScript.dat"));
    }
  }
}

TEST_F(SavedGameBodyTest, AReplayFileLinkedElsewhereIsNotCarriedToTheOpponent) {
  addHistoryEvents();
  temp.makeFolder("ReplayGame");
  // The reference is a body written with no script present. Equal bytes at the end mean that the
  // linked script counts as missing and that the real start save beside it is not sent alone.
  const std::vector<uint8_t> withoutScript = writeBody(kSaveKindEmail);
  // A link planted at the script's name must not send what it points to.
  TempFolder outside;
  outside.writeFile("private.txt", "not for the opponent");
  std::filesystem::create_symlink(outside.path() / "private.txt", temp.path() / "ReplayGame/BuildScript.dat");
  temp.writeFile("ReplayGame/BuildSave.sav", "start save");

  EXPECT_EQ(writeBody(kSaveKindEmail), withoutScript);
}

TEST_F(SavedGameBodyTest, HostileBodiesAreRefused) {
  addHistoryEvents();
  const std::vector<uint8_t> saved = writeBody(kSaveKindEmail);
  // Between the header and the unit count lie the 1200-byte game state and 40 * 30 * 10 = 12000
  // bytes of hex cells.
  const size_t unitCountAt = writeHeader(kSaveKindEmail).size() + 1200 + 40 * 30 * 10;
  const size_t historyAt = saved.size() - historyBytes();
  // No script is present, so the script part is just its four-byte length, directly before the
  // history.
  const size_t scriptLengthAt = historyAt - 4;
  const int16_t unitCount = static_cast<int16_t>(gameDatabase().units.size());

  using Bytes = std::vector<uint8_t>;
  // Each entry spoils one thing. An event count of 3, for example, calls for 30 + 9 * 3 = 57 bytes
  // of history where only 48 remain.
  const struct {
    const char* name;
    std::function<void(Bytes&)> damage;
  } cases[] = {
      {"negative event count", [&](Bytes& b) { putInt16(b, historyAt + 8, -1); }},
      {"event count past the end", [&](Bytes& b) { putInt16(b, historyAt + 8, 3); }},
      {"unit count above the list", [&](Bytes& b) { putInt16(b, unitCountAt, static_cast<int16_t>(unitCount + 1)); }},
      {"negative unit count", [&](Bytes& b) { putInt16(b, unitCountAt, -1); }},
      {"script longer than the file", [&](Bytes& b) { putInt32(b, scriptLengthAt, 0x7FFFFFFF); }},
      {"negative script length", [&](Bytes& b) { putInt32(b, scriptLengthAt, -4); }},
      {"cut in the history", [&](Bytes& b) { b.pop_back(); }},
      {"cut in the hex cells", [&](Bytes& b) { b.resize(unitCountAt - 5); }},
      {"cut in the header", [&](Bytes& b) { b.resize(30); }},
      {"a battle map without columns", [&](Bytes& b) { b[11] = 0; }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Every case starts from a fresh copy, so damage does not add up.
    Bytes bytes = saved;
    test.damage(bytes);
    EXPECT_FALSE(readBody(bytes, kSaveKindEmail));
  }
  // The undamaged body is still accepted after all the refusals, which ties each refusal to its
  // damage.
  EXPECT_TRUE(readBody(saved, kSaveKindEmail));
}

// Word w of the state as its block stores it.
int16_t stateWord(const GameState& state, size_t word) {
  DataStream out = DataStream::writer();
  // The serializer takes a reference it can change, since the same function reads and writes, so a
  // const state has to be copied first.
  GameState copy = state;
  serializeGameState(copy, out);
  return static_cast<int16_t>(out.written()[2 * word] | (out.written()[2 * word + 1] << 8));
}

TEST(LessonGameStateTest, TheOlderWordsMoveToTheirNewPlaces) {
  // The older state has 408 words, each holding 0x1000 plus its own index, so a value found later
  // tells which old word it came from.
  std::array<uint8_t, 816> old{};
  for (size_t word = 0; word < 408; ++word) {
    const uint16_t value = static_cast<uint16_t>(0x1000 + word);
    old[2 * word] = static_cast<uint8_t>(value & 0xFF);
    old[2 * word + 1] = static_cast<uint8_t>(value >> 8);
  }
  GameState state;
  // Fills the new state with 0x77, so anything the conversion leaves alone still reads as 0x7777.
  std::vector<uint8_t> filled(1200, 0x77);
  DataStream fill = DataStream::reader(filled);
  serializeGameState(state, fill);

  // Words 0 and 50 keep their places, while words from 267 on come from 192 places earlier: new
  // word 267 holds 0x104B, old word 75, and new word 599 holds old word 407. Words 269 and 279 are
  // not written. Word 278 takes just the low byte 0x56 of old word 86 and keeps its high byte,
  // which gives 0x7756.
  convertLessonGameState(old, state);
  const struct {
    size_t word;
    int16_t expected;
  } words[] = {{0, 0x1000},   {50, 0x1032},  {51, 0},       {266, 0},      {267, 0x104B}, {268, 0x104C}, {269, 0x7777},
               {270, 0x104E}, {277, 0x1055}, {278, 0x7756}, {279, 0x7777}, {280, 0x1058}, {599, 0x1197}};
  for (const auto& [word, expected] : words) EXPECT_EQ(stateWord(state, word), expected) << word;
}

TEST_F(SavedGameBodyTest, ALessonSaveHoldsTheOlderGameState) {
  const std::vector<uint8_t> saved = writeBody(kSaveKindPlayer);
  const size_t stateAt = writeHeader(kSaveKindPlayer).size();
  // The same body with an 816-byte state whose turn word is 6.
  std::vector<uint8_t> lesson(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(stateAt));
  lesson.resize(stateAt + 816, 0);
  lesson[stateAt] = 6;
  // The rest is taken from behind the 1200-byte state, so this body is 384 bytes shorter. Reading
  // the state at the newer size would put every later part out of place.
  lesson.insert(lesson.end(), saved.begin() + static_cast<std::ptrdiff_t>(stateAt + 1200), saved.end());

  saveLoadState().lessonActive = 1;
  ASSERT_TRUE(readBody(lesson, kSaveKindLesson));
  // The fixture starts with turn 3 and side 2, so 6 and 0 must have come from the older state.
  EXPECT_EQ(gameState().turn, 6);
  EXPECT_EQ(gameState().sideToMove, 0);
}

}  // namespace
