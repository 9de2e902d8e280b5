/*
 * Builds a row of tiles for the steps lost in a battle in a picture of its own, then copies it
 * into the battle panel. drawLossesStrip counts the losses, derives spacing and width from the
 * total, and has composeStrip place the defending units from the left, then the strong point, a
 * gap and the attackers. Counting and composing must skip the same entries, because the width
 * copied comes from the count alone.
 */
#include "game/battle/panel/battle_losses_strip.h"

#include <algorithm>
#include <bit>

#include "data/game_database.h"
#include "game/battle/panel/battle_panel_marks.h"
#include "game/counters/sheet_drawing.h"
#include "game/counters/strong_point_pictures.h"
#include "game/counters/unit_counters.h"
#include "gfx/system/ready_graphics.h"
#include "rules/records/battle_record.h"

namespace vostrel {

namespace {

constexpr int32_t kTilePitch = 20;
constexpr int kTilesAtFullPitch = 13;
constexpr int32_t kSqueezedSpan = 260;
constexpr int kMostTilesShown = 15;
constexpr int32_t kLossesStripHeight = 28;
constexpr int32_t kTileTop = 1;
constexpr uint8_t kDirectHitDie = 100;  // a hexside's direct-attack die reached its number

int attackerStepLosses(const BattleAttackerEntry& entry) { return bitsOf(entry.flags, kAttackerStepLosses); }

bool holdsUnit(int16_t unit) { return recordAt(gameDatabase().units, unit) != nullptr; }

// The first tiles of a side show what hit it: the hexsides' direct attacks
// for the defenders, defensive fire for the attackers.
bool takeMark(int& marks) {
  // A call uses up one mark, so with two hits the first two tiles that ask are marked and the
  // later ones are plain.
  const bool marked = marks > 0;
  if (marked) --marks;
  return marked;
}

void composeStrip(const BattleRecord& record, const StrongPointRecord* strongPoint, const StripLosses& losses,
                  int32_t step) {
  int32_t x = 0;
  // Marks left over when the defending units' tiles run out are dropped, since strong point tiles
  // take none.
  int directHits = static_cast<int>(std::count_if(record.directAttackDie.begin(), record.directAttackDie.end(),
                                                  [](uint8_t die) { return die >= kDirectHitDie; }));
  for (int slot = static_cast<int>(kBattleDefenderSlots) - 1; slot >= 0; --slot) {
    const BattleDefenderEntry& entry = record.defenders[static_cast<size_t>(slot)];
    const UnitRecord* unit = recordAt(gameDatabase().units, entry.unit);
    for (int lost = 0; unit != nullptr && lost < entry.stepLosses; ++lost) {
      drawUnitSideTile(*unit, kLossesStripPicture, x, kTileTop, true, takeMark(directHits));
      x += step;
    }
  }
  for (int lost = 0; lost < losses.strongPoint; ++lost) {
    // Without a strong point record the place stays blank but x still moves on, because tiles()
    // counts these losses too.
    if (strongPoint != nullptr) drawStrongPointTile(*strongPoint, kLossesStripPicture, x, kTileTop, true);
    x += step;
  }
  // With no attacker losses this step has no effect, as nothing is drawn after it; tiles() then
  // leaves the gap out.
  if (losses.defenders != 0) x += step;
  // Hits by defender slots 0 and 2 and by the strong point make 3, so the first three attacker
  // tiles drawn, from the highest slot down, are marked.
  int fireHits = std::popcount(bitsOf(record.defenceWord, kDefensiveFireHits)) +
                 static_cast<int>(bitsOf(record.sidesWord, kStrongPointDieHit));
  for (int slot = static_cast<int>(kBattleAttackerSlots) - 1; slot >= 0; --slot) {
    const BattleAttackerEntry& entry = record.attackers[static_cast<size_t>(slot)];
    const UnitRecord* unit = recordAt(gameDatabase().units, entry.unit);
    for (int lost = 0; unit != nullptr && lost < attackerStepLosses(entry); ++lost) {
      drawUnitSideTile(*unit, kLossesStripPicture, x, kTileTop, false, takeMark(fireHits));
      x += step;
    }
  }
}

}  // namespace

LossesStripLayout lossesStripLayout(int total, int32_t stripPictureWidth, ScreenPlace panel) {
  LossesStripLayout layout;
  // Up to 13 tiles keep the full pitch; beyond that they overlap to stay within the span. 20 tiles
  // get a step of 260 / 20 = 13, so the last one starts at 247.
  layout.step = total > kTilesAtFullPitch ? kSqueezedSpan / total : kTilePitch;
  // The width counts at most 15 full pitches and never exceeds the source picture. 5 tiles give
  // 101, and the strip starts at 350 - 50 = 300 from the panel's left edge.
  layout.width = std::min(std::min(total, kMostTilesShown) * kTilePitch + 1, stripPictureWidth);
  layout.x = panel.x + 350 - layout.width / 2;
  layout.y = panel.y + 155;
  return layout;
}

int StripLosses::tiles() const {
  // The defenders' sum already includes an existing strong point's losses, so they are taken out
  // before being added once. Two unit steps, one strong point step and three attacker steps give 2
  // + 1 + 3 and a gap, 7 places.
  const int unitDefenders = defenders - (hasStrongPoint ? strongPoint : 0);
  const int gap = defenders != 0 && attackers != 0 ? 1 : 0;
  return unitDefenders + strongPoint + attackers + gap;
}

StripLosses countStripLosses(const BattleRecord& record, bool hasStrongPoint) {
  StripLosses losses;
  losses.hasStrongPoint = hasStrongPoint;
  for (const BattleDefenderEntry& entry : record.defenders) {
    // Entries without a unit record are left out, just as composeStrip draws no tile for them.
    if (holdsUnit(entry.unit)) losses.defenders += entry.stepLosses;
  }
  losses.strongPoint = record.strongPointLosses;
  if (hasStrongPoint) losses.defenders += losses.strongPoint;
  for (const BattleAttackerEntry& entry : record.attackers) {
    if (holdsUnit(entry.unit)) losses.attackers += attackerStepLosses(entry);
  }
  return losses;
}

void drawLossesStrip(const BattleRecord& record) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // The fill comes before the test for no losses, so the strip picture is repainted even when
  // nothing is copied to the panel.
  graphics->qvgsFillRect(kLossesStripPicture, displayColour(*graphics, 255, 0, 255), -1, -1, -1, -1, 0);
  const StrongPointRecord* strongPoint = recordAt(gameDatabase().strongPoints, record.strongPoint);
  const StripLosses losses = countStripLosses(record, strongPoint != nullptr);
  const int total = losses.tiles();
  if (total == 0) return;
  int32_t stripWidth = 0;
  int32_t stripHeight = 0;
  if (!graphics->qvgsGetPictureDims(kLossesStripPicture, stripWidth, stripHeight)) return;
  const LossesStripLayout layout = lossesStripLayout(total, stripWidth, battlePanelOrigin());
  composeStrip(record, strongPoint, losses, layout.step);
  copyCell(*graphics, kLossesStripPicture, {0, 0}, layout.width, kLossesStripHeight, kPanelWorkPicture, layout.x,
           layout.y, true);
}

}  // namespace vostrel
