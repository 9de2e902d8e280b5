#include "net/email/email_turn_send.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "net/email/email_files.h"
#include "net/email/email_send_state.h"
#include "net/email/email_turn_names.h"
#include "net/received_email_addresses.h"
#include "rules/front_end_services.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/saved_game_services.h"
#include "support/files/temp_folder.h"
#include "support/stand_ins/recording_program.h"

namespace vostrel::test {
namespace email_turn_send_test {
namespace {

namespace fs = std::filesystem;

TEST(EmailTurnNames, TurnSetUpAndBidReturnNames) {
  struct Case {
    int16_t turn;
    int16_t sideToMove;
    bool bidding;
    const char* base;
  };
  // Side 1 is written Axs and side 2 Ald. Turns are padded to two digits but not cut, so 7 becomes
  // 07 and 112 stays whole. The bidding flag matters on turn 0, where it chooses between the two
  // set-up names; turn 112 ignores it.
  const Case cases[] = {
      {7, 2, false, "Alpha_Ald_07"},       {12, 1, false, "Alpha_Axs_12"},      {112, 1, true, "Alpha_Axs_112"},
      {0, 2, true, "Alpha_Bidding_Setup"}, {0, 1, false, "Alpha_Secure_Setup"},
  };
  for (const Case& test : cases)
    EXPECT_EQ(emailTurnFileBase("Alpha", test.turn, test.sideToMove, test.bidding), test.base);
  EXPECT_EQ(bidReturnFileName("Alpha", false), "Alpha_Bidding_Reject.vsl");
  EXPECT_EQ(bidReturnFileName("Alpha", true), "Alpha_Tournament_Bidding_Reject.vsl");
}

// The saves a send makes: each writes "<name>.dat" into the Send folder and
// records whether the recording had ended by then.
class SendSavedGames : public NoSavedGames {
public:
  // The program reaches this object through a global pointer, which the destructor clears. A copy
  // would not be the installed object, and its end would uninstall the original, so copying is
  // ruled out.
  explicit SendSavedGames(fs::path sendFolder) : sendFolder_(std::move(sendFolder)) { installSavedGames(this); }
  ~SendSavedGames() override { installSavedGames(nullptr); }
  SendSavedGames(const SendSavedGames&) = delete;
  SendSavedGames& operator=(const SendSavedGames&) = delete;

  bool saveGameAs(const std::string& name, int kind, bool) override {
    // The attempt is noted before the writes switch is looked at, so a save told to fail is
    // counted as well.
    saves.push_back({name, kind, turnScriptState().recording == 0});
    if (!writes) return false;
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the caller goes on to compress it.
    std::ofstream(sendFolder_ / (name + ".dat"), std::ios::binary) << contents;
    return true;
  }

  struct Save {
    std::string name;
    int kind;
    bool afterRecordingEnded;
    bool operator==(const Save&) const = default;
  };
  std::vector<Save> saves;
  bool writes = true;
  std::string contents = "the whole game as it stands at the end of the turn";

private:
  fs::path sendFolder_;
};

class EmailTurnSend : public ::testing::Test {
protected:
  // At this point only the path is stored. The folder itself is made a few lines further down,
  // before any save can happen.
  EmailTurnSend() : saves(game.path() / "SaveEmail/Send") {
    resetGameGlobals();
    resetEmailSendState();
    game.makeFolder("SaveEmail/Send");
    game.makeFolder("SaveEmail/Play");
    folders().programFolder = game.path().string();
    GameSettings& settings = gameSettings();
    settings.settingsTexts[0] = "Alpha";
    // Every seat's address goes with the file, and its receiver checks them all.
    settings.seatTexts2 = {"a@x.org", "b@x.org", "c@x.org", "d@x.org", "e@x.org", "f@x.org", "g@x.org", "h@x.org"};
    activeScenario().scenarioName = "Crossing at Brenndorf";
  }
  ~EmailTurnSend() override { resetGameGlobals(); }

  int16_t send(bool withMail) {
    return sendEmailTurn(withMail, [this] { ++quitRequests; });
  }

  fs::path sendFolder() const { return game.path() / "SaveEmail/Send"; }
  // The sender is given the folder's path with symbolic links resolved, and the temporary folder
  // may lie behind one. Only the folder is resolved, because the file need not exist.
  std::string sendFile(const std::string& name) const { return (fs::canonical(sendFolder()) / name).string(); }

  // Declared before saves, since members are built in this order and the constructor takes the
  // path from here to build saves.
  TempFolder game;
  SendSavedGames saves;
  int quitRequests = 0;
};

// The arguments are compared one by one, so a game name with spaces and dashes must arrive as a
// single piece and not split into further options.
TEST_F(EmailTurnSend, TheSenderGetsFileRecipientSubjectAndMessageEachAsOneArgument) {
  struct Case {
    const char* name;
    const char* gameName;
    bool multiRecipient;
    uint8_t seat;
    int16_t turn;
    int16_t sideToMove;
    const char* copyTo;
    bool bidReturn;
    std::vector<std::string> expected;  // the file's name stands for its whole path
  };
  const Case cases[] = {
      {"turn to the first of eight seats",
       "Alpha",
       true,
       7,
       12,
       1,
       "c@y.org",
       false,
       {"-f", "Alpha_Axs_12.vsl", "-e", "a@x.org, c@y.org", "-s", "Alpha Turn 12", "-m",
        "Axis Turn 12 of Crossing at Brenndorf"}},
      {"set-up to the second player",
       "Alpha",
       false,
       0,
       0,
       2,
       "",
       false,
       {"-f", "Alpha_Secure_Setup.vsl", "-e", "b@x.org", "-s", "Alpha Setup", "-m",
        "Allied Setup of Crossing at Brenndorf"}},
      {"bid return without the copy-to",
       "Alpha",
       false,
       1,
       0,
       1,
       "c@y.org",
       true,
       {"-f", "Alpha_Bidding_Reject.vsl", "-e", "a@x.org", "-s", "Returning Bid Game", "-m", "You start the game."}},
      {"a name like the command line's pieces",
       "A- -ex@y",
       false,
       1,
       7,
       2,
       "",
       false,
       {"-f", "A- -ex@y_Ald_07.vsl", "-e", "a@x.org", "-s", "A- -ex@y Turn 7", "-m",
        "Allied Turn 7 of Crossing at Brenndorf"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The record of the case before has to go first, or the wait below could find it and compare
    // old arguments.
    fs::remove(game.path() / kRecordingFileName);
    writeRecordingProgram(game, "AutoEmailer/EmailSender");
    GameSettings& settings = gameSettings();
    settings.settingsTexts[0] = test.gameName;
    settings.settingsTexts[1] = test.copyTo;
    settings.playModeWords[kPlayModeMultiRecipient] = test.multiRecipient ? 1 : 0;
    settings.currentSeat = test.seat;
    gameState().turn = test.turn;
    gameState().sideToMove = test.sideToMove;
    if (test.bidReturn) armBidReturn(3);
    quitRequests = 0;

    ASSERT_EQ(send(true), 0);
    // The sender runs as a process of its own, so its record may appear only after the send has
    // returned.
    const std::optional<ProgramRecord> record = awaitProgramRecord(game.path());
    ASSERT_TRUE(record.has_value());
    std::vector<std::string> expected = test.expected;
    // The table holds just the file's name in place 1, because the temporary folder is known only
    // at run time.
    expected[1] = sendFile(expected[1]);
    EXPECT_EQ(record->arguments, expected);
    EXPECT_EQ(fs::path(record->folder), fs::canonical(game.path()));
    EXPECT_EQ(quitRequests, 1);
    // Arming lasts for one send. If it stayed set, the next turn would go out as a bid return.
    EXPECT_EQ(emailSendState().bidReturnArmed, 0);
  }
}

// A turn ends its recording, is saved as an e-mail turn file and compressed:
// the .vsl replaces the .dat. A bid return neither saves nor compresses.
TEST_F(EmailTurnSend, ATurnIsSavedAndCompressedABidReturnOnlyMailed) {
  // The sender is put in place although no mail is asked for. A missing record at the end then
  // shows that it was not started, rather than that it could not be.
  writeRecordingProgram(game, "AutoEmailer/EmailSender");
  gameState().turn = 12;
  gameState().sideToMove = 1;
  turnScriptState().recording = 1;
  ASSERT_EQ(send(false), 0);
  // The last value says that the recording, switched on just above, had already ended when the
  // save was made.
  EXPECT_EQ(saves.saves, (std::vector<SendSavedGames::Save>{{"Alpha_Axs_12", kSaveKindEmail, true}}));
  EXPECT_EQ(emailSendState().turnFileName, "Alpha_Axs_12");
  EXPECT_TRUE(fs::exists(sendFolder() / "Alpha_Axs_12.vsl"));
  EXPECT_FALSE(fs::exists(sendFolder() / "Alpha_Axs_12.dat"));
  EXPECT_EQ(quitRequests, 0);

  armBidReturn(1);
  ASSERT_EQ(send(false), 0);
  // The count is still 1 from the turn before, so the bid return made no save.
  EXPECT_EQ(saves.saves.size(), 1u);
  EXPECT_EQ(quitRequests, 0);
  EXPECT_FALSE(fs::exists(game.path() / kRecordingFileName));
}

// The seat is advanced before its address is taken, by turns and bid
// returns alike: two players take turns, eight seats go round.
TEST_F(EmailTurnSend, EachSendPassesTheGameToTheNextSeat) {
  const auto seatsAfterSends = [this](int sends) {
    std::vector<int> seats;
    for (int index = 0; index < sends; ++index) {
      // Every second send is a bid return, which shows that both kinds advance the seat. Nothing
      // has to be disarmed, because the send does that itself.
      if (index % 2 == 1) armBidReturn(0);
      EXPECT_EQ(send(false), 0);
      seats.push_back(gameSettings().currentSeat);
    }
    return seats;
  };
  gameState().turn = 3;
  EXPECT_EQ(seatsAfterSends(3), (std::vector<int>{1, 0, 1}));
  // Three sends between two players leave seat 1 current, so the round of eight is started again
  // from seat 0.
  gameSettings().currentSeat = 0;
  gameSettings().playModeWords[kPlayModeMultiRecipient] = 1;
  EXPECT_EQ(seatsAfterSends(8), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0}));
}

TEST_F(EmailTurnSend, ASenderThatCannotStartIsReportedAndTheFileStays) {
  gameState().turn = 4;
  gameState().sideToMove = 2;
  ::testing::internal::CaptureStderr();
  // No sender program was written into the folder, so starting it must fail. The send still
  // returns 0 and asks to quit, because the turn file has been made and the report on the error
  // stream names it.
  EXPECT_EQ(send(true), 0);
  const std::string report = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(report, ::testing::HasSubstr("could not be started"));
  EXPECT_THAT(report, ::testing::HasSubstr("Alpha_Ald_04.vsl"));
  EXPECT_TRUE(fs::exists(sendFolder() / "Alpha_Ald_04.vsl"));
  EXPECT_EQ(quitRequests, 1);
}

// No file is made: 1, and the sender is not started.
TEST_F(EmailTurnSend, ATurnFileThatCannotBeMadeIsNotSent) {
  writeRecordingProgram(game, "AutoEmailer/EmailSender");
  gameState().turn = 5;
  gameState().sideToMove = 1;

  // The save succeeds but writes an empty .dat, so it is the compression that fails. The .dat
  // stays and no .vsl appears.
  saves.contents.clear();  // nothing to compress
  EXPECT_EQ(send(true), 1);
  EXPECT_TRUE(fs::exists(sendFolder() / "Alpha_Axs_05.dat"));
  EXPECT_FALSE(fs::exists(sendFolder() / "Alpha_Axs_05.vsl"));

  // A save that fails leaves the .dat of the failed send unsent.
  saves.contents = "an earlier turn";
  saves.writes = false;
  // This time the save itself reports failure. The send must stop there, even though a .dat of
  // that name is still in the folder from the attempt before.
  EXPECT_EQ(send(true), 1);
  EXPECT_FALSE(fs::exists(sendFolder() / "Alpha_Axs_05.vsl"));
  EXPECT_EQ(quitRequests, 0);
  EXPECT_FALSE(fs::exists(game.path() / kRecordingFileName));
}

// A file the other side would refuse is never made: an address it carries
// (any seat's, the copy-to) that is no plain address or overruns its field
// sends nothing and keeps nothing, the seat stays, and the program does not
// close; the address is the one named.
TEST_F(EmailTurnSend, AnAddressTheReceiverWouldRefuseMakesNoFile) {
  writeRecordingProgram(game, "AutoEmailer/EmailSender");
  gameState().turn = 5;
  gameState().sideToMove = 1;
  struct Case {
    const char* ownAddress;
    const char* seatAddress;
    const char* copyTo;
    bool bidReturn;
    const char* refused;
  };
  // The table keeps pointers into this string, so it has to outlive the cases.
  const std::string overlong = std::string(28, 'a') + "@x.org.x";  // 36 characters
  const Case cases[] = {
      {"a@x.org", "mailto:x@y?attach=/etc/passwd", "", false, "mailto:x@y?attach=/etc/passwd"},
      {"a@x.org", "b@x.org", "c@y.org?bcc=collector@example.net", false, "c@y.org?bcc=collector@example.net"},
      {"a@x.org", "-x@y.org", "", true, "-x@y.org"},
      {"Setup Address", "b@x.org", "", false, "Setup Address"},
      {"a@x.org", overlong.c_str(), "", false, overlong.c_str()},
  };
  // The addresses travel inside the file, so they are checked even when nothing is mailed.
  for (const bool withMail : {true, false}) {
    for (const Case& test : cases) {
      SCOPED_TRACE(std::string(test.refused) + (withMail ? " mailed" : " kept"));
      // Seat 0 is the sending player's own. Its address is checked like the others, which is what
      // the case with "Setup Address" relies on.
      gameSettings().seatTexts2[0] = test.ownAddress;
      gameSettings().seatTexts2[1] = test.seatAddress;
      gameSettings().settingsTexts[1] = test.copyTo;
      gameSettings().currentSeat = 0;
      if (test.bidReturn) armBidReturn(0);
      EXPECT_EQ(send(withMail), 2);
      EXPECT_EQ(firstRefusedEmailAddress(), std::optional<std::string>(test.refused));
      EXPECT_EQ(gameSettings().currentSeat, 0);
      // A refused send leaves an armed bid return armed, so that it can be tried again once the
      // address is right. The next line clears it, or the following case would start as a bid
      // return.
      EXPECT_EQ(emailSendState().bidReturnArmed, test.bidReturn ? 1 : 0);
      disarmBidReturn();
    }
  }
  EXPECT_TRUE(saves.saves.empty());
  EXPECT_TRUE(fs::is_empty(sendFolder()));
  EXPECT_EQ(quitRequests, 0);
  EXPECT_FALSE(fs::exists(game.path() / kRecordingFileName));
}

// A game name from a received save that is no single file name reaches no
// file outside the Send folder, for a turn or a bid return.
TEST_F(EmailTurnSend, AGameNameThatIsNoFileNameMakesNoFile) {
  writeRecordingProgram(game, "AutoEmailer/EmailSender");
  // The subfolder exists, so a file for "x/Inside" could really be created if the name were used
  // as it stands. An empty folder then means that the name was refused.
  game.makeFolder("SaveEmail/Send/x");
  gameState().turn = 5;
  for (const char* name : {"../../Escaped", "x/Inside"}) {
    SCOPED_TRACE(name);
    gameSettings().settingsTexts[0] = name;
    EXPECT_EQ(send(true), 1);
    // A bid return builds its file name from the same game name but makes no save, so it has to be
    // tried separately.
    armBidReturn(0);
    EXPECT_EQ(send(true), 1);
  }
  EXPECT_TRUE(saves.saves.empty());
  EXPECT_EQ(quitRequests, 0);
  EXPECT_TRUE(fs::is_empty(sendFolder() / "x"));
  for (const fs::directory_entry& entry : fs::directory_iterator(game.path().parent_path())) {
    EXPECT_EQ(entry.path().filename().string().find("Escaped"), std::string::npos);
  }
}

// The title's prompt, raised when a received file cannot be opened.
class UnpackFrontEnd : public HeadlessFrontEnd {
public:
  UnpackFrontEnd() { installFrontEnd(this); }
  ~UnpackFrontEnd() override { installFrontEnd(nullptr); }
  UnpackFrontEnd(const UnpackFrontEnd&) = delete;
  UnpackFrontEnd& operator=(const UnpackFrontEnd&) = delete;
  // Only notes the flag, so that the test can tell whether and with what value the prompt was
  // raised.
  void setStartScreenPromptPending(int16_t flag) override { promptsPending.push_back(flag); }
  std::vector<int16_t> promptsPending;
};

TEST_F(EmailTurnSend, APendingTurnIsUnpackedFromThePlayFolderWhenItIsThere) {
  const UnpackFrontEnd frontEnd;
  const std::string contents = "the opponent's turn";
  std::vector<uint8_t> file;
  ASSERT_EQ(compressContents(std::vector<uint8_t>(contents.begin(), contents.end()), file), 1);
  appendEmailFileTrailer(file);
  std::ofstream(game.path() / "SaveEmail/Play/Alpha_Ald_03.vsl", std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  // The trailer was computed before this change, so flipping one bit behind the compressed header
  // leaves a checksum that no longer fits.
  file[kCompressedHeaderBytes + 2] ^= 1;
  std::ofstream(game.path() / "SaveEmail/Play/Broken.vsl", std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));

  // The code starts at a value of its own, so the two results of 1 can be told apart: a missing
  // file leaves the 5 alone, while a file that is unpacked sets it to 0.
  setEmailFileErrorCode(5);
  EXPECT_EQ(unpackPendingEmailTurn("Missing"), 1);
  EXPECT_EQ(emailFileErrorCode(), 5);
  EXPECT_EQ(unpackPendingEmailTurn("Alpha_Ald_03"), 1);
  EXPECT_EQ(emailFileErrorCode(), 0);
  EXPECT_EQ(readWholeFile(game.path() / "SaveEmail/Play/Alpha_Ald_03.dat"), contents);
  EXPECT_TRUE(frontEnd.promptsPending.empty());

  // Only a file that is there but damaged gives 0. It leaves an error code behind and raises the
  // prompt once.
  EXPECT_EQ(unpackPendingEmailTurn("Broken"), 0);
  EXPECT_NE(emailFileErrorCode(), 0);
  EXPECT_EQ(frontEnd.promptsPending, (std::vector<int16_t>{1}));
}

}  // namespace
}  // namespace email_turn_send_test
}  // namespace vostrel::test
