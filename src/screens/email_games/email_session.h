#pragma once

#include <string>

#include "rules/session_services.h"

namespace vostrel {

// The session as e-mail play sees it: the tournament block is the one the
// last received tournament file carried; every order keeps the hot-seat save
// or the secure game's checkpoint (one not kept is told on screen), and a
// received game must agree with this machine's secure record.
class EmailSession : public LocalOnlySession {
public:
  void saveTurnEndState() override;
  int16_t checkSecureGame() override;
  void refuseReceivedFile() override;
  void deleteSecureGameFiles() override;
  void setTournamentFileName(const std::string& name) override { tournamentFileName_ = name; }
  const TournamentBlock& tournamentBlock() const override;

  const std::string& tournamentFileName() const { return tournamentFileName_; }

private:
  std::string tournamentFileName_;
  mutable TournamentBlock decoded_;
};

// The one instance the front end installs.
EmailSession& emailSession();

}  // namespace vostrel
