#include "net/secure/secure_game.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "data/game_database.h"
#include "data/records/record_constants.h"
#include "net/secure/checkpoint_file_set.h"
#include "net/secure/emg_records.h"
#include "net/secure/profile_id.h"
#include "net/secure/secure_game_support.h"
#include "net/secure/secure_guards.h"
#include "net/email/email_files.h"
#include "platform/files/file_system.h"
#include "rules/front_end_services.h"
#include "rules/orders/secure_turn_files.h"
#include "rules/saved_game_services.h"
#include "rules/screen_services.h"

namespace vostrel {

namespace {

// The map at the view the checkpoint was saved at.
constexpr int32_t kSavedViewMapScreen = 126;
constexpr int32_t kSecureResumeTitleScreen = 2;
// "Security failed".
constexpr int16_t kSecureResumeGuardFailed = 23;

}  // namespace

CheckpointResult createSecureGameRecord() {
  GameSettings& settings = gameSettings();
  if (settings.playModeWords[kPlayModeSecurity] == 0) return {};
  platform::Guid profile{};
  getProfileId(profile);
  stampCurrentSeat(profile);
  // The creator plays the side that does not move first. The new record
  // changes the digest that guards every secure game's checkpoint.
  writeAsCheckpointSet([&] {
    writeEmgRecord(settings.gameId, activeScenario().firstSide != kSideAllied, true, settings.currentSeat);
    setEmgRecordTurn(settings.gameId, 0);
    updateSecureGameGuards();
  });
  if (std::optional<std::string> missing = missingSecureRegistryKey()) return {kCheckpointFailed, std::move(*missing)};
  return {};
}

bool secureGameDataExists() {
  const std::string path = secureFilePath(kSecureTurnDataFile);
  return !path.empty() && platform::isFile(path);
}

// The checkpoint and the records it is tied to must be as this machine left
// them: one changed by hand (its dice among them) is not resumed, and the
// title says so.
int16_t loadSecureGame() {
  if (verifySecureGameGuards() != 0) {
    setEmailFileErrorCode(kSecureResumeGuardFailed);
    frontEnd().setStartScreenPromptPending(1);
    screenServices().requestScreen(kSecureResumeTitleScreen);
    return 0;
  }
  if (savedGames().loadGameWithScenario(kSaveKindSecure, std::string(kCheckpointSaveName)) != 0) return 0;
  screenServices().requestScreen(kSavedViewMapScreen);
  restoreSecureReplayFiles();
  restoreCheckpointDice();
  return 1;
}

void closeSecureGame() {
  GameSettings& settings = gameSettings();
  // The records' digest guards the checkpoint of any other secure game.
  writeAsCheckpointSet([&] {
    closeEmgRecord(settings.gameId);
    updateSecureGameGuards();
  });
  settings.playModeWords[kPlayModeSecurity] = 0;
}

}  // namespace vostrel
