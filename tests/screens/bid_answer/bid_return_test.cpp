/*
 * Checks what rejecting a bid does on disk and in the mail. The reject command copies the received
 * bid file into the Send folder under a reject name, arms the bid return and asks for the next
 * screen; the following send then passes that copy to the mail program. The fixture keeps the game
 * folder and the received folder apart, so a test can tell where a file was read from and where it
 * was written. A recording program takes the mailer's place and leaves its arguments in the game
 * folder. The second test feeds names and folders for which no copy may be made.
 */
#include "screens/bid_answer/bid_return_copy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "net/email/email_send_state.h"
#include "net/email/email_turn_send.h"
#include "screens/bid_answer/bid_answer_screen.h"
#include "screens/email_games/email_session.h"
#include "support/files/temp_folder.h"
#include "support/stand_ins/recording_game_services.h"
#include "support/stand_ins/recording_program.h"
#include "ui/screen/screen_dispatch.h"

namespace vostrel::test {
namespace bid_return_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kReceivedBid = "the bid as it was received";
constexpr const char* kOlderBid = "a bid rejected before";

// A game folder with its Send folder, and the folder the command line named
// the received bid in.
class BidReturnTest : public ::testing::Test {
protected:
  // The globals are reset before anything is set, since a reset afterwards would undo the folder,
  // names and seat given here. The temporary folders are members, so they exist by the time this
  // body uses their paths.
  BidReturnTest() {
    resetGameGlobals();
    resetEmailSendState();
    game_.makeFolder("SaveEmail/Send");
    folders().programFolder = game_.path().string();
    setEmailGameFile(received_.path().string(), "Alpha_Bidding_Setup");
    GameSettings& settings = gameSettings();
    settings.settingsTexts[0] = "Alpha";
    settings.seatTexts2[0] = "bidder@x.org";
    settings.seatTexts2[1] = "answer@x.org";
    // Seat 1 answers the bid, so the returned mail is expected to go to the address of seat 0.
    settings.currentSeat = 1;
  }
  // This body runs before the members are destroyed, so the global state stops naming the
  // temporary folders while they still exist.
  ~BidReturnTest() override {
    emailSession().setTournamentFileName("");
    resetEmailSendState();
    resetGameGlobals();
  }

  fs::path sendFile(const std::string& name) const { return game_.path() / "SaveEmail" / "Send" / name; }
  // Lists the top level only, and in no guaranteed order, so comparing the result with a list is
  // dependable for a single entry. A subfolder made by mistake would appear under its own name.
  std::vector<std::string> sendFolderNames() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(game_.path() / "SaveEmail" / "Send")) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  TempFolder game_;
  TempFolder received_;
  RecordingScreen screen_;
};

TEST_F(BidReturnTest, RejectingCopiesTheReceivedBidOverTheOlderReturnAndTheNextSendMailsIt) {
  // In a tournament the source takes its name from the tournament file, but the target takes it
  // from the game name: Cup_Tournament_03_Cy.vsl is returned as
  // Cup_03_Tournament_Bidding_Reject.vsl.
  const struct {
    const char* name;
    const char* gameName;
    const char* tournamentFile;
    const char* source;
    const char* target;
  } cases[] = {
      {"a plain bid", "Alpha", "", "Alpha_Bidding_Setup.vsl", "Alpha_Bidding_Reject.vsl"},
      {"a tournament bid", "Cup_03", "Cup_Tournament_03_Cy", "Cup_Tournament_03_Cy.vsl",
       "Cup_03_Tournament_Bidding_Reject.vsl"},
  };
  writeRecordingProgram(game_, "AutoEmailer/EmailSender");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const bool tournament = test.tournamentFile[0] != '\0';
    GameSettings& settings = gameSettings();
    settings.settingsTexts[0] = test.gameName;
    settings.playModeWords[kPlayModeTournament] = tournament ? 1 : 0;
    settings.currentSeat = 1;
    emailSession().setTournamentFileName(test.tournamentFile);
    received_.writeFile(test.source, kReceivedBid);
    // In a tournament the set-up file of the game's name is not the bid.
    if (tournament) received_.writeFile(std::string(test.gameName) + "_Bidding_Setup.vsl", "not this one");
    // An older return already lies at the target, so the copy has to replace it and not merely
    // create a file.
    game_.writeFile(std::string("SaveEmail/Send/") + test.target, kOlderBid);
    screen_.requestedScreens.clear();
    // Without this, waiting for the record in the second case could pick up the one left by the
    // first. Removing a file that does not exist is no error.
    fs::remove(game_.path() / kRecordingFileName);

    EXPECT_EQ(handleBidAnswerCommand(kBidAnswerReject, 0), kAnswerScreenClosed);

    EXPECT_EQ(readWholeFile(sendFile(test.target)), kReceivedBid);
    EXPECT_EQ(emailSendState().bidReturnArmed, 1);
    EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{120});

    int quitRequests = 0;
    ASSERT_EQ(sendEmailTurn(true, [&quitRequests] { ++quitRequests; }), 0);
    // The mailer is a separate program, so its record has to be waited for before its arguments
    // can be compared.
    const std::optional<ProgramRecord> record = awaitProgramRecord(game_.path());
    ASSERT_TRUE(record.has_value());
    // The mailer is given the resolved path. Resolving it here needs the file to exist, which the
    // comparison of its content above has already shown.
    const std::vector<std::string> expected = {"-f", (fs::canonical(sendFile(test.target))).string(),
                                               "-e", "bidder@x.org",
                                               "-s", "Returning Bid Game",
                                               "-m", "You start the game."};
    EXPECT_EQ(record->arguments, expected);
    EXPECT_EQ(quitRequests, 1);
  }
}

// Nothing is copied, the older return stays as it was and nothing lands
// outside the Send folder; the player still goes on to the send.
TEST_F(BidReturnTest, ANameThatIsNoFileNameOrAMissingBidCopiesNothing) {
  // Joined to the Send folder, the game name ../Alpha would give
  // SaveEmail/Alpha_Bidding_Reject.vsl, and Send/Alpha would give a path in a folder within it.
  // Beta is a proper name, but no Beta_Bidding_Setup.vsl was received.
  const struct {
    const char* name;
    const char* gameName;
    const char* tournamentFile;
    bool commandLineFolder;
  } cases[] = {
      {"the game name climbs out", "../Alpha", "", true},
      {"the tournament file name climbs out", "Alpha", "../Alpha_Bidding_Setup", true},
      {"the game name holds a folder", "Send/Alpha", "", true},
      {"no received file of that name", "Beta", "", true},
      {"no command-line folder", "Alpha", "", false},
  };
  received_.writeFile("Alpha_Bidding_Setup.vsl", kReceivedBid);
  // From the Send folder, ../Alpha_Bidding_Setup leads to this file, so a climbing name would find
  // something to copy if it were followed.
  game_.writeFile("SaveEmail/Alpha_Bidding_Setup.vsl", kReceivedBid);
  game_.writeFile("SaveEmail/Send/Alpha_Bidding_Reject.vsl", kOlderBid);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    GameSettings& settings = gameSettings();
    settings.settingsTexts[0] = test.gameName;
    settings.playModeWords[kPlayModeTournament] = test.tournamentFile[0] != '\0' ? 1 : 0;
    emailSession().setTournamentFileName(test.tournamentFile);
    setEmailGameFile(test.commandLineFolder ? received_.path().string() : "", "Alpha_Bidding_Setup");
    screen_.requestedScreens.clear();

    // Called directly for its result, since the command gives the same answer whether or not a
    // file was copied.
    EXPECT_FALSE(copyBidFilesForReturn());
    EXPECT_EQ(handleBidAnswerCommand(kBidAnswerReject, 0), kAnswerScreenClosed);

    EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{120});
    // The older return must be the single entry, which also rules out a copy under another name or
    // a new subfolder.
    EXPECT_EQ(sendFolderNames(), std::vector<std::string>{"Alpha_Bidding_Reject.vsl"});
    EXPECT_EQ(readWholeFile(sendFile("Alpha_Bidding_Reject.vsl")), kOlderBid);
    EXPECT_FALSE(fs::exists(game_.path() / "SaveEmail" / "Alpha_Bidding_Reject.vsl"));
    EXPECT_FALSE(fs::exists(game_.path() / "SaveEmail" / "Alpha_Tournament_Bidding_Reject.vsl"));
  }
}

}  // namespace
}  // namespace bid_return_test
}  // namespace vostrel::test
