#include "net/secure/secure_game.h"

#include <string>
#include <string_view>

#include "data/game_database.h"
#include "data/records/record_constants.h"
#include "net/secure/emg_records.h"
#include "net/secure/profile_id.h"
#include "net/secure/secure_game_support.h"
#include "net/secure/secure_guards.h"
#include "platform/files/file_system.h"
#include "rules/orders/secure_turn_files.h"
#include "rules/saved_game_services.h"
#include "rules/screen_services.h"

namespace vostrel {

namespace {

// The map at the view the checkpoint was saved at.
constexpr int32_t kSavedViewMapScreen = 126;

}  // namespace

void createSecureGameRecord() {
  GameSettings& settings = gameSettings();
  if (settings.playModeWords[kPlayModeSecurity] == 0) return;
  platform::Guid profile{};
  getProfileId(profile);
  stampCurrentSeat(profile);
  // The creator plays the side that does not move first.
  writeEmgRecord(settings.gameId, activeScenario().firstSide != kSideAllied, true, settings.currentSeat);
  setEmgRecordTurn(settings.gameId, 0);
  updateSecureGameGuards();
}

bool secureGameDataExists() {
  const std::string path = secureFilePath(kSecureTurnDataFile);
  return !path.empty() && platform::isFile(path);
}

int16_t loadSecureGame() {
  if (savedGames().loadGameWithScenario(kSaveKindSecure, std::string(kCheckpointSaveName)) != 0) return 0;
  screenServices().requestScreen(kSavedViewMapScreen);
  restoreSecureReplayFiles();
  return 1;
}

void closeSecureGame() {
  GameSettings& settings = gameSettings();
  closeEmgRecord(settings.gameId);
  settings.playModeWords[kPlayModeSecurity] = 0;
}

}  // namespace vostrel
