/*
 * Turns the facts of a game into the argument list of the e-mail sender. emailSendKind picks the
 * kind of mail, emailSenderTexts words it, and emailSenderArguments checks the recipients before
 * it lays the texts out behind their flags. Nothing is kept between calls: each result depends on
 * the arguments alone.
 */
#include "net/email/email_sender_arguments.h"

#include <algorithm>

#include "data/records/record_constants.h"
#include "net/email_address.h"

namespace vostrel {

namespace {

// Any side but kSideAllied reads as Axis.
std::string emailSideWord(int16_t sideToMove) { return sideToMove == kSideAllied ? "Allied" : "Axis"; }

}  // namespace

EmailSendKind emailSendKind(int16_t turn, bool bidReturn) {
  if (bidReturn) return EmailSendKind::bidReturn;
  return turn == 0 ? EmailSendKind::setUp : EmailSendKind::turn;
}

EmailSenderTexts emailSenderTexts(EmailSendKind kind, const EmailSendFacts& facts) {
  EmailSenderTexts texts;
  texts.recipient = facts.seatAddress;
  // Returning before the copy-to address is joined on keeps a bid return to the seat alone.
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

std::vector<std::string> emailRecipientAddresses(const std::string& recipient) {
  std::vector<std::string> addresses;
  size_t start = 0;
  // For "one, two" the comma is at 3, so the first piece is "one" and the next starts at 4 as "
  // two", trimmed to "two". A text without a comma gives one piece, so the list is never empty.
  for (;;) {
    const size_t comma = recipient.find(',', start);
    std::string piece = recipient.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    const size_t first = piece.find_first_not_of(' ');
    const size_t last = piece.find_last_not_of(' ');
    // A piece of nothing but spaces is kept as an empty address. Tabs are not trimmed, and the
    // plain-address test then refuses them.
    addresses.push_back(first == std::string::npos ? std::string() : piece.substr(first, last - first + 1));
    if (comma == std::string::npos) return addresses;
    start = comma + 1;
  }
}

bool areEmailRecipientsPlain(const std::string& recipient) {
  const std::vector<std::string> addresses = emailRecipientAddresses(recipient);
  return std::all_of(addresses.begin(), addresses.end(),
                     [](const std::string& address) { return isPlainOrNoEmailAddress(address); });
}

std::optional<std::vector<std::string>> emailSenderArguments(const std::string& attachment,
                                                             const EmailSenderTexts& texts) {
  // One refused address stops the whole mail; the list is not shortened to the good ones.
  if (!areEmailRecipientsPlain(texts.recipient)) return std::nullopt;
  return std::vector<std::string>{"-f", attachment, "-e", texts.recipient, "-s", texts.subject, "-m", texts.message};
}

}  // namespace vostrel
