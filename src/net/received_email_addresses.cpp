#include "net/received_email_addresses.h"

#include <algorithm>

#include "data/game_database.h"
#include "net/email/email_files.h"
#include "net/email_address.h"
#include "rules/front_end_services.h"

namespace vostrel {

namespace {

// "Bad Header File".
constexpr int16_t kReceivedAddressBadHeader = 21;

}  // namespace

bool refuseReceivedEmailAddresses() {
  const GameSettings& settings = gameSettings();
  const bool plain = std::all_of(settings.seatTexts2.begin(), settings.seatTexts2.end(),
                                 [](const std::string& address) { return isPlainOrNoEmailAddress(address); }) &&
                     isPlainOrNoEmailAddress(settings.settingsTexts[1]);
  if (plain) return false;
  setEmailFileErrorCode(kReceivedAddressBadHeader);
  frontEnd().setStartScreenPromptPending(1);
  return true;
}

}  // namespace vostrel
