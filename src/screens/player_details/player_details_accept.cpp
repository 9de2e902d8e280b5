#include "screens/player_details/player_details_accept.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "data/game_database.h"
#include "data/records/ladder_logon.h"
#include "loading/saved_games/saved_games.h"
#include "net/email_address.h"
#include "net/md5.h"
#include "platform/files/host_path.h"
#include "platform/process/random_guid.h"
#include "screens/bid_system/game_option_block.h"
#include "screens/player_details/email_setup_seats.h"
#include "screens/player_details/player_details_state.h"
#include "screens/turn_start/ladder_report.h"
#include "shell/options/logon_file.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr char kDetailsPasswordMark = '*';
constexpr const char* kDetailsLogonErrorPrefix = "Logon Error: ";

// A password typed in place of the marks replaces the stored one, of which
// only the length and the digest are kept. The ladder is then told of the
// scenario; its answer is the logon message.
bool testLadderLogon() {
  PlayerDetailsState& state = playerDetailsState();
  if (state.password.find_first_not_of(kDetailsPasswordMark) != std::string::npos) {
    LadderLogon& logon = ladderLogon();
    logon.passwordLength = static_cast<int16_t>(state.password.size());
    logon.passwordDigest = md5HexOfString(state.password);
  }
  std::string reply;
  if (sendLadderReport(kLadderReportScenario, 0, &reply) == 0) {
    state.logonMessage = kDetailsLogonErrorPrefix + reply;
    return false;
  }
  state.logonMessage = reply;
  return true;
}

// The first typed address that is not a plain address; none when both are
// plain or not filled in.
std::optional<std::string> refusedDetailsAddress(const GameSettings& settings) {
  for (const std::string* address : {&settings.emailSetupAddress, &settings.emailSecondAddress}) {
    if (!isPlainOrNoEmailAddress(*address)) return *address;
  }
  return std::nullopt;
}

}  // namespace

void prepareLadderLogonTexts() {
  PlayerDetailsState& state = playerDetailsState();
  state.password.assign(static_cast<size_t>(std::max<int16_t>(ladderLogon().passwordLength, 0)), kDetailsPasswordMark);
  state.logonMessage.clear();
}

bool isAcceptableEmailFileName(std::string_view name) {
  return classifyEmailFileName(name, nullptr, nullptr, nullptr, nullptr) == 0 && platform::isSingleComponentName(name);
}

bool acceptEmailGame(std::string& refusal) {
  refusal.clear();
  GameSettings& settings = gameSettings();
  if (const std::optional<platform::Guid> id = platform::newRandomGuid()) settings.gameId = *id;
  endTextEntry();
  storeDetailsFields();
  if (const std::optional<std::string> address = refusedDetailsAddress(settings)) {
    refusal = plainEmailAddressRefusal(*address);
    return false;
  }
  if (!testLadderLogon()) {
    refusal = playerDetailsState().logonMessage;
    return false;
  }
  writeLogonFile();
  if (!isAcceptableEmailFileName(settings.emailFileName)) return false;
  if (settings.playModeWords[kPlayModeBidding] == 0) restoreGameOptionBlockForEmailGame();
  // Two people play an e-mail game, whichever side the scenario would give
  // the computer: once the game is an e-mail game its players cannot be
  // changed on the game-start screen.
  for (const int side : {kSideAxis, kSideAllied}) {
    gameDatabase().gameStrings.gameOptionDefaults[side][kOptionComputerLevel] = 0;
  }
  takeEmailSetupIntoSeats();
  settings.playModeWords[kPlayModeEmailGame] = 1;
  return true;
}

}  // namespace vostrel
