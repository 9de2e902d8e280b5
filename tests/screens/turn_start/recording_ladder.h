#pragma once

#include <string>
#include <vector>

#include "ui/services/email_game_services.h"

namespace vostrel::test {

// E-mail play whose reporter answers each report with the next code of its
// list (0 once the list is used up) and names each code by its number.
// Installed for its lifetime.
class RecordingLadder : public NoEmailGames {
public:
  RecordingLadder() { installEmailGames(this); }
  ~RecordingLadder() override { installEmailGames(nullptr); }
  RecordingLadder(const RecordingLadder&) = delete;
  RecordingLadder& operator=(const RecordingLadder&) = delete;

  bool registerEmailGame() override {
    ++registrations;
    return true;
  }
  int runLadderReporter(const LadderReportRequest& request) override {
    reports.push_back(request);
    return reports.size() <= answers.size() ? answers[reports.size() - 1] : 0;
  }
  std::string ladderReplyText(int code) const override { return "reply " + std::to_string(code); }

  std::vector<int> answers;
  std::vector<LadderReportRequest> reports;
  int registrations = 0;
};

}  // namespace vostrel::test
