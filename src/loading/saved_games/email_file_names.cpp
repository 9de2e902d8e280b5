#include <algorithm>
#include <cctype>
#include <string>

#include "loading/saved_games/saved_games.h"

namespace vostrel {

namespace {

void raise(int16_t* flag) {
  if (flag != nullptr) *flag = 1;
}

}  // namespace

int16_t classifyEmailFileName(std::string_view name, int16_t* tournament, int16_t* secureSetup,
                              int16_t* biddingSetup, int16_t* bidReject) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const auto holds = [&lower](std::string_view text) { return lower.find(text) != std::string::npos; };

  // Each test that applies replaces the result of the ones before it, so a
  // name that cannot be a file name wins over any game it claims to be.
  int16_t result = 0;
  if (holds("_tournament")) {
    raise(tournament);
    result = 3;
  }
  if (holds("_secure_setup")) {
    raise(secureSetup);
    result = 4;
  }
  if (holds("_bidding_setup")) {
    raise(biddingSetup);
    result = 5;
  }
  if (holds("_bidding_reject")) {
    raise(bidReject);
    raise(secureSetup);
    result = 6;
  }
  if (lower.empty()) result = 2;
  if (lower.find_first_of("|><?*:-/\\") != std::string::npos) result = 1;
  return result;
}

}  // namespace vostrel
