#include "ui/screen/command_areas.h"

#include <array>
#include <cstddef>

#include "data/game_database.h"
#include "rules/battles/battle_participants.h"
#include "rules/battles/battle_setup.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_panel_command.h"
#include "ui/services/map_screen_services.h"

namespace vostrel {

namespace {

// Every screen's command-area ids lie below this.
constexpr int16_t kCommandAreaIdLimit = 512;

// The battle panel's six direction buttons, north first, clockwise.
constexpr int16_t kFirstDirectionButton = 280;
constexpr int16_t kLastDirectionButton = 285;
// The main game screen's stack panel, and the battle panel's stack column.
constexpr int16_t kStackPanelArea = 266;
constexpr int16_t kBattleStackColumnArea = 271;

void showAttackersOfDirectionButton(int16_t id, InputEvent&) {
  showBattleAttackersInDirection(static_cast<int16_t>(id - kFirstDirectionButton));
}

// The stack panel's hit tests take the pointer in screen pixels, which is
// what a screen's pointer event carries in x and y.
void clickStackPanel(int16_t, InputEvent& event) { handleStackPanelCommand(event.x, event.y); }

using CommandAreaTable = std::array<CommandAreaHandler, kCommandAreaIdLimit>;

// The rows whose handlers live in this library or below; the others wait
// for their libraries to fill them.
CommandAreaTable& commandAreas() {
  static CommandAreaTable table = [] {
    CommandAreaTable rows{};
    for (size_t id = kFirstDirectionButton; id <= kLastDirectionButton; ++id) rows[id] = showAttackersOfDirectionButton;
    rows[kStackPanelArea] = clickStackPanel;
    rows[kBattleStackColumnArea] = clickStackPanel;
    return rows;
  }();
  return table;
}

bool isCommandAreaId(int id) { return id >= 0 && id < kCommandAreaIdLimit; }

// Whether any of the hex's unit slots, last to first, holds a unit of the battle.
bool holdsBattleParticipant(int16_t column, int16_t row) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr) return false;
  for (int slot = kUnitSlotCount - 1; slot >= 0; --slot) {
    if (isBattleParticipant(unitSlot(*cell, slot)) != 0) return true;
  }
  return false;
}

}  // namespace

void setCommandAreaHandler(int16_t firstId, int16_t lastId, CommandAreaHandler handler) {
  for (int id = firstId; id <= lastId; ++id) {
    if (isCommandAreaId(id)) commandAreas()[static_cast<size_t>(id)] = handler;
  }
}

void dispatchCommandAreaEvent(int16_t id, InputEvent& event) {
  if (!isCommandAreaId(id)) return;
  const CommandAreaHandler handler = commandAreas()[static_cast<size_t>(id)];
  if (handler != nullptr) handler(id, event);
}

int16_t showBattleAttackersInDirection(int16_t direction) {
  if (isBattlePanelOpen() == 0) return 0;
  const StackMoveRecord& shown = selectedStack();
  const int16_t shownColumn = shown.selected != 0 ? shown.startCol : int16_t{-1};
  const int16_t shownRow = shown.selected != 0 ? shown.startRow : int16_t{-1};
  const BattleRecord& battle = currentBattleRecord(0);
  int16_t column = battle.targetCol;
  int16_t row = battle.targetRow;
  // Attackers stand only inside the play area, so a step out of it shows nothing.
  if (stepHex(column, row, direction, 0) == 0) return 0;
  if (column == shownColumn && row == shownRow) return 0;
  if (!holdsBattleParticipant(column, row)) return 0;
  mapScreen().showBattleAttackersInHex(column, row);
  return 1;
}

}  // namespace vostrel
