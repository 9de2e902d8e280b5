#pragma once

#include <cstdint>
#include <string>

#include "net/ladder/ladder_report_request.h"
#include "rules/installed_service.h"

namespace vostrel {

// What the shell and the screens ask of e-mail play. Installed by it when
// it starts; without it no received file can be opened or loaded.
class EmailGameServices {
public:
  virtual ~EmailGameServices() = default;
  // Checks and unpacks a received e-mail game file; false when it cannot.
  virtual bool openReceivedEmailFile(const std::string& folder, const std::string& name) = 0;
  // Remembers the e-mail game's folder and name for its later saves.
  virtual void setEmailGameFile(const std::string& folder, const std::string& name) = 0;
  // Loads the unpacked game: 0 loaded, 1 failed.
  virtual int16_t loadEmailGameFile(const std::string& name) = 0;
  // Copies the secure-game word of the settings into the player details
  // screen.
  virtual void copySecureFlagToDetailsScreen() = 0;
  // The title (0) or the cause (1) of the last e-mail file error.
  virtual std::string getEmailFileErrorText(int16_t which) const = 0;
  // A received e-mail file is set and it is a plain turn file (no
  // tournament, bidding set-up or bid reject).
  virtual bool isPlainEmailTurnFile() const = 0;
  // Makes the next secure-game check return at once.
  virtual void skipNextSecureCheck() = 0;
  // Unpacks and loads the received e-mail game.
  virtual void openReceivedEmailGame() = 0;
  // Starts the saved secure game when there is one.
  virtual int16_t loadSecureGame() = 0;
  // The game goes on without its secure record.
  virtual void closeSecureGame() = 0;
  // The player details screen is editing its file-name field, or one of its
  // two e-mail address fields.
  virtual bool isEditingDetailsFileName() const = 0;
  virtual bool isEditingDetailsAddress() const = 0;
  // The saved secure game's data file exists.
  virtual bool secureGameDataExists() const = 0;
  // Starts the secure game's record when play starts; nothing unless the
  // settings' secure word is set. A registry key the game needs that is
  // missing is told to the player.
  virtual void createSecureGameRecord() = 0;
  // With the test flag only whether a tournament base or round file waits
  // (non-zero).
  virtual int16_t listTournamentFiles(bool testOnly) = 0;
  // Reloads the e-mail game list; non-zero when it could be read.
  virtual int16_t refreshEmailGameList() = 0;
  // Writes or replaces the current e-mail game's record in the details file.
  virtual bool registerEmailGame() = 0;
  // Runs the ladder reporter until it answers 0 or the attempts run out; the
  // last code (0 success).
  virtual int runLadderReporter(const LadderReportRequest& request) = 0;
  // What a reporter code means, for the player.
  virtual std::string ladderReplyText(int code) const = 0;
  // Writes the turn as an e-mail turn file; with mail also hands it to the
  // sender and closes the program. 0 done, 1 the file could not be made, 2
  // (with mail) nothing made or sent: an address is not a plain address.
  virtual int16_t sendEmailTurn(bool withMail) = 0;
  // The e-mail file error the title screen's prompt reports next.
  virtual void setEmailFileErrorCode(int16_t code) = 0;
  // Opens the received e-mail file the load dialog chose (its name without
  // ".vsl") from the Play folder: 0 when it could not be opened, else 1 (also
  // when there is no such file).
  virtual int16_t unpackPendingEmailTurn(const std::string& name) = 0;
};

// Without e-mail play no received file can be opened or loaded, no secure
// game, tournament or e-mail game list exists, and no reporter can start.
class NoEmailGames : public EmailGameServices {
public:
  bool openReceivedEmailFile(const std::string&, const std::string&) override { return false; }
  void setEmailGameFile(const std::string&, const std::string&) override {}
  int16_t loadEmailGameFile(const std::string&) override { return 1; }
  void copySecureFlagToDetailsScreen() override {}
  std::string getEmailFileErrorText(int16_t) const override { return {}; }
  bool isPlainEmailTurnFile() const override { return false; }
  void skipNextSecureCheck() override {}
  void openReceivedEmailGame() override {}
  int16_t loadSecureGame() override { return 0; }
  void closeSecureGame() override {}
  bool isEditingDetailsFileName() const override { return false; }
  bool isEditingDetailsAddress() const override { return false; }
  bool secureGameDataExists() const override { return false; }
  void createSecureGameRecord() override {}
  int16_t listTournamentFiles(bool) override { return 0; }
  int16_t refreshEmailGameList() override { return 0; }
  bool registerEmailGame() override { return false; }
  int runLadderReporter(const LadderReportRequest&) override { return kLadderReporterNotStarted; }
  std::string ladderReplyText(int code) const override {
    return code == kLadderReporterNotStarted ? "Could Not Start Reporter Process" : std::string();
  }
  // No turn file can be made, so every send fails into the error prompt.
  int16_t sendEmailTurn(bool) override { return 1; }
  void setEmailFileErrorCode(int16_t) override {}
  int16_t unpackPendingEmailTurn(const std::string&) override { return 0; }
};

inline EmailGameServices& emailGames() { return installedService<EmailGameServices, NoEmailGames>().get(); }
inline void installEmailGames(EmailGameServices* services) {
  installedService<EmailGameServices, NoEmailGames>().install(services);
}

}  // namespace vostrel
