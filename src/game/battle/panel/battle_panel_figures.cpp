/*
 * Turns a battle record into marks for the attacker's special attack, the odds shift and the two
 * strengths. The special attack goes in two steps: readSpecialAttackOffer gathers what the
 * country, its turn table and the target's terrain say, and specialAttackMarks picks texts and
 * colours from that offer and from the record's own flag. Nothing is drawn here; the marks carry
 * places counted from the panel's origin.
 */
#include "game/battle/panel/battle_panel_figures.h"

#include "data/game_database.h"
#include "game/battle/panel/battle_record_reading.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

bool terrainForbidsSpecialAttack(const BattleRecord& record) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, record.targetCol, record.targetRow);
  if (cell == nullptr) return false;
  const auto terrain = static_cast<size_t>(hexField(*cell, kTerrain));
  const auto& terrains = gameDatabase().terrainTypes;
  // The cast to size_t turns a negative terrain field into a huge index, so this one comparison
  // keeps out both ends; such a terrain forbids nothing.
  return terrain < terrains.size() && terrains[terrain].noSpecialAttacks != 0;
}

int16_t specialAttacksLeft(const CountryRecord& country) {
  const int turn = gameState().turn;
  if (turn < 0 || static_cast<size_t>(turn) >= country.turnTable.size()) return 0;
  return country.turnTable[static_cast<size_t>(turn)][kTurnEntrySpecialAttacks];
}

SpecialAttackOffer readSpecialAttackOffer(const BattleRecord& record) {
  const int country = bitsOf(record.sidesWord, kAttackerCountry);
  const CountryRecord* attacker = countryRecord(country);
  // The empty offer has available false, which makes specialAttackMarks return no marks at all.
  if (attacker == nullptr || attacker->specialAttackActive == 0) return {};
  const auto& names = gameDatabase().sideRules.countryTexts2;
  SpecialAttackOffer offer;
  offer.available = true;
  if (static_cast<size_t>(country) < names.size()) offer.name = names[static_cast<size_t>(country)];
  offer.attacksLeft = specialAttacksLeft(*attacker);
  offer.forbiddenByTerrain = terrainForbidsSpecialAttack(record);
  return offer;
}

PanelMarks specialAttackMarks(const BattleRecord& record, const SpecialAttackOffer& offer, ScreenPlace panel) {
  if (!offer.available) return {};
  // Each later test overrides the colour: yellow with attacks left, grey with none, light red on
  // forbidding terrain, green last when the record's flag is set. A flagged attack on such terrain
  // is therefore green but keeps the suffix.
  uint32_t shadow = offer.attacksLeft != 0 ? kPanelYellow : kPanelGrey;
  std::string suffix;
  if (offer.forbiddenByTerrain) {
    suffix = " N/A Terrain";
    shadow = kPanelLightRed;
  }
  if (hasFlag(record.stateFlags, kSpecialAttack)) shadow = kPanelGreen;
  const ScreenPlace name = offsetPlace(panel, 453, 84);
  const ScreenPlace count = offsetPlace(panel, 470, 122);
  const std::string left = offer.attacksLeft == kUnlimitedSpecialAttacks ? "*" : std::to_string(offer.attacksLeft);
  return {PanelText{offer.name + suffix, name.x, name.y, kPanelSmallFont, shadow, false, kBitmapAlignCentre},
          PanelText{left, count.x, count.y, kPanelFigureFont, kPanelWhite, true, kBitmapAlignLeft}};
}

PanelMarks battleStrengthMarks(const BattleRecord& record, int attackStrength, ScreenPlace panel) {
  // A shift of 2 shows as "+2", -1 as "-1" and 0 as a bare "-". Only this figure turns grey once
  // the battle is resolved.
  const int shift = signedBitsOf(record.shiftWord, kOddsShift);
  const ScreenPlace odds = offsetPlace(panel, 377, 122);
  const ScreenPlace attack = offsetPlace(panel, 321, 82);
  const ScreenPlace defence = offsetPlace(panel, 234, 82);
  return {PanelText{shift == 0 ? "-" : signedNumberText(shift), odds.x, odds.y, kPanelFigureFont,
                    isBattleResolved(record) ? kPanelGrey : kPanelWhite, true, kBitmapAlignLeft},
          PanelText{std::to_string(attackStrength), attack.x, attack.y, kPanelFigureFont, kPanelWhite, true,
                    kBitmapAlignCentre},
          PanelText{std::to_string(record.defenceStrength), defence.x, defence.y, kPanelFigureFont, kPanelWhite,
                    true, kBitmapAlignCentre}};
}

}  // namespace vostrel
