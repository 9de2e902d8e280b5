/*
 * Checks the addresses in the current game settings and, when one fails, records the e-mail file
 * error and raises the start screen's prompt. The check itself changes nothing; only the refusing
 * functions do.
 */
#include "net/received_email_addresses.h"

#include <algorithm>
#include <string>

#include "data/game_database.h"
#include "net/email/email_files.h"
#include "net/email_address.h"
#include "rules/front_end_services.h"

namespace vostrel {

namespace {

// "Bad Header File".
constexpr int16_t kReceivedAddressBadHeader = 21;

bool isAcceptableAddress(const std::string& address) {
  return address.size() <= kEmailTextCharacters && isPlainOrNoEmailAddress(address);
}

}  // namespace

void refuseAsBadHeader() {
  setEmailFileErrorCode(kReceivedAddressBadHeader);
  frontEnd().setStartScreenPromptPending(1);
}

std::optional<std::string> firstRefusedEmailAddress() {
  const GameSettings& settings = gameSettings();
  // Seats are searched in order and before the copy-to address, so with several bad addresses the
  // lowest seat's is the one returned.
  const auto seat = std::find_if_not(settings.seatTexts2.begin(), settings.seatTexts2.end(), isAcceptableAddress);
  if (seat != settings.seatTexts2.end()) return *seat;
  if (!isAcceptableAddress(settings.settingsTexts[1])) return settings.settingsTexts[1];
  return std::nullopt;
}

bool refuseReceivedEmailAddresses() {
  if (!firstRefusedEmailAddress()) return false;
  refuseAsBadHeader();
  return true;
}

}  // namespace vostrel
