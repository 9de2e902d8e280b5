/*
 * Writes the names of objectives into the whole-map picture, in the colour of the side holding the
 * hex, and works out a position for names that have none. drawObjectiveNames filters the
 * objectives by area and town-name mode, then drawName places, measures and draws one name.
 * Placement starts beside the hex and is pulled back from the right and bottom edges of the
 * picture. The result is stored in the record, so later draws reuse it, and objectiveLabelMoved
 * compares that stored position with a freshly computed default.
 */
#include "game/view/objective_labels.h"

#include <algorithm>

#include "data/game_database.h"
#include "data/records/map/objective_record.h"
#include "game/view/map_view_state.h"
#include "game/view/map_viewport.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/display_switches.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

// Town-name modes of display switch 15.
constexpr int16_t kImportantNamesOnly = 1;
constexpr int16_t kNoNames = 2;
// Objective importance.
constexpr uint8_t kMajorObjective = 1;
constexpr uint8_t kNeverLabelled = 2;
// Fonts below 6 are drawn; a record with a higher number gets no name on the map.
constexpr uint8_t kFirstMissingFont = 6;
// Labels keep this far inside the whole-map picture.
constexpr int32_t kLabelMargin = 20;

struct TextSize {
  int32_t width = 0;
  int32_t height = 0;
};

// Gives 0 by 0 when there is no graphics system, no font picture or no measurement, and callers
// then go on as if the name took no room.
TextSize measureName(GraphicsSystem* graphics, const ObjectiveRecord& objective) {
  int16_t width = 0;
  int16_t height = 0;
  if (graphics == nullptr || !graphics->qvgsPrepareBitmapFont(kBitmapFontPicture) ||
      !graphics->qvgsMeasureBitmapText(objective.name.c_str(), objective.nameFont, &width, &height)) {
    return {};
  }
  return {width, height};
}

// The whole-map picture's size, or the map's own when the picture is not there.
TextSize wholeMapSize(const GraphicsSystem* graphics) {
  int32_t width = 0;
  int32_t height = 0;
  if (graphics != nullptr && graphics->qvgsGetPictureSize(kMapWorkPicture, &width, &height, nullptr) && width > 0) {
    return {width, height};
  }
  const MapBitmapSize size = mapBitmapSize();
  return {size.width, size.height};
}

// Within the scenario area, its end column and row included.
bool insideNamedArea(const ObjectiveRecord& objective) {
  const ScenarioRect area = playRect(activeScenario());
  return objective.column >= area.firstColumn && objective.column <= area.endColumn &&
         objective.row >= area.firstRow && objective.row <= area.endRow;
}

bool isLabelled(const ObjectiveRecord& objective, int16_t mode) {
  if (objective.namePriority == kNeverLabelled) return false;
  // kNoNames is not tested here, because drawObjectiveNames returns before it asks.
  return mode != kImportantNamesOnly || objective.namePriority == kMajorObjective;
}

// The name takes the colour of the side that holds its hex.
const UiColour& sideColour(const ObjectiveRecord& objective) {
  const UiColourTable& colours = uiColours();
  const HexCell* cell = hexAt(gameDatabase().hexMap, objective.column, objective.row);
  // A hex off the map counts as held by no side and takes the default colour.
  switch (cell == nullptr ? kControlNone : hexField(*cell, kControl)) {
    case kControlSide2:
    case kControlTakenBySide2:
      return colours.colourAlliedSide;
    case kControlSide1:
    case kControlTakenBySide1:
      return colours.colourAxisSide;
    default:
      return colours.colourRed;
  }
}

void drawName(GraphicsSystem& graphics, ObjectiveRecord& objective, const TextSize& picture) {
  // A zero in either coordinate means not placed yet. This has to come before the edge test below,
  // which reads the position.
  if (objective.pixelX == 0 || objective.pixelY == 0) placeObjectiveLabel(objective);
  if (objective.nameFont >= kFirstMissingFont) return;
  const TextSize text = measureName(&graphics, objective);
  // A name that would touch the right or bottom edge is left out whole: in a picture 1000 wide, a
  // name 100 wide is drawn at 899 but not at 900.
  if (objective.pixelX + text.width >= picture.width || objective.pixelY + text.height >= picture.height) return;
  graphics.qvgsDrawBitmapText(kBitmapFontPicture, kMapWorkPicture, objective.name.c_str(), objective.pixelX,
                              objective.pixelY, sideColour(objective).packed, uiColours().colourBlack.packed,
                              objective.nameFont, true, kBitmapAlignLeft, kNoBackground);
}

}  // namespace

void drawObjectiveNames(bool force) {
  MapView& view = mapViewState();
  const int16_t mode = getDisplayOption(SWITCH_TOWN_NAMES);
  // The last mode is kept in the map view, so an unforced call does its work only after the switch
  // has changed.
  if (!force && mode == view.townNameMode) return;
  view.townNameMode = mode;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  // A fresh copy of the painted map takes the names of the old mode away.
  if (!force) loadGroundMapPicture(groundCondition(gameState()), true, true);
  // Tested after the reload, so that switching the names off still clears those already in the
  // picture.
  if (mode == kNoNames) return;
  const TextSize picture = wholeMapSize(graphics);
  for (ObjectiveRecord& objective : gameDatabase().objectives) {
    if (insideNamedArea(objective) && isLabelled(objective, mode)) drawName(*graphics, objective, picture);
  }
}

// Only the name and font are read from the record; the hex comes from the caller, who may ask
// about another one.
LabelPosition defaultObjectiveLabelPosition(const ObjectiveRecord& objective, int16_t column, int16_t row) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const TextSize text = measureName(graphics, objective);
  const TextSize picture = wholeMapSize(graphics);
  LabelPosition position = objectiveLabelBesideHex(column, row);
  // In a picture 1000 wide, a name 100 wide starting at 900 would need 1020 with the margin, so it
  // moves to 880. A name too wide for the picture starts at 0, not at a negative position.
  if (position.x + text.width + kLabelMargin > picture.width) {
    position.x = std::max(0, picture.width - text.width - kLabelMargin);
  }
  if (position.y + text.height + kLabelMargin > picture.height) {
    position.y = std::max(0, picture.height - text.height - kLabelMargin);
  }
  return position;
}

void placeObjectiveLabel(ObjectiveRecord& objective) {
  const LabelPosition position = defaultObjectiveLabelPosition(objective, objective.column, objective.row);
  objective.pixelX = static_cast<int16_t>(position.x);
  objective.pixelY = static_cast<int16_t>(position.y);
}

// The default follows the name, font and picture size, so a change in one of these can make an
// untouched label count as moved.
int16_t objectiveLabelMoved(const ObjectiveRecord& objective) {
  const LabelPosition position = defaultObjectiveLabelPosition(objective, objective.column, objective.row);
  return position.x != objective.pixelX || position.y != objective.pixelY ? 1 : 0;
}

}  // namespace vostrel
