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

bool isAcceptableReceivedAddress(const std::string& address) {
  return address.size() <= kEmailTextCharacters && isPlainOrNoEmailAddress(address);
}

}  // namespace

void refuseAsBadHeader() {
  setEmailFileErrorCode(kReceivedAddressBadHeader);
  frontEnd().setStartScreenPromptPending(1);
}

bool refuseReceivedEmailAddresses() {
  const GameSettings& settings = gameSettings();
  const bool acceptable =
      std::all_of(settings.seatTexts2.begin(), settings.seatTexts2.end(), isAcceptableReceivedAddress) &&
      isAcceptableReceivedAddress(settings.settingsTexts[1]);
  if (acceptable) return false;
  refuseAsBadHeader();
  return true;
}

}  // namespace vostrel
