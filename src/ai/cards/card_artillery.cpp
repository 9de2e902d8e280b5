#include "ai/cards/card_artillery.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/cards/card_state.h"
#include "ai/cards/card_steps.h"
#include "ai/matrices/fire_matrix.h"
#include "data/game_database.h"
#include "rules/battles/bombardment/bombardment.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/selection/bombardment_targets.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/map/selection/stack_selection_actions.h"

namespace vostrel {

namespace {

// `strikeStep` of an artillery card.
constexpr int16_t kCardArtilleryChoose = 0;
constexpr int16_t kCardArtilleryCarryOut = 1;

// Whether the chosen gun has already been sent toward its move hex for the
// current fire; each fire is chosen afresh, so this is set only between a
// choice and its fire.
bool& cardArtilleryMoveOrdered() {
  static bool ordered = false;
  return ordered;
}

bool cardGunHasFirers(const FireMatrixEntry& entry) {
  for (const int16_t firer : entry.firers) {
    if (firer != kNoIndex) return true;
  }
  return false;
}

// The entry as the build would have made it without the guns the card may
// not use: the remaining firers in their order, and the best hit the first
// strictly better of them gives.
FireMatrixEntry cardGunEntryWithout(const FireMatrixEntry& entry, const std::vector<bool>& unavailable) {
  FireMatrixEntry kept;
  kept.targetColumn = entry.targetColumn;
  kept.targetRow = entry.targetRow;
  kept.firingCountry = entry.firingCountry;
  size_t next = 0;
  for (size_t slot = 0; slot < entry.firers.size(); ++slot) {
    const int16_t firer = entry.firers[slot];
    const UnitRecord* unit = unitRecordAt(firer);
    if (unit == nullptr || unavailable[static_cast<size_t>(firer)]) continue;
    if (hitChance(entry.hitDie[slot], entry.hitTwoDice[slot] != 0) >
        hitChance(kept.bestDie, kept.bestTwoDice != 0)) {
      kept.bestHeavy = unit->artilleryType;
      kept.bestTwoDice = entry.hitTwoDice[slot];
      kept.bestDie = entry.hitDie[slot];
    }
    kept.firers[next] = firer;
    kept.fireCost[next] = entry.fireCost[slot];
    kept.hitDie[next] = entry.hitDie[slot];
    kept.fireColumn[next] = entry.fireColumn[slot];
    kept.fireRow[next] = entry.fireRow[slot];
    kept.startColumn[next] = entry.startColumn[slot];
    kept.startRow[next] = entry.startRow[slot];
    kept.hitTwoDice[next] = entry.hitTwoDice[slot];
    ++next;
  }
  return kept;
}

bool cardGunStandsOn(const UnitRecord& unit, int column, int row) { return unit.column == column && unit.row == row; }

// The best fire of the side under the card's artillery rules, noted in the
// card's state; false when the matrix offers none.
bool chooseCardArtilleryFire(AiCardState& state) {
  const AiOperationRecord* card = currentCardRecord();
  if (card == nullptr) return false;
  setArtilleryRules(1, card->artilleryMovementRule, card->artilleryDieRule, card->heavyArtilleryRule,
                    card->artilleryTargetRule);
  buildCardFireMatrix();
  const int16_t found = chooseArtilleryTarget(state.artilleryUnit, state.artilleryMoveColumn, state.artilleryMoveRow,
                                              state.artilleryHitColumn, state.artilleryHitRow);
  setArtilleryRules(0, 0, 0, 0, 0);
  return found != 0;
}

int16_t chooseCardArtillery(AiCardState& state) {
  state.strikeStep = kCardArtilleryChoose;
  state.artilleryUnit = kNoCardUnit;
  state.artilleryMoveColumn = 0;
  state.artilleryMoveRow = 0;
  state.artilleryHitColumn = 0;
  state.artilleryHitRow = 0;
  cardArtilleryMoveOrdered() = false;
  if (!chooseCardArtilleryFire(state)) return 0;
  const UnitRecord* gun = unitRecordAt(state.artilleryUnit);
  if (gun == nullptr) return 0;
  state.artilleryStartColumn = gun->column;
  state.artilleryStartRow = gun->row;
  state.strikeStep = kCardArtilleryCarryOut;
  return 1;
}

// Moves the chosen gun to its move hex, then fires it at its target. A fire
// without a move hex is fired from where the gun stands.
int16_t carryOutCardArtillery(AiCardState& state) {
  const UnitRecord* gun = unitRecordAt(state.artilleryUnit);
  if (gun == nullptr) return 0;
  const bool hasMoveHex = state.artilleryMoveColumn != 0 && state.artilleryMoveRow != 0;
  const bool onMoveHex = cardGunStandsOn(*gun, state.artilleryMoveColumn, state.artilleryMoveRow);
  if (hasMoveHex && !onMoveHex && cardGunStandsOn(*gun, state.artilleryStartColumn, state.artilleryStartRow)) {
    if (cardArtilleryMoveOrdered()) {
      // The move order left the gun where it stood: ordering it again would
      // leave it there again.
      leaveGunOutOfCard(state.artilleryUnit);
      state.strikeStep = kCardArtilleryChoose;
      return 1;
    }
    cardArtilleryMoveOrdered() = true;
    selectUnitForMove(state.artilleryUnit, state.artilleryMoveColumn, state.artilleryMoveRow);
    return 1;
  }
  // Stopped on the way: the next fire is chosen from where it got to.
  if (hasMoveHex && !onMoveHex) {
    state.strikeStep = kCardArtilleryChoose;
    return 1;
  }

  const HexCell* target = hexAt(gameDatabase().hexMap, state.artilleryHitColumn, state.artilleryHitRow);
  if (target == nullptr || hexField(*target, kBattleFoughtMark) != 0) state.strikeStep = kCardArtilleryChoose;
  if (state.cardIndex == kNoCard) return 0;
  if (state.strikeStep == kCardArtilleryChoose) return 1;

  gameState().currentCountry = gun->country;
  fireCardGun(state.artilleryUnit, state.artilleryHitColumn, state.artilleryHitRow);
  state.strikeStep = kCardArtilleryChoose;
  return 1;
}

}  // namespace

void buildCardFireMatrix() {
  const size_t unitCount = gameDatabase().units.size();
  std::vector<bool> unavailable(unitCount);
  for (size_t unit = 0; unit < unitCount; ++unit) unavailable[unit] = isUnavailableToCard(static_cast<int>(unit));
  buildFireMatrix(1);
  for (size_t unit = 0; unit < unitCount; ++unit) aiUnitMarks(static_cast<int>(unit)).fAiLeave = unavailable[unit];

  std::vector<FireMatrixEntry> kept;
  for (const FireMatrixEntry& entry : fireMatrix()) {
    FireMatrixEntry reduced = cardGunEntryWithout(entry, unavailable);
    // A target only the left-out guns could reach is no target of the card.
    if (cardGunHasFirers(entry) && !cardGunHasFirers(reduced)) continue;
    kept.push_back(std::move(reduced));
  }
  fireMatrix() = std::move(kept);
}

void leaveGunOutOfCard(int16_t gun) {
  if (unitRecordAt(gun) != nullptr) aiUnitMarks(gun).fAiLeave = 1;
}

void fireCardGun(int16_t gun, int16_t column, int16_t row) {
  const UnitRecord* unit = unitRecordAt(gun);
  if (unit == nullptr) return;
  clearSelection(false, false);
  pickStackInHex(unit->column, unit->row, gun, true);
  // The bombardment takes only a hex marked as one the gun may fire at.
  markBombardmentTargets(gun);
  bombardHex(column, row);
  markBombardmentTargets(kNoIndex);
  unit = unitRecordAt(gun);
  if (unit != nullptr && unit->canAct == kCanActAndAttack) leaveGunOutOfCard(gun);
}

int16_t stepArtilleryCard() {
  AiCardState& state = aiCardState();
  if (state.strikeStep == kCardArtilleryCarryOut) return carryOutCardArtillery(state);
  return chooseCardArtillery(state);
}

}  // namespace vostrel
