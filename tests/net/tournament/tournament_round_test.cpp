/*
 * Checks what a tournament round needs for its first player: the 1572-byte block put behind a copy
 * of the base game, the file's name and the mail. roundBlock() gives the sample that the block and
 * file tests share, and lastBlockOf() cuts the block off a file's end for the decoder, so the
 * encoding is checked byte by byte and as a round trip. Tests that touch the disk point the global
 * program folder at a temporary one.
 */
#include "net/tournament/tournament_round.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "net/email/tournament_block_decoding.h"
#include "net/tournament/tournament_block_encoding.h"
#include "net/tournament/tournament_files.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {
namespace tournament_round_test {
namespace {

namespace fs = std::filesystem;

// The values show up a wrong offset or byte order: the seed is negative and takes two unlike
// bytes, and the game id counts up from 0xC0, so shifted bytes differ.
TournamentBlock roundBlock() {
  TournamentBlock block;
  block.texts = {"Dee", "dee@q.net", "Cy", "cy@q.net", ""};
  block.round = 5;
  block.diceSeed = -1234;
  for (size_t i = 0; i < block.gameId.size(); ++i) block.gameId[i] = static_cast<uint8_t>(0xC0 + i);
  return block;
}

// Finds the block by counting 1572 bytes back from the end, whatever the base file's length. A
// shorter file would put the iterator before its beginning.
TournamentBlockBytes lastBlockOf(const std::vector<uint8_t>& file) {
  TournamentBlockBytes stored;
  std::copy(file.end() - 1572, file.end(), stored.bytes.begin());
  return stored;
}

TEST(TournamentBlockEncoding, EveryFieldLandsInItsPlaceBehindTheFile) {
  std::vector<uint8_t> file = {'Q', 'L', 'M'};
  appendTournamentBlock(file, roundBlock(), 11);
  ASSERT_EQ(file.size(), 3u + 1572u);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 3), "QLM");
  const uint8_t* block = file.data() + 3;
  struct Text {
    size_t at;
    std::string text;
  };
  for (const Text& field : {Text{0, "Dee"}, Text{256, "dee@q.net"}, Text{512, "Cy"}, Text{768, "cy@q.net"},
                            Text{1024, ""}, Text{1280, ""}}) {
    SCOPED_TRACE(field.at);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(block + field.at)), field.text);
    // Starts at the terminating NUL, so for "Dee" bytes 3 to 255 must be zero and no stray memory
    // goes out with the file.
    for (size_t i = field.at + field.text.size(); i < field.at + 256; ++i) ASSERT_EQ(block[i], 0) << i;
  }
  EXPECT_EQ(block[1536], 11);
  EXPECT_EQ(block[1537], 0);
  // The seed takes two bytes: 65536 - 1234 = 64302, or 0xFB2E.
  EXPECT_EQ(block[1538], 0x2E);  // -1234, low byte first
  EXPECT_EQ(block[1539], 0xFB);
  EXPECT_EQ(block[1540], 5);
  for (size_t i = 1541; i < 1544; ++i) EXPECT_EQ(block[i], 0) << i;
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(block[1544 + i], 0xC0 + i) << i;
  for (size_t i = 1560; i < 1572; ++i) EXPECT_EQ(block[i], 0) << i;

  const TournamentBlock read = decodeTournamentBlock(lastBlockOf(file));
  EXPECT_EQ(read.texts, roundBlock().texts);
  EXPECT_EQ(read.round, 5);
  EXPECT_EQ(read.diceSeed, -1234);
  EXPECT_EQ(read.gameId, roundBlock().gameId);
}

// A text longer than its field keeps its NUL: the next field is not reached.
TEST(TournamentBlockEncoding, ALongTextIsCutTo255Characters) {
  TournamentBlock block = roundBlock();
  block.texts[0] = std::string(300, 'n');
  std::vector<uint8_t> file;
  appendTournamentBlock(file, block, 1);
  // 300 characters are cut to 255, at bytes 0 to 254; byte 255 is the NUL and the next text starts
  // at 256.
  EXPECT_EQ(file[255], 0);
  const TournamentBlock read = decodeTournamentBlock(lastBlockOf(file));
  EXPECT_EQ(read.texts[0], std::string(255, 'n'));
  EXPECT_EQ(read.texts[1], "dee@q.net");
}

TEST(TournamentFileNames, RoundNamesAndTheirMatch) {
  // The round is padded to two digits but not cut, so 100 takes three.
  EXPECT_EQ(tournamentRoundName("Autumn", 3, "Cy"), "Autumn_Tournament_03_Cy");
  EXPECT_EQ(tournamentRoundName("Autumn", 100, "Cy"), "Autumn_Tournament_100_Cy");
  EXPECT_EQ(tournamentNameOf("Autumn.vsl"), "Autumn");
  EXPECT_EQ(tournamentNameOf("SaveEmail\\Tournament\\Spring.VSL"), "Spring");
  struct Case {
    const char* name;
    bool matches;
  };
  // The match ignores case and wants exactly two characters for the number, digits or not: x7
  // passes, 2 and 102 do not. The player's name must match whole, so Cyd is not Cy.
  const Case cases[] = {
      {"Autumn_Tournament_02_Cy.vsl", true},   {"autumn_tournament_x7_cy.VSL", true},
      {"Autumn_Tournament_2_Cy.vsl", false},   {"Autumn_Tournament_102_Cy.vsl", false},
      {"Autumn_Tournament_02_Dee.vsl", false}, {"Autumn_Tournament_02_Cyd.vsl", false},
      {"Winter_Tournament_02_Cy.vsl", false},  {"Autumn_Tournament_02_Cy.dat", false},
  };
  for (const Case& test : cases)
    EXPECT_EQ(isTournamentRoundFileOf(test.name, "Autumn", "Cy"), test.matches) << test.name;
}

// The program folder is global, so the constructor keeps the old value and the destructor puts it
// back; otherwise later tests would go on using this test's folder.
class TournamentRoundFileTest : public ::testing::Test {
protected:
  TournamentRoundFileTest() {
    kept_ = folders().programFolder;
    folders().programFolder = game.path().string();
    game.makeFolder("SaveEmail/Tournament");
    game.writeFile("SaveEmail/Tournament/Autumn.vsl", "the base game");
  }
  ~TournamentRoundFileTest() override { folders().programFolder = kept_; }

  // Only the two names vary. File number 11 gives the _11_ in the file name, while the round
  // inside the block stays 5.
  TournamentRoundFile round(const std::string& tournament, const std::string& firstPlayer) const {
    return {.baseFile = "Autumn.vsl",
            .tournament = tournament,
            .fileNumber = 11,
            .firstPlayer = firstPlayer,
            .block = roundBlock()};
  }
  std::vector<std::string> tournamentFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(game.path() / "SaveEmail/Tournament")) {
      names.push_back(entry.path().filename().string());
    }
    // The directory iterator gives no fixed order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder game;

private:
  std::string kept_;
};

// The copy replaces an older file of the name: the base file's bytes, then
// the block.
TEST_F(TournamentRoundFileTest, TheRoundFileIsTheBaseFileAndTheBlock) {
  // The older file has 41 bytes against the base's 13, so a block put behind its remains would
  // give 1613 bytes instead of 1585.
  game.writeFile("SaveEmail/Tournament/Autumn_Tournament_11_Cy.vsl", "an older round file, longer than the base");
  ASSERT_EQ(makeTournamentRoundFile(round("Autumn", "Cy")), "Autumn_Tournament_11_Cy.vsl");
  const std::string made = readWholeFile(game.path() / "SaveEmail/Tournament/Autumn_Tournament_11_Cy.vsl");
  ASSERT_EQ(made.size(), 13u + 1572u);
  EXPECT_EQ(made.substr(0, 13), "the base game");
  const std::vector<uint8_t> bytes(made.begin(), made.end());
  EXPECT_EQ(decodeTournamentBlock(lastBlockOf(bytes)).texts[2], "Cy");
  EXPECT_EQ(made[13 + 1536], 11);
}

// Names that would reach outside the folder, or make a file of another
// tournament, and a base file that is gone make no file at all.
TEST_F(TournamentRoundFileTest, NoFileWithoutASingleNameOrABaseFile) {
  struct Case {
    const char* what;
    std::string tournament;
    std::string firstPlayer;
    std::string baseFile;
  };
  const Case cases[] = {
      {"a player's name with a folder", "Autumn", "../Cy", "Autumn.vsl"},
      {"a player's name with a backslash", "Autumn", "x\\Cy", "Autumn.vsl"},
      {"a player named as the parent folder", "Autumn", "..", "Autumn.vsl"},
      {"an empty player's name", "Autumn", "", "Autumn.vsl"},
      {"a tournament named with a folder", "../Autumn", "Cy", "Autumn.vsl"},
      {"a base file that is gone", "Autumn", "Cy", "Winter.vsl"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    TournamentRoundFile request = round(test.tournament, test.firstPlayer);
    request.baseFile = test.baseFile;
    EXPECT_EQ(makeTournamentRoundFile(request), std::nullopt);
    EXPECT_EQ(tournamentFiles(), std::vector<std::string>{"Autumn.vsl"});
    EXPECT_FALSE(fs::exists(game.path() / "SaveEmail/Cy.vsl"));
  }
}

TEST_F(TournamentRoundFileTest, TheFolderListsBaseFilesOnly) {
  EXPECT_TRUE(anyTournamentFile());
  game.writeFile("SaveEmail/Tournament/Autumn_Tournament_01_Cy.vsl", "a round");
  // Has no round number or player, yet the marker in capitals is enough to keep it out of the base
  // files.
  game.writeFile("SaveEmail/Tournament/Cup_TOURNAMENT.vsl", "marked in capitals");
  game.writeFile("SaveEmail/Tournament/Brook.vsl", "another base");
  game.writeFile("SaveEmail/Tournament/notes.txt", "no e-mail file");
  EXPECT_EQ(listTournamentBaseFiles(), (std::vector<std::string>{"Autumn.vsl", "Brook.vsl"}));
  // With no program folder set the list is simply empty; the fixture's destructor sets the folder
  // again.
  folders().programFolder.clear();
  EXPECT_TRUE(listTournamentBaseFiles().empty());
  EXPECT_FALSE(anyTournamentFile());
}

TEST(TournamentRoundMail, TheFirstPlayerIsToldTheRoundAndBothSides) {
  const EmailSenderTexts texts = tournamentRoundMailTexts("cy@q.net", 5, "Cy", "Dee");
  EXPECT_EQ(texts.recipient, "cy@q.net");
  EXPECT_EQ(texts.subject, "Start Tournament Game");
  EXPECT_EQ(texts.message, "Round 5 Between Cy (Allies) vs Dee (Axis)");
}

}  // namespace
}  // namespace tournament_round_test
}  // namespace vostrel::test
