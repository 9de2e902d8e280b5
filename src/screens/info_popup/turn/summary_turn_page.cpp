#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "screens/info_popup/info_pages.h"
#include "screens/info_popup/turn/turn_summary_pages.h"

namespace vostrel {

namespace {

// The weather and ground banners, as the other turn pages head themselves,
// moved beside the country's labels.
void addSummaryTurnBanners(InfoPage &page, int16_t turn) {
  constexpr int32_t kBannerX = 133;
  constexpr std::array<int32_t, 2> kBannerY = {28, 48};
  InfoPage header;
  addTurnWeatherHeader(header, turn);
  size_t banner = 0;
  for (InfoItem &item : header.items) {
    if (item.kind == InfoItemKind::sideBanner && banner < kBannerY.size()) {
      item.x = kBannerX;
      item.y = kBannerY[banner++];
    }
    page.items.push_back(std::move(item));
  }
}

std::string summarySpecialAttacksText(uint8_t attacks) {
  if (attacks == 0)
    return "No Attacks";
  if (attacks == kUnlimitedSpecialAttacks)
    return "Unlimited";
  return infoFormat("%d Attack%s", attacks, attacks == 1 ? "" : "s");
}

void addSummarySpecialAttacks(InfoPage &page, int16_t country, int16_t turn,
                              const CountryRecord &record) {
  if (record.specialAttackActive == 0)
    return;
  const auto &names = gameDatabase().sideRules.countryTexts2;
  addInfoText(page, 480, 13, names[static_cast<size_t>(country)],
              {.colour = kInfoYellow});
  addInfoCell(page, 30, 47, 275, 27, 27, 448, 35);
  // A turn kept from the player keeps its allowance too.
  if (isTurnUndisclosed(turn)) {
    addInfoText(page, 485, 45, "?", {.colour = kInfoLightRed});
    return;
  }
  addInfoText(page, 485, 45,
              summarySpecialAttacksText(
                  countryTurnEntry(record, turn, kTurnEntrySpecialAttacks)),
              {.colour = kInfoWhite});
}

} // namespace

void composeSummaryTurnPage(const InfoPopupState &state, InfoPage &page) {
  const GameState &game = gameState();
  const int16_t country = game.currentCountry;
  const int16_t turn = state.shownTurn;
  const CountryRecord *record = countryRecord(country);
  if (record != nullptr)
    addInfoFigure(page, InfoItemKind::nationFlag, 55, 10, country);
  addSummaryTurnBanners(page, turn);
  addInfoFigure(page, InfoItemKind::countryLabel, 55, 28, 0).text =
      infoFormat("%d of %d", turn, game.lastTurn);
  addInfoFigure(page, InfoItemKind::turnConditionLabel, 55, 48, turn);
  InfoItem &band = addInfoFigure(page, InfoItemKind::backdrop, 81, 120,
                                 kInfoPopupBackdropPicture, 81, 120);
  band.width = 336;
  band.height = 35;
  if (record == nullptr)
    return;
  addSummarySpecialAttacks(page, country, turn, *record);
  addTurnReinforcements(page, country, static_cast<int16_t>(turn - game.turn));
}

} // namespace vostrel
