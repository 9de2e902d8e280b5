#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "screens/game_start/game_start_screen.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/services/email_game_services.h"
#include "ui/services/map_screen_services.h"

namespace vostrel::test {

// The front end as the program has it: the choices are the loaded scenario's
// play options, and the hot-seat and prompt words are the screen's own.
class GameStartFrontEnd : public RecordingFrontEnd {
public:
  SideOptionBlocks& gameStartChoices() override { return gameDatabase().gameStrings.gameOptionDefaults; }
  bool isHotSeatChosen() const override { return vostrel::isHotSeatChosen(); }
  void clearGameStartPending() override { vostrel::clearGameStartPending(); }
};

// E-mail play with or without a secure game's data, counting the secure
// records started; the map view's origin is recorded.
class GameStartRecorder : public NoEmailGames, public HeadlessMapScreen {
public:
  GameStartRecorder() {
    installEmailGames(this);
    installMapScreen(this);
  }
  ~GameStartRecorder() override {
    installEmailGames(nullptr);
    installMapScreen(nullptr);
  }
  GameStartRecorder(const GameStartRecorder&) = delete;
  GameStartRecorder& operator=(const GameStartRecorder&) = delete;

  bool secureGameDataExists() const override { return secureData; }
  void createSecureGameRecord() override { ++secureRecords; }
  void setViewOrigin(int32_t column, int32_t row) override {
    viewOrigins.push_back(std::to_string(column) + "," + std::to_string(row));
  }

  bool secureData = false;
  int secureRecords = 0;
  std::vector<std::string> viewOrigins;
};

// The choice word a test sets, by side block and word.
inline int16_t& gameStartChoice(int block, int word) {
  return gameDatabase().gameStrings.gameOptionDefaults[static_cast<size_t>(block)][static_cast<size_t>(word)];
}

}  // namespace vostrel::test
