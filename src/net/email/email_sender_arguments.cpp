#include "net/email/email_sender_arguments.h"

#include "data/records/record_constants.h"

namespace vostrel {

namespace {

std::string emailSideWord(int16_t sideToMove) { return sideToMove == kSideAllied ? "Allied" : "Axis"; }

}  // namespace

EmailSendKind emailSendKind(int16_t turn, bool bidReturn) {
  if (bidReturn) return EmailSendKind::bidReturn;
  return turn == 0 ? EmailSendKind::setUp : EmailSendKind::turn;
}

EmailSenderTexts emailSenderTexts(EmailSendKind kind, const EmailSendFacts& facts) {
  EmailSenderTexts texts;
  texts.recipient = facts.seatAddress;
  if (kind == EmailSendKind::bidReturn) {
    texts.subject = "Returning Bid Game";
    texts.message = "You start the game.";
    return texts;
  }
  if (!facts.copyTo.empty()) texts.recipient += ", " + facts.copyTo;
  const std::string side = emailSideWord(facts.sideToMove);
  if (kind == EmailSendKind::setUp) {
    texts.subject = facts.gameName + " Setup";
    texts.message = side + " Setup of " + facts.scenarioName;
  } else {
    const std::string turn = std::to_string(facts.turn);
    texts.subject = facts.gameName + " Turn " + turn;
    texts.message = side + " Turn " + turn + " of " + facts.scenarioName;
  }
  return texts;
}

std::vector<std::string> emailSenderArguments(const std::string& attachment, const EmailSenderTexts& texts) {
  return {"-f", attachment, "-e", texts.recipient, "-s", texts.subject, "-m", texts.message};
}

}  // namespace vostrel
