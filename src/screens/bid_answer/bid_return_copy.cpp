/*
 * Copies the received bid file from the folder it came in to the Send folder under its reject
 * name. The source and target names both depend on whether the game is a tournament, and are
 * checked before a path is built.
 */
#include "screens/bid_answer/bid_return_copy.h"

#include <optional>
#include <string>
#include <string_view>

#include "data/game_database.h"
#include "net/email/email_send_state.h"
#include "net/email/email_turn_names.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/files/own_folder.h"
#include "screens/email_games/email_session.h"

namespace vostrel {

namespace {

constexpr std::string_view kBidReturnSendFolder = "SaveEmail\\Send";
constexpr std::string_view kBidReturnEnding = ".vsl";

}  // namespace

bool copyBidFilesForReturn() {
  const GameSettings& settings = gameSettings();
  const bool tournament = settings.playModeWords[kPlayModeTournament] != 0;
  // The name the bid return is sent under, so the file copied is the file mailed.
  const std::string& gameName = settings.settingsTexts[0];
  // Outside a tournament, a game named Alpha gives "Alpha_Bidding_Setup.vsl".
  const std::string source =
      (tournament ? emailSession().tournamentFileName() : gameName + "_Bidding_Setup") + std::string(kBidReturnEnding);
  const std::string target = bidReturnFileName(gameName, tournament);
  const std::string& receivedFolder = emailSendState().gameFolder;
  // A name with a folder part could lead the joined path out of its folder, so it stops the copy.
  if (receivedFolder.empty() || !platform::isSingleComponentName(source) || !platform::isSingleComponentName(target)) {
    return false;
  }
  const std::optional<std::string> to =
      platform::fileInOwnFolder(folders().programFolder, kBidReturnSendFolder, target);
  // Without a target path the copy is not attempted and the result is false.
  return to && platform::copyFile(platform::joinProgramPath(receivedFolder, source), *to);
}

}  // namespace vostrel
