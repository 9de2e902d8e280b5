/*
 * Builds the summary page of a turn: the current country's flag, weather banners, the turn number
 * out of the last turn and a strip of backdrop, followed by the country's special attacks and
 * reinforcements. The first group does not depend on a country record, apart from the flag; the
 * second is skipped without one. Special attacks follow the disclosure rule of the other turn
 * pages.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "screens/info_popup/info_pages.h"
#include "screens/info_popup/turn/turn_summary_pages.h"
#include "screens/info_popup/turn/weather_header.h"

namespace vostrel {

namespace {

std::string summarySpecialAttacksText(uint8_t attacks) {
  if (attacks == 0) return "No Attacks";
  // Tested before counting, as the marker for unlimited attacks is itself a number and would be
  // printed as one. Otherwise 1 gives "1 Attack" and 3 gives "3 Attacks".
  if (attacks == kUnlimitedSpecialAttacks) return "Unlimited";
  return infoFormat("%d Attack%s", attacks, attacks == 1 ? "" : "s");
}

void addSummarySpecialAttacks(InfoPage& page, int16_t country, int16_t turn, const CountryRecord& record) {
  // Without the ability, name, picture and amount are all left out, rather than shown as "No
  // Attacks".
  if (record.specialAttackActive == 0) return;
  const auto& names = gameDatabase().sideRules.countryTexts2;
  addInfoText(page, 480, 13, names[static_cast<size_t>(country)], {.colour = kInfoYellow});
  addInfoCell(page, 30, 47, 275, 27, 27, 448, 35);
  // A turn kept from the player keeps its allowance too.
  if (isTurnUndisclosed(turn)) {
    addInfoText(page, 485, 45, "?", {.colour = kInfoLightRed});
    return;
  }
  addInfoText(page, 485, 45, summarySpecialAttacksText(countryTurnEntry(record, turn, kTurnEntrySpecialAttacks)),
              {.colour = kInfoWhite});
}

}  // namespace

void composeSummaryTurnPage(const InfoPopupState& state, InfoPage& page) {
  const GameState& game = gameState();
  const int16_t country = game.currentCountry;
  const int16_t turn = state.shownTurn;
  const CountryRecord* record = countryRecord(country);
  if (record != nullptr) addInfoFigure(page, InfoItemKind::nationFlag, 55, 10, country);
  addTurnWeatherBanners(page, turn, 133, 28, 48);
  // The label figure is given its own text here, such as "5 of 12".
  addInfoFigure(page, InfoItemKind::countryLabel, 55, 28, 0).text = infoFormat("%d of %d", turn, game.lastTurn);
  addInfoFigure(page, InfoItemKind::turnConditionLabel, 55, 48, turn);
  // Source and target are both (81, 120), so the strip repeats the backdrop exactly where it
  // already lies. Moving one pair without the other would shift the pattern.
  InfoItem& band = addInfoFigure(page, InfoItemKind::backdrop, 81, 120, kInfoPopupBackdropPicture, 81, 120);
  band.width = 336;
  band.height = 35;
  // What follows reads the record or belongs to the country, so it must stay below this test.
  if (record == nullptr) return;
  addSummarySpecialAttacks(page, country, turn, *record);
  // Reinforcements are asked for by turns ahead, not by turn number: turn 8 seen from turn 5
  // passes 3, and the current turn passes 0.
  addTurnReinforcements(page, country, static_cast<int16_t>(turn - game.turn));
}

}  // namespace vostrel
