/*
 * Draws the defending side of the battle panel into its work picture. drawBattleDefenders reads
 * the current battle record and lays down the strong point, then the units, each with its fire
 * digit and tile, then the line on surrender or result and, in normal play, the attacker's flag.
 * defensiveFireMarks and surrenderLineText work only from their arguments and return what to draw;
 * the drawing functions take the display lock and hand the result to drawPanelMarks. No rolled die
 * replaces the value to reach unless fireDiceCount agrees.
 */
#include "game/battle/panel/battle_defenders.h"

#include "data/game_database.h"
#include "game/battle/panel/battle_record_reading.h"
#include "game/battle/panel/battle_result_words.h"
#include "game/counters/strong_point_pictures.h"
#include "game/counters/unit_counters.h"
#include "game/markers/side_markers.h"
#include "game/view/dice_digit_cells.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "rules/battles/battle_setup.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/orders/replay/replay_state.h"

namespace vostrel {

namespace {

// Columns of picture 30's digit cells: the fire value to reach, a die that
// hit, a die that missed.
constexpr int32_t kFireValueDigits = 389;
constexpr int32_t kHitDigits = 372;
constexpr int32_t kMissDigits = 440;
constexpr SheetPoint kFireTile{330, 39};
constexpr SheetPoint kHitTile{347, 39};
constexpr int32_t kDefenderPitch = 28;

// The fire dice count only in a resolved battle the defenders did not give up.
bool fireDiceCount(const BattleRecord& record) { return isBattleResolved(record) && !defendersSurrendered(record); }

PanelCopy panelCell(SheetPoint cell, int32_t width, int32_t height, ScreenPlace at) {
  return {kPanelSheetPicture, cell, width, height, at.x, at.y, true};
}

// The parameter of the same name in surrenderLineText hides this function there, so the name has
// to be looked up by the caller.
std::string_view defendingCountryName(const BattleRecord& record) {
  return countryName(bitsOf(record.defenceWord, kDefenderCountry));
}

void drawStrongPoint(GraphicsSystem& graphics, const BattleRecord& record, const StrongPointRecord& strongPoint,
                     ScreenPlace panel) {
  drawPanelMarks(graphics, {panelCell({268, 166}, 19, 19, offsetPlace(panel, 4, 188))});
  const ScreenPlace steps = offsetPlace(panel, 40, 180);
  drawStrongPointSteps(strongPoint, kPanelWorkPicture, steps.x, steps.y);
  // The strong point's die must also be nonzero to show: with a die of 0, even a resolved battle
  // keeps showing the value to reach.
  const DefensiveFire fire{strongPoint.dfDefense, record.strongPointDie != 0 && fireDiceCount(record),
                           record.strongPointDie, hasFlag(record.sidesWord, kStrongPointDieHit)};
  drawPanelMarks(graphics, defensiveFireMarks(fire, offsetPlace(panel, 113, 180), offsetPlace(panel, 136, 176)));
}

// A unit's row follows from its slot number alone, so an empty slot leaves a gap and the others
// keep their places. Slot 2 lies 56 pixels down: its counter goes to 72 + 56 = 128 and its digit
// to 76 + 56 = 132.
void drawDefendingUnits(GraphicsSystem& graphics, const BattleRecord& record, ScreenPlace panel) {
  const uint16_t hits = bitsOf(record.defenceWord, kDefensiveFireHits);
  // The index is signed because the loop ends by going below 0, which an unsigned one would never
  // do.
  for (int slot = static_cast<int>(kBattleDefenderSlots) - 1; slot >= 0; --slot) {
    const BattleDefenderEntry& entry = record.defenders[static_cast<size_t>(slot)];
    const UnitRecord* unit = recordAt(gameDatabase().units, entry.unit);
    if (unit == nullptr) continue;
    const int32_t top = kDefenderPitch * slot;
    const ScreenPlace counter = offsetPlace(panel, 1, 72 + top);
    drawUnitWithSteps(*unit, kPanelWorkPicture, counter.x, counter.y);
    // Bit n of the hit field belongs to slot n: with hits of binary 100, only slot 2 has hit.
    const DefensiveFire fire{unit->dfDefense, fireDiceCount(record), entry.defensiveFireDie,
                             (hits >> slot & 1u) != 0};
    drawPanelMarks(graphics,
                   defensiveFireMarks(fire, offsetPlace(panel, 113, 76 + top), offsetPlace(panel, 136, 72 + top)));
  }
}

}  // namespace

PanelMarks defensiveFireMarks(const DefensiveFire& fire, ScreenPlace digitAt, ScreenPlace tileAt) {
  if (fire.fireValue == 0) return {};
  // Column and value must change together. A fire value of 4 with no die shown gives a 4 from
  // column 389; a shown die of 5 that hit gives a 5 from column 372, and one that missed comes
  // from column 440.
  const int32_t column = !fire.dieShown ? kFireValueDigits : fire.hit ? kHitDigits : kMissDigits;
  const int value = fire.dieShown ? fire.die : fire.fireValue;
  // A hit flag has no effect while the die is not shown, so the hit tile never stands beside a
  // value still to be reached.
  const bool hit = fire.dieShown && fire.hit;
  return {panelCell(diceDigitCell(column, value), kDiceDigitWidth, kDiceDigitHeight, digitAt),
          panelCell(hit ? kHitTile : kFireTile, 16, 26, tileAt)};
}

// surrenderLineText starts from this text and replaces only the words, so a new place, font or
// colour here changes every form of the line.
PanelText surrenderedText(ScreenPlace panel) {
  const ScreenPlace at = offsetPlace(panel, 351, 192);
  return {"Surrendered", at.x, at.y, kPanelSmallFont, kPanelWhite, false, kBitmapAlignCentre};
}

std::optional<PanelText> surrenderLineText(const BattleRecord& record, bool hasStrongPoint,
                                           std::string_view defendingCountryName, ScreenPlace panel) {
  PanelText line = surrenderedText(panel);
  if (isBattleResolved(record)) {
    // Once the dice have spoken the chance is of no more use: the line says
    // what the battle did instead.
    if (!defendersSurrendered(record)) line.text = battleResultWords(readBattleOutcome(record));
    return line;
  }
  // Before the battle is resolved, a strong point or a chance of 0 means no line at all, and
  // drawSurrenderLine then draws nothing.
  if (hasStrongPoint || record.surrenderChance == 0) return std::nullopt;
  // The chance is kept in tenths and a zero is appended as text: 3 reads as 30%, 10 as 100%.
  line.text = "Surrender Chance for " + std::string(defendingCountryName) + " is " +
              std::to_string(record.surrenderChance) + "0%";
  return line;
}

void drawSurrenderLine() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // drawBattleDefenders already holds a display lock when it calls this function, so the lock has
  // to allow nesting.
  const DisplayLock lock(graphics);
  const BattleRecord& record = currentBattleRecord(0);
  const bool hasStrongPoint = recordAt(gameDatabase().strongPoints, record.strongPoint) != nullptr;
  if (const auto line = surrenderLineText(record, hasStrongPoint, defendingCountryName(record), battlePanelOrigin())) {
    drawPanelMarks(*graphics, {*line});
  }
}

void drawBattleDefenders() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  const BattleRecord& record = currentBattleRecord(0);
  const ScreenPlace panel = battlePanelOrigin();
  if (const StrongPointRecord* strongPoint = recordAt(gameDatabase().strongPoints, record.strongPoint)) {
    drawStrongPoint(*graphics, record, *strongPoint, panel);
  }
  drawDefendingUnits(*graphics, record, panel);
  // The watching player reads the result of the computer's or the replayed
  // battle too; only the offer of the chance and the flag are the attacker's.
  if (playbackState() != kNormalPlay) {
    if (isBattleResolved(record)) drawSurrenderLine();
    return;
  }
  drawSurrenderLine();
  const ScreenPlace flag = offsetPlace(panel, 538, 83);
  drawNationFlag(static_cast<int16_t>(bitsOf(record.sidesWord, kAttackerCountry)), kPanelWorkPicture, flag.x, flag.y,
                 false, 0);
}

}  // namespace vostrel
