/*
 * Turns the special attack fields of a country's record into six lines of label and value on the
 * page. The helpers translate effect numbers into words and give "No Effect" for 0, and
 * addSpecialAttackDetails lays the lines out below the title.
 */
#include "screens/info_popup/combat/special_attack_details.h"

#include <array>
#include <string>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

constexpr int32_t kSpecialDetailsLabelX = 220;
constexpr int32_t kSpecialDetailsValueX = 250;

std::string specialDetailsAttackerEffect(int effect) {
  static constexpr std::array<const char*, 4> kTexts = {"-1 to Step Losses", "-2 to Step Losses", "+1 to Step Losses",
                                                        "+2 to Step Losses"};
  // Effects count from 1 and the texts from 0, so effect 3 reads entry 2, "+1 to Step Losses". The
  // range is checked before the lookup.
  return effect >= 1 && effect <= 4 ? kTexts[static_cast<size_t>(effect - 1)] : "No Effect";
}

std::string specialDetailsDefenderEffect(int effect) {
  if (effect == 1) return "+1 to Step Losses";
  if (effect == 2) return "+2 to Step Losses";
  return "No Effect";
}

// The format must hold exactly one %d, which takes the value.
std::string specialDetailsBonus(const char* format, int value) {
  return value != 0 ? infoFormat(format, value) : std::string("No Effect");
}

}  // namespace

void addSpecialAttackDetails(InfoPage& page, int16_t country) {
  addInfoText(page, 80, 10, "SPECIAL ATTACK DETAILS");
  const CountryRecord* rules = countryRecord(country);
  // An unknown country leaves the page with its title alone.
  if (rules == nullptr) return;
  const auto& names = gameDatabase().sideRules.countryTexts2;
  // A negative country becomes a huge number in the cast, so this one test covers both ends, and
  // the name stays empty.
  const std::string name = static_cast<size_t>(country) < names.size() ? names[static_cast<size_t>(country)] : "";
  const std::array<std::pair<const char*, std::string>, 6> lines = {{
      {"Name", name},
      {"Attacker Effect", specialDetailsAttackerEffect(rules->specialAttackerEffect)},
      {"Defender Effect", specialDetailsDefenderEffect(rules->specialDefenderEffect)},
      {"Tactical Bonus", specialDetailsBonus("+%d Odds Column Shifts", rules->specialShiftEffect)},
      {"Retreat Effect", specialDetailsBonus("+%d to Retreat Chance", rules->specialRetreatEffect)},
      {"Overrun Effect", specialDetailsBonus("+%d to Overrun Threshhold", rules->specialOverrunEffect)},
  }};
  // Labels end at x 220 and values begin at x 250, which keeps a gap of 30 whatever the label's
  // length.
  const InfoTextStyle label{.colour = kInfoWhite, .align = InfoAlign::right};
  const InfoTextStyle value{.colour = kInfoWhite};
  for (size_t line = 0; line < lines.size(); ++line) {
    const auto y = static_cast<int32_t>(50 + 20 * line);
    addInfoText(page, kSpecialDetailsLabelX, y, lines[line].first, label);
    addInfoText(page, kSpecialDetailsValueX, y, lines[line].second, value);
  }
}

}  // namespace vostrel
