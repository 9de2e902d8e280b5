/*
 * Shows the counter pictures of a unit's country in framed cells and stores the code of a pressed
 * cell in the unit's record. The unit is set first with setSymbolPickerUnit; opening the page then
 * loads the button picture, installs the area handler and hands the draw, command and state
 * functions to openScreen. A press in area 28 or 29 runs through pickUnitSymbol to unitSymbolAt,
 * which reverses the cell layout used for drawing. The unit index and the first-draw flag are kept
 * in one static state shared by these functions.
 */
#include "editor/forces/unit_symbols/unit_symbol_picker.h"

#include <algorithm>
#include <array>

#include "data/game_database.h"
#include "editor/page_grid/frame/caption_fit.h"
#include "editor/page_grid/frame/command_grid.h"
#include "game/counters/unit_counters.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/text_alignment.h"
#include "rules/screen_services.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/screen/command_areas.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kSymbolPickerButtonsEntry = "ButtonsEdReinforce.bmp";
constexpr int16_t kSymbolPickerUnitsScreen = 12;
constexpr int16_t kSymbolPickerGoBack = 75;
// Two areas cover the grid: the first spans blocks 0 to 11, the second the column of blocks 12 and
// 13.
constexpr int16_t kSymbolPickerFirstArea = 28;
constexpr int16_t kSymbolPickerLastArea = 29;
constexpr int kSymbolPickerBlocks = 14;
constexpr int kSymbolPickerCellsPerBlock = 8;
constexpr int32_t kSymbolPickerCellWidth = 116;
constexpr int32_t kSymbolPickerCellHeight = 30;
// A cell's height of 30 and a gap of 3.
constexpr int32_t kSymbolPickerCellPitch = 33;

// Position n is the caption of button 64 + n, so "Go Back" at position 11 belongs to button 75,
// kSymbolPickerGoBack.
constexpr std::array<const char*, kCommandGridButtons> kSymbolPickerLabels = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "Go Back", "13", "14", "15"};

// Opening the page resets firstDrawDone but keeps the unit, which is therefore set before the page
// is opened.
struct SymbolPickerState {
  int16_t unit = -1;
  int16_t firstDrawDone = 0;
};

SymbolPickerState& symbolPickerState() {
  static SymbolPickerState state;
  return state;
}

struct SymbolBlockPlace {
  int32_t x;
  int32_t y;
};

// Blocks 0 to 5 form the upper row, 6 to 11 the lower one, and 12 and 13 stand one above the other
// at the right. Block 7, for example, lies at (20 + 132, 326) = (152, 326).
SymbolBlockPlace symbolBlockPlace(int block) {
  if (block < 6) return {20 + 132 * block, 36};
  if (block < 12) return {20 + 132 * (block - 6), 326};
  return {873, block == 12 ? 210 : 501};
}

// Looked up afresh on each use, so no pointer into the unit list is held between calls; null when
// the index has no record.
const UnitRecord* symbolPickerUnit() { return recordAt(gameDatabase().units, symbolPickerState().unit); }

// The blocks the unit's country's sheet fills: 8 pictures each.
int shownSymbolBlocks(const UnitRecord& unit) {
  // Guards the index into the countries below; such a unit gets an empty grid.
  if (unit.country >= kCountryCount) return 0;
  const int pictures = gameDatabase().countries[unit.country].counterCellCount;
  // A block is shown when all its 8 pictures exist: 59 pictures give 7 blocks, and the last 3
  // pictures are left out. The clamp keeps the count within the 14 blocks that have a place.
  return std::clamp(pictures / kSymbolPickerCellsPerBlock, 0, kSymbolPickerBlocks);
}

// The last digit runs from 1 to 8 and the digits before it are the block counted from 1: block 2,
// cell 4 gives 35. The smallest code is 11, which leaves 0 free to mean no cell, and the largest
// is 148, which fits the unit's one-byte field.
int16_t symbolCode(int block, int cell) { return static_cast<int16_t>(10 * (block + 1) + cell + 1); }

// The two command areas must enclose the cells placed by symbolBlockPlace. Block 5 ends at x 680 +
// 116 = 796 = 20 + 776, and the lower row's last cell at y 326 + 7 * 33 + 30 = 587 = 36 + 551.
// Changing the block places or the pitch means changing these sizes too.
ControlRecord symbolPickerControls[] = {
    titleBarButton(kMinimiseControlId, 981, 61),
    titleBarButton(kExitControlId, 1001, 1),
    {.kind = kControlCommandArea, .id = kSymbolPickerFirstArea, .x = 20, .y = 36, .w = 776, .h = 551},
    {.kind = kControlCommandArea, .id = kSymbolPickerLastArea, .x = 873, .y = 210, .w = 116, .h = 552},
    commandGridButton(64, 0),
    commandGridButton(64, 1),
    commandGridButton(64, 2),
    commandGridButton(64, 3),
    commandGridButton(64, 4),
    commandGridButton(64, 5),
    commandGridButton(64, 6),
    commandGridButton(64, 7),
    commandGridButton(64, 8),
    commandGridButton(64, 9),
    commandGridButton(64, 10),
    commandGridButton(64, 11),
    commandGridButton(64, 12),
    commandGridButton(64, 13),
    commandGridButton(64, 14),
    {.kind = kControlPictureButton, .id = 96, .x = 2, .y = 627, .w = 47, .h = 45, .cellX = 740, .cellY = 1},
    {.kind = kControlPictureButton, .id = 97, .x = 2, .y = 719, .w = 47, .h = 45, .cellX = 788, .cellY = 1},
    {.kind = kControlMapView, .id = 212},
    ControlRecord{},
};

void drawSymbolPickerLabels() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  const bool rgb555 = graphics->qvgsIsRgb555();
  for (size_t index = 0; index < kSymbolPickerLabels.size(); ++index) {
    // The caption is placed relative to its button's record, so it follows when the button is
    // moved in the table.
    const ControlRecord* button = findScreenControl(static_cast<int16_t>(64 + index));
    if (button == nullptr) continue;
    const int32_t right = button->x - 4;
    const int32_t top = button->y + 18;
    // Captions that count as place numbers are drawn grey, the others white.
    graphics->qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, kSymbolPickerLabels[index], right, top,
                                 packColour(rgb555, 0, 0, 0),
                                 isPlaceNumberCaption(kSymbolPickerLabels[index]) ? packColour(rgb555, 128, 128, 128)
                                                                                  : packColour(rgb555, 255, 255, 255),
                                 fittingCaptionFont(*graphics, kSymbolPickerLabels[index], 1, right, top), false,
                                 kBitmapAlignRightEdge, kNoBackground);
  }
}

// With framesOnly the pictures already on the screen stay and just the frames are painted again,
// which is enough after a press. All shown frames are redrawn, so the previously chosen cell turns
// grey as the new one turns green.
void drawUnitSymbolGrid(bool framesOnly) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const UnitRecord* unit = symbolPickerUnit();
  if (graphics == nullptr || unit == nullptr) return;
  const DisplayLock lock(graphics);
  const bool rgb555 = graphics->qvgsIsRgb555();
  graphics->qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, unit->name.c_str(), 5, 5,
                                   packColour(rgb555, 0, 0, 0), packColour(rgb555, 192, 192, 0), 0, false,
                                   kBitmapAlignLeft, kNoBackground);
  const int blocks = shownSymbolBlocks(*unit);
  for (int block = 0; block < blocks; ++block) {
    const SymbolBlockPlace place = symbolBlockPlace(block);
    for (int cell = 0; cell < kSymbolPickerCellsPerBlock; ++cell) {
      const int32_t y = place.y + kSymbolPickerCellPitch * cell;
      const int16_t code = symbolCode(block, cell);
      // A counterSymbol that matches no shown code leaves all frames grey.
      const bool chosen = unit->counterSymbol == code;
      const uint8_t grey = chosen ? 0 : 128;
      graphics->qvgsFrameRectRgb(kScreenWorkPicture, place.x, y, kSymbolPickerCellWidth, kSymbolPickerCellHeight, grey,
                                 chosen ? 255 : 128, grey);
      if (!framesOnly) {
        drawCounterPictureEntry(unit->country, code, kScreenWorkPicture, place.x + 1, y + 2, true, true, true);
      }
    }
  }
  graphics->qvgsInvalidateScreen(0);
}

// Adapts pickUnitSymbol to the area handler's signature; whether a cell was hit is not passed on.
void pressUnitSymbolArea(int16_t /*id*/, InputEvent& event) { pickUnitSymbol(event); }

}  // namespace

void setSymbolPickerUnit(int16_t unit) { symbolPickerState().unit = unit; }

void resetUnitSymbolPicker() { symbolPickerState() = SymbolPickerState{}; }

void openUnitSymbolPickerPage(int16_t /*screen*/) {
  // Tested before anything else is changed, so a failed load leaves the current screen and its
  // handlers in place.
  if (!loadEditorPicture(kEditorButtonsPicture, kSymbolPickerButtonsEntry)) return;
  setTopBarText("Formation Data");
  requestPanelRedraw(kTopBarRequest, 1);
  resetPageControls(symbolPickerControls);
  // Must be cleared on each opening, or the draw function would return at once and the page would
  // stay blank the second time.
  symbolPickerState().firstDrawDone = 0;
  setCommandAreaHandler(kSymbolPickerFirstArea, kSymbolPickerLastArea, pressUnitSymbolArea);
  openScreen(symbolPickerControls, kEditorButtonsPicture, drawUnitSymbolPickerPage, handleUnitSymbolPickerCommand,
             queryUnitSymbolPickerControlState, 1);
  setModalMode(1);
}

// Draws the labels and the full grid once per opening; later changes are painted by pickUnitSymbol
// itself.
void drawUnitSymbolPickerPage() {
  SymbolPickerState& state = symbolPickerState();
  if (state.firstDrawDone != 0) return;
  drawSymbolPickerLabels();
  drawUnitSymbolGrid(false);
  state.firstDrawDone = 1;
}

int16_t handleUnitSymbolPickerCommand(int16_t id, int16_t /*modifier*/) {
  if (id != kSymbolPickerGoBack) return kAnswerFrameworkAction;
  screenServices().requestScreen(kSymbolPickerUnitsScreen);
  return kAnswerScreenClosed;
}

int16_t queryUnitSymbolPickerControlState(int16_t id) {
  // Stands before the range test because 75 also lies within 64 to 78 and would otherwise be
  // disabled.
  if (id == kSymbolPickerGoBack) return kControlStateNormal;
  if (id >= 64 && id <= 78) return kControlStateDisabled;
  return kNoStateWish;
}

// Reverses the drawing layout. For (160, 400), block 1 fits in x but gives cell 364 / 33 = 11,
// which is past its 8 cells, so the search goes on to block 7 at (152, 326). There the cell is 74
// / 33 = 2, and the code is 10 * 8 + 2 + 1 = 83.
int16_t unitSymbolAt(int32_t x, int32_t y) {
  const UnitRecord* unit = symbolPickerUnit();
  if (unit == nullptr) return 0;
  const int blocks = shownSymbolBlocks(*unit);
  for (int block = 0; block < blocks; ++block) {
    const SymbolBlockPlace place = symbolBlockPlace(block);
    // Skipping points above the block keeps the division below from working on a negative
    // distance, which would round towards cell 0.
    if (x < place.x || x >= place.x + kSymbolPickerCellWidth || y < place.y) continue;
    const int32_t cell = (y - place.y) / kSymbolPickerCellPitch;
    // The three pixels below each cell belong to none.
    if (cell < kSymbolPickerCellsPerBlock && y < place.y + kSymbolPickerCellPitch * cell + kSymbolPickerCellHeight) {
      return symbolCode(block, cell);
    }
  }
  return 0;
}

// Writes straight into the unit's record in the game database, not into an edit copy. A press
// between cells, or without a valid unit, changes nothing.
bool pickUnitSymbol(const InputEvent& event) {
  const int16_t code = unitSymbolAt(event.x, event.y);
  UnitRecord* unit = recordAt(gameDatabase().units, symbolPickerState().unit);
  if (code == 0 || unit == nullptr) return false;
  unit->counterSymbol = static_cast<uint8_t>(code);
  drawUnitSymbolGrid(true);
  return true;
}

}  // namespace vostrel
