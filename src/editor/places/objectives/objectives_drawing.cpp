/*
 * Draws what the objectives page shows apart from its controls: the list column, the marker beside
 * the top bar's text and the name preview used while a name is placed. A list layout first refills
 * the slots in the shared page state, then draws the rows through a callback, then puts the town
 * markers over the buttons. The side marker and the preview read the working copy, so they follow
 * edits in progress. Drawing done here directly takes the graphics system first, gives up without
 * one, and holds a display lock while it paints.
 */
#include "editor/places/objectives/objectives_drawing.h"

#include <string>

#include "data/game_database.h"
#include "editor/places/objectives/objectives_page_state.h"
#include "editor/places/objectives/objectives_records.h"
#include "editor/page_grid/record_list/record_list_drawing.h"
#include "editor/page_grid/record_list/record_placement.h"
#include "game/markers/side_markers.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/queries/map_queries.h"
#include "ui/controls/text_truncation.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_pictures.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// The side marker's place beside the top bar's text.
constexpr int32_t kObjectiveMarkerX = 444;
// With the size below, the marker covers x 444 to 481 and y 6 to 37; the form's right column is
// dropped to keep clear of it.
constexpr int32_t kObjectiveMarkerY = 6;
constexpr int32_t kObjectiveMarkerWidth = 38;
constexpr int32_t kObjectiveMarkerHeight = 32;
// Markers for a hex no side holds, and for a held hex whose town marker is hidden.
constexpr int16_t kUnheldObjectiveMarker = 34;
constexpr int16_t kHiddenTownMarker = 52;
constexpr int16_t kNoObjectiveMarker = -1;

// Where the pointer picture shows the name while it is placed.
constexpr int32_t kObjectiveLabelPreviewPicture = 1;
constexpr int32_t kObjectiveLabelPreviewX = 172;
constexpr int32_t kObjectiveLabelPreviewY = 226;
constexpr int32_t kObjectiveLabelPreviewWidth = 136;
constexpr int32_t kObjectiveLabelPreviewHeight = 14;
// The lowest font value that counts as no font; the form stores it for "No Name On Map".
constexpr uint8_t kObjectiveMissingFont = 6;

// An objective without a hex is not off the map: the window is asked only about a placed one.
bool isObjectiveOffMap(const ObjectiveRecord& objective) {
  return isRecordPlaced(objective.column, objective.row) && isOutsideScenarioWindow(objective.column, objective.row);
}

RecordListRow objectivesListRow(GraphicsSystem& graphics, int16_t index) {
  const ObjectiveRecord& objective = gameDatabase().objectives.at(static_cast<size_t>(index));
  RecordListRow row;
  row.text = objectiveListText(objective);
  row.hasHex = isPlaced(objective);
  row.column = objective.column;
  row.row = objective.row;
  // Off-map comes before side and selection, so such a row keeps its colour even when it is the
  // selected one.
  if (isObjectiveOffMap(objective)) {
    row.colour = offMapRowColour(graphics);
  } else {
    const bool alliedHeld = objectiveHexSide(objective) == kControlSide2;
    const bool current = index == objectivesPageState().selected;
    // Only a hex held by side 2 gets the Allied look; a hex of the other side and one that nobody
    // holds both pass 0.
    row.colour = listRowColour(graphics, alliedHeld, alliedHeld ? 2 : 0, current);
  }
  return row;
}

// A held hex's button shows its town marker over the hex.
void drawObjectivesListMarkers() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  const ObjectivesPageState& state = objectivesPageState();
  for (int16_t slot = 0; slot < kListColumnSlots; ++slot) {
    const ObjectiveRecord* objective = recordAt(gameDatabase().objectives, recordInListSlot(state.list, slot));
    // The order matters: the null test guards the record, and the side is asked only for a placed
    // hex on the loaded map.
    if (objective == nullptr || !isPlaced(*objective) || !isOnLoadedMap(objective->column, objective->row) ||
        objectiveHexSide(*objective) == kControlNone) {
      continue;
    }
    const ListSlotCell cell = listSlotCell(slot);
    if (!drawHexMarker(static_cast<int16_t>(objective->townMarker + 1), kEditorButtonsPicture, cell.x + 1, cell.y + 1,
                       0)) {
      continue;
    }
    // Tinted after the marker is drawn, so that the tint covers the marker too.
    tintListSlotLooks(*graphics, slot, recordInListSlot(state.list, slot) == state.selected);
  }
}

// The first rule that fits wins: no details view or no selection, then an unheld hex, then a
// hidden marker. Otherwise it is the town marker plus one, so 7 asks for marker 8. The form's
// choices 1 to 12 give 2 to 13, clear of the special values 34 and 52.
int16_t wantedObjectivesSideMarker() {
  const ObjectivesPageState& state = objectivesPageState();
  if (state.detailsView == 0 || state.selected == -1) return kNoObjectiveMarker;
  if (objectiveHexSide(state.working) == kControlNone) return kUnheldObjectiveMarker;
  if (state.working.townMarker == 0) return kHiddenTownMarker;
  return static_cast<int16_t>(state.working.townMarker + 1);
}

std::string objectivesLabelPreviewText(const ObjectiveRecord& objective) {
  if (objective.nameFont >= kObjectiveMissingFont) return "No Font";
  return objective.name.empty() ? "No Name" : objective.name;
}

}  // namespace

std::string objectiveListText(const ObjectiveRecord& objective) {
  if (isObjectiveOffMap(objective)) return "Off Map";
  return objective.name.empty() ? "No Name" : objective.name;
}

void layOutObjectiveList(int16_t offsetWanted) {
  // Must come first: the rows and the markers below both read the slots it fills.
  fillObjectiveList(offsetWanted);
  const ObjectivesPageState& state = objectivesPageState();
  drawRecordListColumn(state.list, state.selected, objectivesListRow);
  drawObjectivesListMarkers();
}

void updateObjectiveSideMarker() {
  ObjectivesPageState& state = objectivesPageState();
  const int16_t marker = wantedObjectivesSideMarker();
  // Control state queries call this again and again, so an unchanged marker must cost nothing.
  if (marker == state.sideMarkerShown) return;
  state.sideMarkerShown = marker;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  // Cleared even when no marker follows, which is how the old one disappears.
  clearScreenRect(kObjectiveMarkerX, kObjectiveMarkerY, kObjectiveMarkerWidth, kObjectiveMarkerHeight, true);
  if (marker != kNoObjectiveMarker) {
    drawHexMarker(marker, kScreenWorkPicture, kObjectiveMarkerX, kObjectiveMarkerY, 0);
  }
  graphics->qvgsInvalidateRect(kObjectiveMarkerX, kObjectiveMarkerY, kObjectiveMarkerWidth, kObjectiveMarkerHeight);
}

void drawObjectiveLabelPreview() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  const ObjectiveRecord& objective = objectivesPageState().working;
  // "No Font" still has to be drawn in some font, so a value of 6 or more falls back to font 0.
  const int32_t font = objective.nameFont < kObjectiveMissingFont ? objective.nameFont : 0;
  std::string text = objectivesLabelPreviewText(objective);
  truncateTextToWidth(text, static_cast<int16_t>(font), kObjectiveLabelPreviewWidth - 1);
  const UiColourTable& colours = uiColours();
  // Wipes the name left by an earlier placement before the new one is drawn.
  graphics->qvgsFillRect(kObjectiveLabelPreviewPicture, colours.colourKey.packed, kObjectiveLabelPreviewX,
                         kObjectiveLabelPreviewY, kObjectiveLabelPreviewWidth, kObjectiveLabelPreviewHeight, 0);
  graphics->qvgsDrawBitmapText(kBitmapFontPicture, kObjectiveLabelPreviewPicture, text.c_str(), kObjectiveLabelPreviewX,
                               kObjectiveLabelPreviewY, colours.colourWhite.packed, colours.colourBlack.packed, font,
                               true, kBitmapAlignLeft, kNoBackground);
}

}  // namespace vostrel
