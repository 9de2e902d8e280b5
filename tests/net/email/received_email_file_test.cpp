/*
 * Runs compressing and opening of e-mail turn files against real folders on disk.
 * compressEmailTurnFile turns a .dat in Send into a stamped .vsl and removes the .dat;
 * openReceivedEmailFile checks a .vsl in a given folder and expands it into a .dat in Play,
 * leaving the .vsl as it came. Both work through global state (the program folder, the held
 * tournament block and the last error code), so the fixture sets it before each test and clears it
 * afterwards. Expected files are built from the same contents as the input and compared whole.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "data/game_database.h"
#include "email_test_files.h"
#include "net/email/email_files.h"
#include "support/files/file_size_limit.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {
namespace received_email_file_test {
namespace {

namespace fs = std::filesystem;

// A program folder with the e-mail folders, and an inbox beside it where
// received files arrive.
class EmailFolderTest : public ::testing::Test {
protected:
  EmailFolderTest() {
    folders().programFolder = (temp.path() / "Game").string();
    temp.makeFolder("Game/SaveEmail/Send");
    temp.makeFolder("Game/SaveEmail/Play");
    temp.makeFolder("Inbox");
    heldTournamentBlock() = {};
    // No test expects -1, so a 0 read after opening shows that the call itself stored it.
    setEmailFileErrorCode(-1);
  }
  ~EmailFolderTest() override {
    folders().programFolder.clear();
    heldTournamentBlock() = {};
    setEmailFileErrorCode(0);
  }

  // An empty name gives the folder itself, which is how the failed-write test lists what is in it.
  fs::path send(const std::string& name) const { return temp.path() / "Game/SaveEmail/Send" / name; }
  fs::path play(const std::string& name) const { return temp.path() / "Game/SaveEmail/Play" / name; }
  fs::path inbox(const std::string& name) const { return temp.path() / "Inbox" / name; }
  std::string inboxFolder() const { return (temp.path() / "Inbox").string(); }
  // The name carries its extension here, while openReceivedEmailFile takes it without one.
  void receive(const std::string& name, const EmailBytes& file) const {
    temp.writeFile("Inbox/" + name, emailText(file));
  }

  TempFolder temp;
  const EmailBytes turn = repetitiveContents(20000);
};

TEST_F(EmailFolderTest, ATurnFileLeavesCompressedAndStampedAndOpensAtTheOtherEnd) {
  temp.writeFile("Game/SaveEmail/Send/Alpha_Axs_12.dat", emailText(turn));
  // A leftover .vsl of the same name must be replaced, neither blocking the new one nor being
  // added to.
  temp.writeFile("Game/SaveEmail/Send/Alpha_Axs_12.vsl", "an older attempt");
  ASSERT_EQ(compressEmailTurnFile("Alpha_Axs_12"), 1);
  EXPECT_FALSE(fs::exists(send("Alpha_Axs_12.dat")));
  const std::string sent = readWholeFile(send("Alpha_Axs_12.vsl"));
  // No tournament block is held, so the file is the compressed contents and the trailer and
  // nothing more.
  EXPECT_EQ(sent, emailText(stampedFileOf(turn)));

  temp.writeFile("Inbox/Alpha_Axs_12.vsl", sent);
  temp.writeFile("Game/SaveEmail/Play/Alpha_Axs_12.dat", "last turn's");
  ASSERT_TRUE(openReceivedEmailFile(inboxFolder(), "Alpha_Axs_12"));
  EXPECT_EQ(emailFileErrorCode(), 0);
  EXPECT_EQ(readWholeFile(play("Alpha_Axs_12.dat")), emailText(turn));
  EXPECT_EQ(readWholeFile(inbox("Alpha_Axs_12.vsl")), sent);
}

TEST_F(EmailFolderTest, AFailedWriteKeepsTheTurnFileAndTheHeldBlock) {
  temp.writeFile("Game/SaveEmail/Send/Alpha_Ald_07.dat", emailText(turn));
  HeldTournamentBlock& held = heldTournamentBlock();
  held.held = true;
  // Only the block's size is checked below, so the fill value does not matter.
  held.block.bytes.fill(0x3C);
  const size_t compressedSize = compressedFileOf(turn).size();
  {
    // Room for the compressed contents, none for the trailer behind them.
    FileSizeLimit limit(compressedSize + 20);
    // The trailer is 52 bytes long, so a limit 20 bytes past the contents is reached partway
    // through it.
    EXPECT_EQ(compressEmailTurnFile("Alpha_Ald_07"), 0);
  }
  EXPECT_EQ(readWholeFile(send("Alpha_Ald_07.dat")), emailText(turn));
  EXPECT_FALSE(fs::exists(send("Alpha_Ald_07.vsl")));
  // No half-written file is left beside it either.
  EXPECT_EQ(std::distance(fs::directory_iterator(send("")), fs::directory_iterator()), 1);
  // The block must stay held after a failure, or the next attempt would send the file without it.
  EXPECT_TRUE(heldTournamentBlock().held);

  // The limit ended with its scope, so the same call now succeeds from the .dat and the block that
  // the failure left in place.
  ASSERT_EQ(compressEmailTurnFile("Alpha_Ald_07"), 1);
  // Compressed contents, the 52-byte trailer, then the 1572-byte tournament block.
  EXPECT_EQ(fs::file_size(send("Alpha_Ald_07.vsl")), compressedSize + 52 + 1572);
  EXPECT_FALSE(heldTournamentBlock().held);
}

TEST_F(EmailFolderTest, NoTurnFileIsMadeOfWhatCannotBeCompressed) {
  temp.writeFile("Game/SaveEmail/Send/Empty.dat", "");
  for (const char* base : {"Missing", "Empty", "..", "a/b", "a\\b", ""})
    EXPECT_EQ(compressEmailTurnFile(base), 0) << base;
  // A refused turn file stays where it was; only a successful compression removes it.
  EXPECT_TRUE(fs::exists(send("Empty.dat")));
  EXPECT_FALSE(fs::exists(send("Missing.vsl")));
  EXPECT_FALSE(fs::exists(send("Empty.vsl")));
}

TEST_F(EmailFolderTest, AReadOnlyReceivedFileOpensAndStaysAsItCame) {
  const EmailBytes file = stampedFileOf(turn);
  receive("Beta_Ald_03.vsl", file);
  // This replaces the whole mode, so opening has to manage without write access and the exact bits
  // can be compared afterwards.
  fs::permissions(inbox("Beta_Ald_03.vsl"), fs::perms::owner_read | fs::perms::group_read);
  ASSERT_TRUE(openReceivedEmailFile(inboxFolder(), "Beta_Ald_03"));
  EXPECT_EQ(readWholeFile(play("Beta_Ald_03.dat")), emailText(turn));
  EXPECT_EQ(readWholeFile(inbox("Beta_Ald_03.vsl")), emailText(file));
  EXPECT_EQ(fs::status(inbox("Beta_Ald_03.vsl")).permissions(), fs::perms::owner_read | fs::perms::group_read);
}

TEST_F(EmailFolderTest, ADamagedFileIsRefusedWithItsCauseAndNothingIsLost) {
  const EmailBytes good = stampedFileOf(turn);
  EmailBytes flipped = good;
  // One changed bit leaves the length as it was, so only the check over the contents can notice
  // it.
  flipped[200] ^= 0x10;
  // 40 bytes cannot even hold the 52-byte trailer, so the size is the cause reported.
  const EmailBytes cut(good.begin(), good.begin() + 40);
  // A stream damaged before it was stamped passes the check and fails
  // expanding.
  EmailBytes badStream = compressedFileOf(turn);
  badStream[30] ^= 0xFF;
  badStream[31] ^= 0x0F;
  appendEmailFileTrailer(badStream);
  struct Case {
    const char* name;
    const EmailBytes* file;
    int16_t code;
    const char* cause;
  };
  const Case cases[] = {
      {"Flipped", &flipped, 23, "Security failed"},
      {"Cut", &cut, 19, "File not correct size"},
      {"BadStream", &badStream, 8, "Compressed file corrupted"},
      {"Missing", nullptr, 16, "Could not open file"},
  };
  for (const Case& c : cases) {
    // A null file means that nothing arrives in the inbox, which is the "Missing" case.
    if (c.file) receive(std::string(c.name) + ".vsl", *c.file);
    // An older .dat is put in Play for every case, even the missing file, to show that a refusal
    // also removes what was there.
    temp.writeFile("Game/SaveEmail/Play/" + std::string(c.name) + ".dat", "an earlier unpacking");
    EXPECT_FALSE(openReceivedEmailFile(inboxFolder(), c.name)) << c.name;
    EXPECT_EQ(emailFileErrorCode(), c.code) << c.name;
    EXPECT_EQ(getEmailFileErrorText(1), c.cause) << c.name;
    if (c.file) {
      EXPECT_EQ(readWholeFile(inbox(std::string(c.name) + ".vsl")), emailText(*c.file)) << c.name;
    }
    // Nothing that could pass for this turn is left to load.
    EXPECT_FALSE(fs::exists(play(std::string(c.name) + ".dat"))) << c.name;
  }
}

TEST_F(EmailFolderTest, ANameThatIsNotOneComponentTouchesNothing) {
  temp.writeFile("Game/SaveEmail/Send/Kept.dat", "kept");
  // The file is valid, so the name alone can be the reason for refusing it.
  temp.writeFile("Game/SaveEmail/Send/Kept.vsl", emailText(stampedFileOf(turn)));
  for (const char* name : {"../Send/Kept", "..\\Send\\Kept", "..", "", "c:Kept"}) {
    // Starting from Play, "../Send/Kept" would lead to the real Kept.vsl, and expanding it could
    // overwrite Kept.dat in Send. The error code is 16, the same as for a file that cannot be
    // opened.
    EXPECT_FALSE(openReceivedEmailFile((temp.path() / "Game/SaveEmail/Play").string(), name)) << name;
    EXPECT_EQ(emailFileErrorCode(), 16) << name;
  }
  EXPECT_EQ(readWholeFile(send("Kept.dat")), "kept");
}

TEST_F(EmailFolderTest, AReceivedFileWhosePathIsLongerThan255CharactersIsNotOpened) {
  // 249 characters of folder, "/" and "Long.vsl" make 258.
  const std::string folder = std::string(249 - temp.path().string().size() - 1, 'f');
  // With a temporary path of 30 characters the folder name gets 218 letters: 30 + 1 + 218 = 249.
  // The subtraction is unsigned, so a temporary path longer than 248 characters would wrap around.
  temp.writeFile(folder + "/Long.vsl", emailText(stampedFileOf(turn)));
  EXPECT_FALSE(openReceivedEmailFile((temp.path() / folder).string(), "Long"));
  EXPECT_EQ(emailFileErrorCode(), 16);
  EXPECT_FALSE(fs::exists(play("Long.dat")));
  // Three characters fewer reach 255: it opens.
  temp.writeFile(folder + "/L.vsl", emailText(stampedFileOf(turn)));
  EXPECT_TRUE(openReceivedEmailFile((temp.path() / folder).string(), "L"));
}

TEST_F(EmailFolderTest, ATournamentFileOpensWithItsBlockWhateverTheCaseOfItsName) {
  EmailBytes file = stampedFileOf(turn);
  EmailBytes block(1572);
  // A period of 251 does not divide 256, so bytes read from a shifted place show up: byte 256
  // holds 5, not 0.
  for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i % 251);
  // The block goes behind the trailer, the same order in which sending writes it.
  file.insert(file.end(), block.begin(), block.end());
  receive("Cup_TOURNAMENT_02.vsl", file);
  ASSERT_TRUE(openReceivedEmailFile(inboxFolder(), "Cup_TOURNAMENT_02"));
  EXPECT_EQ(readWholeFile(play("Cup_TOURNAMENT_02.dat")), emailText(turn));
  EXPECT_EQ(readWholeFile(inbox("Cup_TOURNAMENT_02.vsl")), emailText(file));
  const HeldTournamentBlock& held = heldTournamentBlock();
  EXPECT_EQ(EmailBytes(held.block.bytes.begin(), held.block.bytes.end()), block);
  // The block stays on the received file: the next file sent goes without it.
  EXPECT_FALSE(held.held);
}

}  // namespace
}  // namespace received_email_file_test
}  // namespace vostrel::test
