#include "data/game_database.h"
#include "game/battle/battle_panel_controls.h"
#include "game/battle/battle_setup_panel.h"
#include "game/battle/battle_setup_state.h"
#include "game/panels/stack/hex_stack_panel.h"
#include "game/screen/main_screen_places.h"
#include "gfx/system/ready_graphics.h"
#include "rules/battles/battle_participants.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

// The button's look while its unit is committed, and while it is not.
constexpr int16_t kCommittedCell = 502;
constexpr int16_t kWithdrawnCell = 531;

// A hidden slot button is cleared with a margin round it, off the column's
// bottom edge, one button pitch apart.
constexpr int32_t kClearedLeft = 17;
constexpr int32_t kClearedTop = 325;
constexpr int32_t kSlotPitch = 24;
constexpr int32_t kClearedWidth = 28;
constexpr int32_t kClearedHeight = 26;

// Only a combat unit among the battle's attackers may be committed or
// withdrawn by hand.
bool isCommittableAttacker(int16_t unit) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  return record != nullptr && record->unitType == kUnitTypeCombat && isBattleParticipant(unit) != 0;
}

int16_t refreshSlotButton(int16_t slot) {
  const auto id = static_cast<int16_t>(kFirstBattleSlotButton + slot);
  int16_t unit = -1;
  stackPanelSlotUnit(slot, unit);
  if (unit == -1) return kControlStateHidden;
  if (!isCommittableAttacker(unit)) {
    setControlState(id, kControlStateHidden, 0, 0, 1);
    return kControlStateHidden;
  }
  setControlPictureCell(id, battleEntryOfUnit(unit) != 0 ? kCommittedCell : kWithdrawnCell, 1, 0);
  setControlState(id, kControlStateNormal, 1, 0, 0);
  return kControlStateNormal;
}

void clearHiddenSlotButtons(const BattleSetupState& state) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const ScreenPlace column = battleStackColumnOrigin();
  const DisplayLock lock(graphics);
  for (int16_t slot = 0; slot < kBattleSlotButtonCount; ++slot) {
    if (state.slotStates[static_cast<size_t>(slot)] != kControlStateHidden) continue;
    const int32_t x = column.x + kClearedLeft + kSlotPitch * slot;
    const int32_t y = column.y + kClearedTop;
    graphics->qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, x, y, kClearedWidth, kClearedHeight, 0);
    graphics->qvgsInvalidateRect(x, y, kClearedWidth, kClearedHeight);
  }
}

}  // namespace

void refreshBattleSlotButtons() {
  BattleSetupState& state = battleSetupState();
  for (int16_t slot = kBattleSlotButtonCount - 1; slot >= 0; --slot) {
    state.slotStates[static_cast<size_t>(slot)] = refreshSlotButton(slot);
  }
  setControlState(kNextAttackingHexButton, kControlStateNormal, 1, 0, 0);
  clearHiddenSlotButtons(state);
}

}  // namespace vostrel
