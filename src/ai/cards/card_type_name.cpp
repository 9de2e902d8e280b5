/*
 * Builds a card's display label from a table of type names and a suffix picked by the script type.
 */
#include "ai/cards/card_type_name.h"

#include <array>
#include <string_view>

#include "ai/cards/card_state.h"

namespace vostrel {

namespace {

// Indexed directly by card type, so the order here must follow the card type values.
constexpr std::array<std::string_view, kCardArtillery + 1> kCardTypeNames = {
    "Occupy",       "Attack",       "Attack and Clear", "Trans->key",   "Bridge",    "Indirect Strike",
    "Att/no forts", "A&C Regional", "Interdict",        "Probe Attack", "Artillery",
};

constexpr std::string_view kCardScriptName = " Script";
constexpr std::string_view kCardOpportunityName = "Opportunity";

}  // namespace

std::string cardTypeName(int16_t cardType, uint8_t scriptType) {
  std::string name;
  if (cardType >= 0 && cardType <= kCardArtillery) name = kCardTypeNames[static_cast<size_t>(cardType)];
  if (scriptType != 0) return name.append(kCardScriptName);
  // The space only follows a known name, so an unknown type gives plain "Opportunity".
  if (!name.empty()) name.push_back(' ');
  return name.append(kCardOpportunityName);
}

}  // namespace vostrel
