/*
 * Draws what surrounds the fields of the supply points page: the list of records of the current
 * kind, the captions of the command grid, and the previews of the pictures chosen. The list reads
 * the database while the previews read the edit copy, so a change not yet written back shows in
 * the previews first. The page state remembers which side and pictures the previews last showed,
 * and only those that differ are drawn again.
 */
#include "editor/places/supply_points/supply_points_list.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/lit_grid_captions.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "editor/page_grid/record_list/record_list_drawing.h"
#include "editor/page_grid/record_list/record_placement.h"
#include "editor/places/supply_points/supply_points_state.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/pictures/side_symbols.h"
#include "ui/interface/ui_colours.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/popup_menu/popup_menu_drawing.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// Button numbers follow the order of the captions below: 64 is the first, 69 the sixth, "Drop Zone
// Data". The kind is added to 70, so kinds 0, 1 and 2 light "Supply Sources", "Dumps" and "Drop
// Zones".
constexpr int16_t kSupplyFirstGridButton = 64;
constexpr int16_t kSupplyDropZoneDataButton = 69;
constexpr int16_t kSupplyFirstKindButton = 70;
constexpr int32_t kSupplyPreviewX = 772;
constexpr int32_t kSupplyPreviewWidth = 38;
constexpr int32_t kSupplyPreviewHeight = 32;
constexpr int kSupplyLastPicture = 24;
constexpr std::array<int32_t, kSupplyPictureFields> kSupplyPreviewY = {35, 95, 301, 334, 367, 400};

constexpr std::array<const char*, kCommandGridButtons> kSupplyCaptions = {"On Map Location",
                                                                          "Picture Location",
                                                                          "3",
                                                                          "4",
                                                                          "5",
                                                                          "Drop Zone Data",
                                                                          "Supply Sources",
                                                                          "Dumps",
                                                                          "Drop Zones",
                                                                          "10",
                                                                          "Make Text File",
                                                                          "Go Back",
                                                                          "Previous Page",
                                                                          "Editor",
                                                                          "Next Page"};

// The order must match kSupplyPreviewY, since a picture's place here picks the height of its
// preview: the third, the normal picture, goes to 301.
std::array<uint8_t, kSupplyPictureFields> supplyPictureValues(const SupplySourceRecord& record) {
  return {record.picture,        record.pictureNotWorking, record.pictureNormal,
          record.pictureStopped, record.pictureCaptured,   record.pictureAsDump};
}

// A record without a location does not count as off the map; it is listed by name instead.
bool isSupplyRecordOffMap(const SupplySourceRecord& record) {
  return isRecordPlaced(record.column, record.row) && isOutsideScenarioWindow(record.column, record.row);
}

// The index is not checked here and must name a record in the list. Being off the map comes first,
// so such a row shows neither its name nor the colour of the current record.
RecordListRow supplyListRow(GraphicsSystem& graphics, int16_t index) {
  const SupplySourceRecord& record = gameDatabase().supplySources[static_cast<size_t>(index)];
  const bool placed = isRecordPlaced(record.column, record.row);
  RecordListRow row{.hasHex = placed, .column = record.column, .row = record.row};
  if (isSupplyRecordOffMap(record)) {
    row.text = "Off Map";
    row.colour = offMapRowColour(graphics);
  } else {
    row.text = record.name.empty() ? "No Name" : record.name;
    row.colour = listRowColour(graphics, placed, supplyRecordSide(record), index == supplyPointsState().current);
  }
  return row;
}

}  // namespace

void drawSupplyPointList(int16_t start) {
  SupplyPointsState& state = supplyPointsState();
  const std::vector<SupplySourceRecord>& list = gameDatabase().supplySources;
  const int16_t kind = state.kind;
  // The page is filled with indexes into the whole list, not positions among the records of this
  // kind, so they can be compared with the current index.
  fillRecordListPage(state.listPage, list.size(), state.current, start,
                     [&list, kind](size_t index) { return list[index].kind == kind; });
  drawRecordListColumn(state.listPage, state.current, supplyListRow);
}

void drawSupplyButtonLabels(bool repaint) {
  const SupplyPointsState& state = supplyPointsState();
  // The button of the kind is lit in any case, and a drop zone showing its drop data lights a
  // second one.
  std::vector<int16_t> lit = {static_cast<int16_t>(kSupplyFirstKindButton + state.kind)};
  if (state.kind == kSupplyKindDropZone && state.dropZoneData != 0) lit.push_back(kSupplyDropZoneDataButton);
  drawLitCommandGridCaptions(kSupplyFirstGridButton, kSupplyCaptions, lit);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (repaint && graphics != nullptr) graphics->qvgsInvalidateScreen(0);
}

void drawSupplyPicturePreviews(bool force) {
  SupplyPointsState& state = supplyPointsState();
  if (state.current < 0 || state.fieldMode == 0) return;
  // No side is -1, so forgetting the side makes the test below clear all remembered pictures and
  // every preview is drawn. If the copy has no side yet, the mark stays and the full redraw
  // follows once it has one.
  if (force) state.previewSide = -1;
  const int side = supplyRecordSide(state.editCopy);
  if (side != 1 && side != 2) return;
  setPopupSide(static_cast<int16_t>(side));
  if (side != state.previewSide) {
    state.previewSide = static_cast<int16_t>(side);
    // The symbols differ by side, so even unchanged picture numbers must be drawn again after a
    // change of side.
    state.previewPictures.fill(-1);
  }
  std::optional<DisplayLock> lock;
  const std::array<uint8_t, kSupplyPictureFields> pictures = supplyPictureValues(state.editCopy);
  for (size_t field = 0; field < pictures.size(); ++field) {
    if (state.previewPictures.at(field) == pictures.at(field)) continue;
    // The display is locked at the first preview that differs and stays locked for the rest; when
    // nothing has changed it is not locked at all.
    if (!lock) lock.emplace(readyGraphicsSystem());
    state.previewPictures.at(field) = pictures.at(field);
    drawSupplyPicture(side, pictures.at(field), kSupplyPreviewX, kSupplyPreviewY.at(field));
  }
}

void drawSupplyPicture(int side, int picture, int32_t x, int32_t y) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // The cell is cleared first, so picture 0 or a number above 24 leaves it blank instead of
  // showing the former symbol.
  graphics->qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, x, y, kSupplyPreviewWidth,
                         kSupplyPreviewHeight, 0);
  if (picture >= 1 && picture <= kSupplyLastPicture) {
    drawSideSymbolCell(side, sideSymbolCellOfItem(static_cast<int16_t>(picture)), kScreenWorkPicture, x, y, 0, 0);
  }
  graphics->qvgsAddDirtyRect(x, y, kSupplyPreviewWidth, kSupplyPreviewHeight);
}

}  // namespace vostrel
