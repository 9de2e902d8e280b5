/*
 * Draws the table list, the grid captions, the whole table and the faces of the side button. The
 * side faces are painted into the buttons picture, not onto the screen, so prepareCrtSidePictures
 * has to run after that picture is loaded and before drawCrtSideButton, which copies from the
 * faces it leaves there. The functions share combatTablesState, where current picks the table and
 * editMode the view.
 */
#include "editor/scenario/combat_tables/combat_tables_drawing.h"

#include <array>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "data/records/record_constants.h"
#include "editor/scenario/combat_tables/combat_tables_fields.h"
#include "editor/scenario/combat_tables/combat_tables_state.h"
#include "editor/scenario/combat_tables/crt_column_view.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/lit_grid_captions.h"
#include "editor/page_grid/record_list/record_list_drawing.h"
#include "game/markers/side_markers.h"
#include "gfx/system/ready_graphics.h"
#include "screens/rules_tables/crt_table.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_pictures.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr int16_t kCrtFirstGridButton = 64;
constexpr int16_t kCrtSwitchAButton = 67;
constexpr int16_t kCrtSwitchBButton = 68;
constexpr int32_t kCrtWholeTableX = 130;
constexpr int32_t kCrtWholeTableY = 180;

// The side button's face and its looks, 29 rows apart; beside it in the
// buttons picture the page keeps a clean copy of the face and the
// both-sides face.
constexpr int32_t kCrtSideFaceX = 356;
constexpr int32_t kCrtSideCleanX = 404;
constexpr int32_t kCrtBothSidesX = 452;
constexpr int32_t kCrtSideFaceY = 601;
constexpr int32_t kCrtSideFaceWidth = 47;
constexpr int32_t kCrtSideLookPitch = 29;
constexpr int32_t kCrtSideLooks = 4;
// Four looks 29 rows apart take 4 * 29 - 1 = 115 rows, as the gap row after the last look is left
// out of the copy.
constexpr int32_t kCrtSideLooksHeight = kCrtSideLooks * kCrtSideLookPitch - 1;
// Normal, hover, selected, disabled: the flag fades look by look.
constexpr std::array<int16_t, kCrtSideLooks> kCrtSideFlagBlends = {0, 3, 6, 9};

// Captions stand in grid order from button 64, so entry 0 belongs to id 64 and "Next Page", entry
// 14, to id 78.
constexpr std::array<const char*, kCommandGridButtons> kCrtCaptions = {"Show Full CRTs",
                                                                       "2",
                                                                       "3",
                                                                       "4",
                                                                       "5",
                                                                       "6",
                                                                       "Prev Column",
                                                                       "8",
                                                                       "9",
                                                                       "Next Column",
                                                                       "Make Text File",
                                                                       "Go Back",
                                                                       "Previous Page",
                                                                       "Editor",
                                                                       "Next Page"};

// The index is used unchecked, so the list page may hold only existing tables.
RecordListRow crtListRow(GraphicsSystem& graphics, int16_t index) {
  const CrtRecord& table = gameDatabase().crts[static_cast<size_t>(index)];
  return {.text = "CRT: " + table.name,
          .colour = listRowColour(graphics, false, 0, index == combatTablesState().current)};
}

// The side's flag in each look of the face at x, over its clean copy.
void paintCrtSideFlags(int32_t faceX, int16_t side, int32_t flagDx, int32_t flagDy) {
  // Look 2, for example, gets its flag 58 rows below that of look 0, drawn with blend 6.
  for (int32_t look = 0; look < kCrtSideLooks; ++look) {
    drawSideFlag(side, kEditorButtonsPicture, faceX + flagDx, kCrtSideFaceY + flagDy + kCrtSideLookPitch * look, false,
                 kCrtSideFlagBlends.at(static_cast<size_t>(look)));
  }
}

void copyCrtSideFace(GraphicsSystem& graphics, int32_t fromX, int32_t toX) {
  graphics.qvgsBlitFast(kEditorButtonsPicture, fromX, kCrtSideFaceY, kCrtSideFaceWidth, kCrtSideLooksHeight,
                        kEditorButtonsPicture, toX, kCrtSideFaceY);
}

// The dialog area emptied; the side button stands in it.
void clearCrtDialogArea() {
  // Both callers see to the display lock before they call this.
  const ScreenRect area = mapWindowRect();
  clearScreenRect(area.x, area.y, area.w, area.h, true);
  markControlDirty(kCrtSideButton);
}

}  // namespace

void drawCrtList(int16_t top) {
  CombatTablesState& state = combatTablesState();
  fillRecordListPage(state.listPage, gameDatabase().crts.size(), state.current, top, [](size_t) { return true; });
  drawRecordListColumn(state.listPage, state.current, crtListRow);
}

void prepareCrtSidePictures() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  // Both copies are taken while the face is still bare. Once drawCrtSideButton has painted a flag
  // on it, a copy made from it would carry that flag along.
  copyCrtSideFace(*graphics, kCrtSideFaceX, kCrtSideCleanX);
  copyCrtSideFace(*graphics, kCrtSideFaceX, kCrtBothSidesX);
  // The Axis flag up left, the Allied one over it down right.
  paintCrtSideFlags(kCrtBothSidesX, kSideAxis, 3, 2);
  paintCrtSideFlags(kCrtBothSidesX, kSideAllied, 14, 8);
}

void drawCrtSideButton() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const uint8_t side = crtTableSide(combatTablesState().editCopy);
  {
    const DisplayLock lock(graphics);
    if (side == kSideAxis || side == kSideAllied) {
      // The clean face goes down first to remove the flag of the previous side, which would
      // otherwise still show around or through the new one.
      copyCrtSideFace(*graphics, kCrtSideCleanX, kCrtSideFaceX);
      paintCrtSideFlags(kCrtSideFaceX, side, 11, 5);
    } else {
      // Side 0 and any value other than the two sides share the face with both flags.
      copyCrtSideFace(*graphics, kCrtBothSidesX, kCrtSideFaceX);
    }
  }
  markControlDirty(kCrtSideButton);
}

void stepCrtTableSide() {
  uint8_t& side = crtTableSide(combatTablesState().editCopy);
  // An out-of-range value is first read as 0, so a stored 7 steps to 1. Only the edit copy changes
  // here; commitCrtEdit carries it to the list at the next command.
  const uint8_t from = side > kSideAllied ? 0 : side;
  side = from == kSideAllied ? 0 : static_cast<uint8_t>(from + 1);
  drawCrtSideButton();
}

void drawCombatTablesButtonLabels(bool invalidate) {
  const CombatTablesState& state = combatTablesState();
  std::vector<int16_t> lit;
  if (state.switchA != 0) lit.push_back(kCrtSwitchAButton);
  if (state.switchB != 0) lit.push_back(kCrtSwitchBButton);
  drawLitCommandGridCaptions(kCrtFirstGridButton, kCrtCaptions, lit);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (invalidate && graphics != nullptr) graphics->qvgsInvalidateScreen(0);
}

void drawWholeCrt(bool lockHeld) {
  const CombatTablesState& state = combatTablesState();
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // A caller that already has the display lock passes lockHeld as true, so that it is not taken a
  // second time.
  const DisplayLockUnlessHeld lock(graphics, lockHeld);
  clearCrtDialogArea();
  if (isValidCrtIndex(state.current)) {
    // drawCrtTable is given a number counted from 1: current 0 is drawn as table 1. With no valid
    // current table the area stays empty.
    drawCrtTable(static_cast<int16_t>(state.current + 1), kCrtWholeTableX, kCrtWholeTableY);
  }
  graphics->qvgsInvalidateScreen(0);
}

void setCrtViewMode(bool edit) {
  CombatTablesState& state = combatTablesState();
  // Set before any drawing because the control states are worked out from it: with 0, for example,
  // the column buttons are hidden.
  state.editMode = edit ? 1 : 0;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (edit) {
    {
      const DisplayLock lock(graphics);
      clearCrtDialogArea();
    }
    drawCrtNeighbourColumns(true);
    setPageFieldsErase(0, 0);
  } else {
    // An open text entry belongs to a field that is about to disappear, so it is ended before the
    // area is cleared for the table.
    endTextEntry();
    resetScreenPageControls();
    drawWholeCrt(false);
  }
  if (graphics != nullptr) graphics->qvgsInvalidateScreen(0);
}

}  // namespace vostrel
