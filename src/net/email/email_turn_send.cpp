#include "net/email/email_turn_send.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "data/game_database.h"
#include "net/email/email_files.h"
#include "net/email/email_send_state.h"
#include "net/email/email_sender_arguments.h"
#include "net/email/email_turn_names.h"
#include "net/email_recipient.h"
#include "net/received_email_addresses.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/files/own_folder.h"
#include "platform/process/installed_program.h"
#include "platform/system_error.h"
#include "rules/front_end_services.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/saved_game_services.h"

namespace vostrel {

namespace {

constexpr std::string_view kEmailTurnSendFolder = "SaveEmail\\Send";
constexpr std::string_view kEmailTurnPlayFolder = "SaveEmail\\Play";
constexpr std::string_view kEmailTurnReceivedEnding = ".vsl";
constexpr int16_t kEmailTurnDone = 0;
constexpr int16_t kEmailTurnNotMade = 1;
constexpr int16_t kEmailTurnAddressRefused = 2;

EmailSendFacts currentEmailSendFacts() {
  const GameSettings& settings = gameSettings();
  EmailSendFacts facts;
  facts.gameName = settings.settingsTexts[0];
  facts.copyTo = settings.settingsTexts[1];
  facts.seatAddress = settings.seatTexts2[settings.currentSeat % kSeatCount];
  facts.turn = gameState().turn;
  facts.sideToMove = gameState().sideToMove;
  facts.scenarioName = activeScenario().scenarioName;
  return facts;
}

// The sender runs in the game folder, so it is given the file's whole path.
std::optional<std::string> sendFolderHostPath(const std::string& name) {
  const std::optional<std::string> file =
      platform::fileInOwnFolder(folders().programFolder, kEmailTurnSendFolder, name);
  if (!file) return std::nullopt;
  std::error_code error;
  const std::filesystem::path whole = std::filesystem::absolute(platform::toHostPath(*file), error);
  if (error) return std::nullopt;
  return whole.string();
}

void reportEmailSenderNotStarted(const std::string& attachment) {
  std::fprintf(stderr, "The e-mail sender %s could not be started (%s): %s waits in SaveEmail/Send to be mailed\n",
               std::string(kEmailSenderProgram).c_str(), platform::systemErrorText(platform::lastSystemError()).c_str(),
               attachment.c_str());
}

void mailEmailTurnFile(const std::string& attachment, EmailSendKind kind, const std::function<void()>& requestQuit) {
  const EmailSenderTexts texts = emailSenderTexts(kind, currentEmailSendFacts());
  const std::optional<std::vector<std::string>> arguments = emailSenderArguments(attachment, texts);
  if (!arguments || !platform::startInstalledProgram(folders().programFolder, kEmailSenderProgram, *arguments)) {
    reportEmailSenderNotStarted(attachment);
  }
  if (requestQuit) requestQuit();
}

// The bid-return file is put into the Send folder by the bidding screen.
int16_t sendBidReturn(bool withMail, const std::function<void()>& requestQuit) {
  const GameSettings& settings = gameSettings();
  const std::string name =
      bidReturnFileName(settings.settingsTexts[0], settings.playModeWords[kPlayModeTournament] != 0);
  const std::optional<std::string> attachment =
      platform::isSingleComponentName(name) ? sendFolderHostPath(name) : std::nullopt;
  if (!attachment) return kEmailTurnNotMade;
  if (withMail) mailEmailTurnFile(*attachment, EmailSendKind::bidReturn, requestQuit);
  return kEmailTurnDone;
}

std::string currentEmailTurnFileBase() {
  const GameSettings& settings = gameSettings();
  return emailTurnFileBase(settings.settingsTexts[0], gameState().turn, gameState().sideToMove,
                           settings.playModeWords[kPlayModeBidding] != 0);
}

}  // namespace

bool saveEmailTurnFile() {
  const std::string base = currentEmailTurnFileBase();
  emailSendState().turnFileName = base;
  return savedGames().saveGameAs(base, kSaveKindEmail, false);
}

int16_t sendEmailTurn(bool withMail, const std::function<void()>& requestQuit) {
  GameSettings& settings = gameSettings();
  EmailSendState& state = emailSendState();
  // The file carries every seat's address and the copy-to address, which
  // its receiver checks: one it would refuse makes no file, sent or kept,
  // and the seat stays.
  if (firstRefusedEmailAddress()) return kEmailTurnAddressRefused;
  settings.currentSeat = static_cast<uint8_t>(nextEmailRecipientIndex(settings.currentSeat));
  if (state.bidReturnArmed != 0) {
    state.bidReturnArmed = 0;
    return sendBidReturn(withMail, requestQuit);
  }
  // The game name becomes a file name: one that could reach outside the
  // Send folder makes no file at all.
  const std::string base = currentEmailTurnFileBase();
  if (!platform::isSingleComponentName(base)) return kEmailTurnNotMade;
  endTurnRecording();
  // A turn file left by an earlier failed send must not go out in place of
  // this one.
  if (!saveEmailTurnFile()) return kEmailTurnNotMade;
  if (compressEmailTurnFile(base) != 1) return kEmailTurnNotMade;
  if (!withMail) return kEmailTurnDone;
  const std::optional<std::string> attachment = sendFolderHostPath(base + ".vsl");
  if (!attachment) return kEmailTurnNotMade;
  mailEmailTurnFile(*attachment, emailSendKind(gameState().turn, false), requestQuit);
  return kEmailTurnDone;
}

int16_t unpackPendingEmailTurn(const std::string& name) {
  const std::string& programFolder = folders().programFolder;
  const std::string playFolder = platform::joinProgramPath(programFolder, kEmailTurnPlayFolder);
  if (platform::isSingleComponentName(name)) {
    const std::optional<std::string> file =
        platform::fileInOwnFolder(programFolder, kEmailTurnPlayFolder, name + std::string(kEmailTurnReceivedEnding));
    if (file && !platform::isFile(*file)) return 1;
  }
  // A name that is no file name is refused by the opening, which says why.
  if (openReceivedEmailFile(playFolder, name)) return 1;
  frontEnd().setStartScreenPromptPending(1);
  return 0;
}

}  // namespace vostrel
