/*
 * Runs the four data pages: terrain, combat results, strong points and incidental data. The opener
 * sets the layout origin, hides the controls and raises a redraw flag; the first draw callback
 * then builds the page through showDataPage, the same path the page buttons take. Hovering a row
 * stores it in the shared page state and redraws what depends on it. Drawing happens under the
 * display lock, and the state query derives each control's look from the current page, weather and
 * drop position.
 */
#include "screens/data_pages/data_pages_screen.h"

#include <cstddef>

#include "data/game_database.h"
#include "game/counters/sheet_drawing.h"
#include "game/screen/game_pictures.h"
#include "game/view/map_viewport.h"
#include "game/view/selection_centring.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/game_in_play.h"
#include "rules/screen_services.h"
#include "screens/data_pages/country_data_page.h"
#include "screens/data_pages/data_page_cells.h"
#include "screens/data_pages/data_page_drawing.h"
#include "screens/data_pages/data_pages_state.h"
#include "screens/data_pages/data_row_drawing.h"
#include "screens/data_pages/data_rows.h"
#include "screens/data_pages/paradrop_section.h"
#include "screens/data_pages/terrain_details.h"
#include "screens/rules_tables/crt_table.h"
#include "screens/rules_tables/hit_probability_table.h"
#include "screens/rules_tables/retreat_table.h"
#include "ui/control_table/control_layout.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/command_areas.h"
#include "ui/screen/screen_controls/control_drawing.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kDataButtonsEntry = "ButtonsUtil.bmp";
constexpr int16_t kDataMapScreen = 102;
constexpr int16_t kDataEditorHubScreen = 5;
constexpr int16_t kDataClearScreen = 1;
constexpr int32_t kDataCrtTableX = 430;
constexpr int32_t kDataCrtTableY = 396;
constexpr int32_t kDataRetreatTableX = 430;
constexpr int32_t kDataRetreatTableY = 36;
constexpr int32_t kDataHitTableX = 10;
constexpr int32_t kDataHitTableY = 609;
constexpr int32_t kDataPageAreaWidth = 795;
constexpr int32_t kDataPageAreaHeight = 766;

char dataResumeCaption[] = "Resume";
char dataTerrainCaption[] = "Terrain Data";
char dataCrtCaption[] = "CRT Data";
char dataStrongPointCaption[] = "Strong Point Data";
char dataIncidentalCaption[] = "Incidental Data";

constexpr ControlRecord dataPictureButton(int16_t id, int16_t x, int16_t y, const DataCell& cell) {
  return {.kind = kControlPictureButton, .id = id, .x = x, .y = y, .w = static_cast<int16_t>(cell.width),
          .h = static_cast<int16_t>(cell.height), .cellX = static_cast<int16_t>(cell.x),
          .cellY = static_cast<int16_t>(cell.y)};
}

constexpr ControlRecord dataArea(int16_t id, int16_t x, int16_t y, int16_t w, int16_t h) {
  return {.kind = kControlCommandArea, .id = id, .x = x, .y = y, .w = w, .h = h};
}

// The table is writable, since its records carry the drawn and requested states and are laid out
// again at each opening. Positions are those of the layout. The empty record at the end stops
// loops that walk the table.
ControlRecord dataControls[] = {
    {.kind = kControlPictureButton, .id = kMinimiseControlId, .x = 981, .y = 3, .w = 16, .h = 14, .cellX = 1,
     .cellY = 61},
    {.kind = kControlPictureButton, .id = kExitControlId, .x = 1001, .y = 3, .w = 16, .h = 14, .cellX = 1,
     .cellY = 1},
    dataArea(kDataRowsArea, 200, 0, 44, 768),
    dataArea(kDataMiddleFeatureArea, 525, 646, 44, 113),
    dataArea(kDataRightFeatureArea, 875, 646, 44, 113),
    dataArea(kDataCountryTabsArea, 53, 50, 742, 36),
    rightColumnButton(kDataResumeButton, 207, dataResumeCaption),
    rightColumnButton(kDataTerrainButton, 285, dataTerrainCaption),
    rightColumnButton(kDataCrtButton, 331, dataCrtCaption),
    rightColumnButton(kDataStrongPointButton, 377, dataStrongPointCaption),
    rightColumnButton(kDataIncidentalButton, 423, dataIncidentalCaption),
    dataArea(kDataDropUnitsArea, 170, 566, 332, 128),
    dataPictureButton(kDataGoodWeatherButton, 482, 180, kGoodWeatherButtonCell),
    dataPictureButton(kDataBadWeatherButton, 678, 180, kBadWeatherButtonCell),
    dataPictureButton(kDataNextDropButton, 94, 671, kNextDropButtonCell),
    dataPictureButton(kDataPreviousDropButton, 28, 671, kPreviousDropButtonCell),
    ControlRecord{},
};

// The inverse of dataButtonOfPage. The first draw goes from page to button and back again, so a
// new page needs a case in both; without one it would come out as the terrain page.
int16_t dataPageOfButton(int16_t button) {
  switch (button) {
    case kDataCrtButton: return kDataPageCrt;
    case kDataStrongPointButton: return kDataPageStrongPoints;
    case kDataIncidentalButton: return kDataPageIncidental;
    default: return kDataPageTerrain;
  }
}

int16_t dataButtonOfPage(int16_t page) {
  switch (page) {
    case kDataPageCrt: return kDataCrtButton;
    case kDataPageStrongPoints: return kDataStrongPointButton;
    case kDataPageIncidental: return kDataIncidentalButton;
    default: return kDataTerrainButton;
  }
}

const DataRowSlot* selectedDataRow() {
  const DataPagesState& state = dataPagesState();
  // Slots count from 1, and -1 stands for no selection. Both this range check and the present test
  // have to pass before a caller may use the row.
  if (state.selectedRow < 1 || state.selectedRow >= kDataRowSlots) return nullptr;
  const DataRowSlot& row = state.rows[static_cast<size_t>(state.selectedRow)];
  return row.present ? &row : nullptr;
}

// The selected row's tables for the chosen weather, in the right panel; the
// CRT page adds the hit probabilities.
void showSelectedDataRowTables(bool skipEmptyTable) {
  DataPagesState& state = dataPagesState();
  const DataRowSlot* row = selectedDataRow();
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (row == nullptr || graphics == nullptr) return;
  // The cleared panel spans x 440 to 750 and y 24 to 523. The weather buttons at 482 and 678, y
  // 180, stand inside it and are wiped too, so callers that change the row on an open page mark
  // them for redraw afterwards.
  clearDataArea(*graphics, 440, 24, 311, 500);
  state.shownTable = dataRowTable(*row, state.weatherTables);
  // Table 0 means that the row has none. With the skip asked for, the panel stays blank; the
  // strong points page passes false and has table 0 drawn like the others.
  if (skipEmptyTable && state.shownTable == 0) return;
  drawCrtTable(state.shownTable, dataScreenX(kDataCrtTableX), dataScreenY(kDataCrtTableY));
  drawRetreatTable(state.shownTable, dataScreenX(kDataRetreatTableX), dataScreenY(kDataRetreatTableY));
  if (state.page == kDataPageCrt) drawHitProbabilityTable(dataScreenX(kDataHitTableX), dataScreenY(kDataHitTableY));
}

void drawPresentDataRows() {
  const DataPagesState& state = dataPagesState();
  // The selected row is left out of this loop and drawn last, so that no neighbour is painted over
  // its lit frame.
  for (int slot = kDataRowSlots - 1; slot >= 1; --slot) {
    if (state.rows[static_cast<size_t>(slot)].present && slot != state.selectedRow) {
      drawPageRow(static_cast<int16_t>(slot), false);
    }
  }
  if (selectedDataRow() != nullptr) drawPageRow(state.selectedRow, true);
}

// The terrain lists of the CRT and terrain pages; the caller holds the lock.
void buildTerrainRows(bool keepSelection) {
  DataPagesState& state = dataPagesState();
  collectTerrainRows(state, state.page, keepSelection);
  const DataRowSlot* row = selectedDataRow();
  // The table number is stored before the rows are drawn; showSelectedDataRowTables works out the
  // same number again when it draws the tables.
  if (state.page == kDataPageCrt && row != nullptr) state.shownTable = dataRowTable(*row, state.weatherTables);
  drawPresentDataRows();
  // Without a selected row the list stands alone, with neither tables nor terrain details beside
  // it.
  if (row == nullptr) return;
  if (state.page == kDataPageCrt) {
    showSelectedDataRowTables(true);
  } else {
    drawTerrainDetails(row->kind);
  }
}

void buildStrongPointRows() {
  collectStrongPointRows(dataPagesState());
  drawPresentDataRows();
  // Does nothing when no row is selected, which is the usual case straight after showDataPage has
  // reset the selection.
  showSelectedDataRowTables(false);
  screenServices().invalidateScreen();
}

void markWeatherButtonsForRedraw() {
  for (const int16_t id : {kDataGoodWeatherButton, kDataBadWeatherButton}) {
    ControlRecord* control = findScreenControl(id);
    // The mark takes effect at the next redrawScreenControls call, which hoverDataListRow makes
    // once the row has been handled.
    if (control != nullptr) control->flags |= kControlRedraw;
  }
}

// The list's title over the rows, with "CRT" over the tables' banners.
void drawDataListHeading(GraphicsSystem& graphics, int16_t page) {
  const DataTextStyle style{.font = 0, .colour = uiColours().colourWhite.packed, .shadow = true,
                            .alignment = kBitmapAlignRightEdge};
  if (page == kDataPageTerrain) {
    drawDataText(graphics, "Terrain Type", 225, 1,
                 {.font = 0, .colour = style.colour, .shadow = true, .alignment = kBitmapAlignCentre});
    return;
  }
  drawDataText(graphics, page == kDataPageCrt ? "Terrain Type" : "Strong Points", 190, 1, style);
  drawDataText(graphics, "CRT", 262, 1, {.font = 0, .colour = style.colour, .shadow = true});
}

void clearDataWorkPicture(GraphicsSystem& graphics) {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bytes = 0;
  if (!graphics.qvgsGetPictureSize(kScreenWorkPicture, &width, &height, &bytes)) return;
  // Clears from the picture's true corner, without the layout origin, so the margins around a
  // centred page are covered as well.
  clearWorkToColourKey(graphics, 0, 0, width, height);
}

void selectHoveredDataRow(int16_t slot) {
  DataPagesState& state = dataPagesState();
  const int16_t old = state.selectedRow;
  state.selectedRow = slot;
  const DataRowSlot& row = state.rows[static_cast<size_t>(slot)];
  switch (state.page) {
    case kDataPageCrt:
      // The tables come first on this page, which puts the new table number into the state before
      // the rows are redrawn. All present rows are drawn again here, while the other pages redraw
      // just the old and the new one.
      showSelectedDataRowTables(true);
      drawPresentDataRows();
      markWeatherButtonsForRedraw();
      break;
    case kDataPageTerrain:
      drawPageRow(old, false);
      drawPageRow(slot, true);
      drawTerrainDetails(row.kind);
      break;
    default:
      drawPageRow(old, false);
      drawPageRow(slot, true);
      showSelectedDataRowTables(false);
      markWeatherButtonsForRedraw();
      break;
  }
}

void hoverDataListRow(int32_t x, int32_t y) {
  DataPagesState& state = dataPagesState();
  if (state.page == kDataPageIncidental) return;
  const int16_t slot = dataRowAt(x, y);
  // The -1 test has to stand before the array access. Hovering the selected row or an empty slot
  // changes nothing.
  if (slot == -1 || slot == state.selectedRow || !state.rows[static_cast<size_t>(slot)].present) return;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  {
    // The inner block releases the display lock before the screen is invalidated.
    const DisplayLock lock(graphics);
    selectHoveredDataRow(slot);
    redrawScreenControls(false);
  }
  screenServices().invalidateScreen();
}

void dataPagesAreaEvent(int16_t id, InputEvent& event) {
  hoverDataPageItem(event.x, event.y, id);
}

void hideEveryDataControlButTitleButtons() {
  for (ControlRecord* control = dataControls; control->kind != kControlTableEnd; ++control) {
    if (control->id == kExitControlId || control->id == kMinimiseControlId) continue;
    // Both states are set, so no look or request from an earlier visit is left over when the
    // screen opens. The title buttons keep theirs.
    control->drawnState = kControlStateHidden;
    control->requestedState = kControlStateHidden;
  }
}

int16_t returnFromDataPages() {
  // The view is centred before the screen change is requested, so the map is already in place when
  // it is shown again.
  centreViewOnSelection();
  screenServices().requestScreen(isGameInPlay() ? kDataMapScreen : kDataEditorHubScreen);
  return kAnswerScreenClosed;
}

int16_t dataDropButtonState(int16_t id) {
  const DropNavigation& drops = dataPagesState().drops;
  // Without a listed drop there is no section for them to step through.
  if (drops.count == 0) return kControlStateHidden;
  // With drops listed, the buttons are visible but disabled while none is current, and each is
  // disabled by itself when its direction has no target. At one end of a list, for example, one
  // button can be off while the other still works.
  if (drops.current == -1) return kControlStateDisabled;
  const int16_t target = id == kDataNextDropButton ? drops.next : drops.previous;
  return target == -1 ? kControlStateDisabled : kControlStateNormal;
}

}  // namespace

ControlRecord* dataPagesControls() { return dataControls; }

void openDataPagesScreen(int16_t /*page*/) {
  // The page stored in the state is left untouched, so the screen comes back on the page shown
  // last, with its row selection cleared.
  DataPagesState& state = dataPagesState();
  hideEveryDataControlButTitleButtons();
  int16_t dx = 0;
  int16_t dy = 0;
  centringOffset(dx, dy);
  // The origin has to be known before the first draw and the first hover, since both convert
  // positions with it.
  state.originX = dx;
  state.originY = dy;
  state.redrawPending = true;
  layoutControls(dataControls, kLayoutCentred);
  selectControlLayout(dataControls);
  state.selectedRow = -1;
  state.shownTable = -1;
  setMapShown(0);
  // If the picture cannot be loaded the screen is not opened and no area handlers are set, though
  // the map is already hidden.
  if (!loadGamePicture(kDataButtonsPicture, kDataButtonsEntry)) return;
  for (const int16_t area : {kDataRowsArea, kDataMiddleFeatureArea, kDataRightFeatureArea, kDataCountryTabsArea,
                             kDataDropUnitsArea}) {
    // Five areas share one handler, which tells them apart by the area's own id.
    setCommandAreaHandler(area, area, dataPagesAreaEvent);
  }
  openScreen(dataControls, kDataButtonsPicture, drawDataPagesScreen, handleDataPagesCommand,
             queryDataPagesControlState, kDataClearScreen);
}

void drawDataPagesScreen() {
  DataPagesState& state = dataPagesState();
  // The page is built once per opening. Later draw calls return here, because the commands and
  // hovers draw their own changes.
  if (!state.redrawPending) return;
  showDataPage(dataButtonOfPage(state.page));
  state.redrawPending = false;
}

int16_t queryDataPagesControlState(int16_t id) {
  const DataPagesState& state = dataPagesState();
  const bool incidental = state.page == kDataPageIncidental;
  switch (id) {
    case kDataRowsArea: return incidental ? kControlStateHidden : kControlStateNormal;
    case kDataMiddleFeatureArea:
    case kDataRightFeatureArea: return state.page == kDataPageTerrain ? kControlStateNormal : kControlStateHidden;
    case kDataTerrainButton:
    case kDataCrtButton:
    case kDataStrongPointButton:
    // The button of the open page shows as selected; the other three stay normal and can be
    // pressed.
    case kDataIncidentalButton: return dataPageOfButton(id) == state.page ? kControlStateSelected : kControlStateNormal;
    case kDataGoodWeatherButton:
    case kDataBadWeatherButton: {
      // Weather matters just for the two pages with combat tables; elsewhere its buttons are
      // hidden.
      if (state.page != kDataPageCrt && state.page != kDataPageStrongPoints) return kControlStateHidden;
      const int16_t tables = id == kDataGoodWeatherButton ? kGoodWeatherTables : kBadWeatherTables;
      return tables == state.weatherTables ? kControlStateSelected : kControlStateNormal;
    }
    case kDataNextDropButton:
    case kDataPreviousDropButton: return incidental ? dataDropButtonState(id) : int16_t{kControlStateHidden};
    case kDataCountryTabsArea:
    case kDataDropUnitsArea: return incidental ? kControlStateNormal : kControlStateHidden;
    case kDataResumeButton: return kControlStateNormal;
    default: return kNoStateWish;
  }
}

int16_t handleDataPagesCommand(int16_t id, int16_t /*modifier*/) {
  // Ids not listed here, such as the title buttons, go back to the framework.
  switch (id) {
    case kDataResumeButton: return returnFromDataPages();
    case kDataTerrainButton:
    case kDataCrtButton:
    case kDataStrongPointButton:
    case kDataIncidentalButton: showDataPage(id); return kAnswerHandled;
    case kDataGoodWeatherButton:
    case kDataBadWeatherButton: selectWeatherTables(id); return kAnswerHandled;
    case kDataNextDropButton:
    case kDataPreviousDropButton: stepParadrop(id); return kAnswerHandled;
    default: return kAnswerFrameworkAction;
  }
}

void showDataPage(int16_t button) {
  DataPagesState& state = dataPagesState();
  for (const int16_t id : {kDataGoodWeatherButton, kDataBadWeatherButton, kDataNextDropButton,
                           kDataPreviousDropButton}) {
    // Buttons that belong to some pages only are hidden first. Those the new page needs come back
    // through queryDataPagesControlState.
    setTableControlState(dataControls, id, kControlStateHidden);
  }
  state.page = dataPageOfButton(button);
  // A drop unit hovered on an earlier visit to the incidental page is forgotten, so the next hover
  // starts afresh.
  state.hoveredDropUnit = -1;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // The lock covers the clearing, the page and the controls together. The incidental page takes
  // the lock again inside this one, so it relies on locks that can be nested.
  const DisplayLock lock(graphics);
  clearDataWorkPicture(*graphics);
  switch (state.page) {
    case kDataPageCrt:
    case kDataPageTerrain:
      drawDataListHeading(*graphics, state.page);
      // Keeps the selection, so a row picked on the terrain page can stay selected when the CRT
      // page opens, and the other way round.
      buildTerrainRows(true);
      break;
    case kDataPageStrongPoints:
      drawDataListHeading(*graphics, state.page);
      // The selection is dropped because strong points fill the same slots with a different list.
      state.selectedRow = -1;
      buildStrongPointRows();
      break;
    default: drawCountryDataPage(); break;
  }
  redrawScreenControls(false);
}

void selectWeatherTables(int16_t button) {
  DataPagesState& state = dataPagesState();
  // The choice is stored before the graphics check and outlasts a page change, so the terrain page
  // can be visited without losing it.
  state.weatherTables = button == kDataBadWeatherButton ? kBadWeatherTables : kGoodWeatherTables;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  {
    const DisplayLock lock(graphics);
    if (state.page == kDataPageCrt || state.page == kDataPageStrongPoints) {
      // The area holds the list as well as the tables, so both are rebuilt in full; the selection
      // is not reset here.
      clearDataArea(*graphics, 0, 0, kDataPageAreaWidth, kDataPageAreaHeight);
      // The cleared area takes the list's title with it.
      drawDataListHeading(*graphics, state.page);
      if (state.page == kDataPageCrt) {
        buildTerrainRows(true);
      } else {
        buildStrongPointRows();
      }
    }
  }
  screenServices().invalidateScreen();
}

void hoverDataPageItem(int32_t x, int32_t y, int16_t area) {
  const DataPagesState& state = dataPagesState();
  // This undoes dataScreenX: with an origin of 100, screen x 153 becomes layout x 53, the left
  // edge of the first country tab.
  const int32_t layoutX = x - state.originX;
  const int32_t layoutY = y - state.originY;
  if (area == kDataCountryTabsArea) {
    hoverCountryDataTab(layoutX, layoutY);
  } else if (area == kDataDropUnitsArea) {
    if (state.page == kDataPageIncidental) hoverDropUnit(layoutX, layoutY);
  } else {
    // The rows area and both feature areas end up here; the row is found from the point alone.
    hoverDataListRow(layoutX, layoutY);
  }
}

}  // namespace vostrel
