#pragma once

#include "ui/services/email_game_services.h"

namespace vostrel {

// E-mail play as the shell and the screens use it: received files opened,
// checked and loaded, turns sent through the installation's sender, and the
// e-mail game list kept, secure games bound to this machine, and the
// tournament files the tournament screen makes rounds from.
class ScreenEmailGames : public NoEmailGames {
public:
  bool openReceivedEmailFile(const std::string& folder, const std::string& name) override;
  void setEmailGameFile(const std::string& folder, const std::string& name) override;
  int16_t loadEmailGameFile(const std::string& name) override;
  std::string getEmailFileErrorText(int16_t which) const override;
  bool isPlainEmailTurnFile() const override;
  void openReceivedEmailGame() override;
  void skipNextSecureCheck() override;
  int16_t loadSecureGame() override;
  void closeSecureGame() override;
  bool secureGameDataExists() const override;
  void createSecureGameRecord() override;
  void copySecureFlagToDetailsScreen() override;
  bool isEditingDetailsFileName() const override;
  bool isEditingDetailsAddress() const override;
  int16_t listTournamentFiles(bool testOnly) override;
  int16_t refreshEmailGameList() override;
  bool registerEmailGame() override;
  int runLadderReporter(const LadderReportRequest& request) override;
  std::string ladderReplyText(int code) const override;
  int16_t sendEmailTurn(bool withMail) override;
  void setEmailFileErrorCode(int16_t code) override;
  int16_t unpackPendingEmailTurn(const std::string& name) override;
};

// The one instance the front end installs.
ScreenEmailGames& screenEmailGames();

}  // namespace vostrel
