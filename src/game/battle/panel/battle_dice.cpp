/*
 * Turns a resolved battle's dice into cells of the panel sheet and draws them on the battle panel.
 * battleDiceMarks chooses one set of faces for the table dice, places one or two of them and may
 * add a retreat die or mark to their right; drawBattleDice supplies the panel's origin and the
 * display lock.
 */
#include "game/battle/panel/battle_dice.h"

#include "game/battle/panel/battle_record_reading.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel {

namespace {

constexpr int32_t kDieWidth = 34;
constexpr int32_t kDieHeight = 35;
// Columns of picture 30 holding a set of die faces, one face per 36 rows.
constexpr int32_t kPlainDice = 1;
constexpr int32_t kRetreatDice = 36;
constexpr int32_t kFailedRetreatDice = 372;
constexpr int32_t kOverrunDice = 407;
constexpr SheetPoint kAutomaticRetreatCell{337, 1};


// Faces start at row 1, so a 3 is cut from row 109. The value is not checked here.
PanelCopy dieFace(int32_t column, int value, ScreenPlace at) {
  return {kPanelSheetPicture, {column, 36 * value + 1}, kDieWidth, kDieHeight, at.x, at.y, true};
}

}  // namespace

PanelMarks battleDiceMarks(const BattleRecord& record, ScreenPlace panel) {
  if (!isBattleResolved(record)) return {};
  const bool automaticRetreat = isAutomaticRetreat(record);
  // An automatic retreat takes precedence when the overrun flag is set too.
  const int32_t column = automaticRetreat                        ? kRetreatDice
                         : hasFlag(record.shiftWord, kOverrunResult) ? kOverrunDice
                                                                     : kPlainDice;
  const int first = bitsOf(record.oddsWord, kDie1);
  PanelMarks marks;
  if (hasFlag(record.oddsWord, kSecondDie)) {
    marks.emplace_back(dieFace(column, first, offsetPlace(panel, 202, 115)));
    marks.emplace_back(dieFace(column, bitsOf(record.oddsWord, kDie2), offsetPlace(panel, 239, 115)));
  } else {
    // A lone die is centred where a pair would be: its middle is 220 + 17 = 237, and a pair spans
    // 202 to 273.
    marks.emplace_back(dieFace(column, first, offsetPlace(panel, 220, 115)));
  }
  const ScreenPlace retreatAt = offsetPlace(panel, 276, 115);
  if (automaticRetreat) {
    marks.emplace_back(PanelCopy{kPanelSheetPicture, kAutomaticRetreatCell, kDieWidth, kDieHeight, retreatAt.x,
                                 retreatAt.y, true});
  } else if (record.retreatLikelihood >= 1 && record.retreatLikelihood <= 6) {
    // The likelihood only decides whether a die appears, so 0 or 7 shows none; the set of faces
    // follows the retreat flag, not a comparison with the die.
    const bool retreated = hasFlag(record.stateFlags, kRetreatPending);
    marks.emplace_back(dieFace(retreated ? kRetreatDice : kFailedRetreatDice, record.retreatDie, retreatAt));
  }
  return marks;
}

void drawBattleDice(const BattleRecord& record) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  drawPanelMarks(*graphics, battleDiceMarks(record, battlePanelOrigin()));
}

}  // namespace vostrel
