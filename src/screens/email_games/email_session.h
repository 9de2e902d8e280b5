#pragma once

#include <string>

#include "rules/session_services.h"

namespace vostrel {

// The session as e-mail play sees it: the tournament block is the one the
// last received tournament file carried. Turn-end records and secure checks
// answer as a local game until secure games are built.
class EmailSession : public LocalOnlySession {
public:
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
