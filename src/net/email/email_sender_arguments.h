#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vostrel {

// The installation's e-mail sender, below the game folder. It is given the
// file to attach, the recipient, the subject and the message, each as one
// argument exactly as the game holds it.
inline constexpr std::string_view kEmailSenderProgram = "AutoEmailer\\EmailSender";

enum class EmailSendKind { turn, setUp, bidReturn };

// What a mail tells of the game it carries.
struct EmailSendFacts {
  std::string gameName;
  int16_t turn = 0;
  int16_t sideToMove = 0;
  std::string scenarioName;
  // The address of the seat the turn goes to, and the copy-to address.
  std::string seatAddress;
  std::string copyTo;
};

struct EmailSenderTexts {
  std::string recipient;
  std::string subject;
  std::string message;
};

// Before the first turn a game sends its set-up; a rejected bid goes back
// instead of any turn.
EmailSendKind emailSendKind(int16_t turn, bool bidReturn);

// A turn: "<game> Turn 12", "Axis Turn 12 of <scenario>"; a set-up:
// "<game> Setup", "Allied Setup of <scenario>"; a bid return: "Returning Bid
// Game", "You start the game.". Turns and set-ups also go to the copy-to
// address when there is one ("<seat>, <copy-to>"); a bid return never does.
EmailSenderTexts emailSenderTexts(EmailSendKind kind, const EmailSendFacts& facts);

// The addresses of a recipient text: its pieces between commas, without the
// blanks around them.
std::vector<std::string> emailRecipientAddresses(const std::string& recipient);

// Every address of the recipient text is a plain address; an empty one (a
// seat nobody filled in) sends to no one and passes.
bool areEmailRecipientsPlain(const std::string& recipient);

// "-f FILE -e TO -s SUBJECT -m MESSAGE", each piece one argument; none when
// an address of TO is not a plain address, so that no text of the opponent's
// reaches the mail program as anything but a recipient.
std::optional<std::vector<std::string>> emailSenderArguments(const std::string& attachment,
                                                             const EmailSenderTexts& texts);

}  // namespace vostrel
