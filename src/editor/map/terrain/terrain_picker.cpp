/*
 * Paints the hex faces of the picker buttons and writes the type names beside them. The slots must
 * be filled first, because faces and labels both look up their type in the state's slot types; the
 * hex terrains also need the sample hexes found in the same step. Faces go into the buttons
 * picture and labels straight onto the screen's work picture, so a change of current type needs
 * only the labels drawn again, while a change of sub-page needs both. Positions are taken from the
 * live button records.
 */
#include "editor/map/terrain/terrain_picker.h"

#include <array>
#include <optional>

#include "data/game_database.h"
#include "editor/map/map_editing/tool_sheet_cells.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_pictures.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// The feature sheet's hexes of the rivers and the cliff, in picker order.
constexpr int32_t kTerrainHexsideHexY = 316;
// One entry per slot, giving x 241, 281 and 161. The lookup is checked, so a further type on this
// sub-page needs an entry here as well as a slot.
constexpr std::array<int32_t, 3> kTerrainHexsideHexX = {40 * 6 + 1, 40 * 7 + 1, 40 * 4 + 1};
// A road's face is put together in a free cell of the sheet: the plain hex,
// then the road's north-south run laid over it with the colour key.
constexpr int32_t kTerrainPlainHexX = 40;
constexpr int32_t kTerrainRoadFaceX = 641;
constexpr int32_t kTerrainRoadFaceY = 316;
constexpr int32_t kTerrainRoadRunY = 36;
// In slot order, one run for each of the four slots that can carry a type on the roads sub-page; a
// fifth would fail the checked lookup.
constexpr std::array<int32_t, 4> kTerrainRoadRunX = {1001 + 1, 41 + 1, 361 + 1, 681 + 1};
// The lanes' hexes, 80 apart.
constexpr int32_t kTerrainLaneHexY = 351;
// The painter adds one pixel to the multiple: slot 0 reads its hex at x 1, slot 3 at 3 * 80 + 1 =
// 241.
constexpr int32_t kTerrainLaneHexPitch = 80;

// A label ends 4 pixels left of its button, 12 below the button's top, and
// its row is cleared from 161 pixels left of the button; the picker area
// reaches 163 pixels left of the buttons. Measured from the buttons, they
// follow them in either layout.
constexpr int32_t kTerrainLabelGap = 4;
constexpr int32_t kTerrainLabelDrop = 12;
// With a button at x 983, y 208, the label ends at x 979 and the cleared row covers x 822 to 982
// and y 220 to 231, which leaves 157 pixels for the text.
constexpr int32_t kTerrainLabelClearWidth = 161;
constexpr int32_t kTerrainLabelClearHeight = 12;
constexpr int32_t kTerrainLabelFont = 1;
constexpr int32_t kTerrainPickerAreaLeft = 163;
constexpr int32_t kTerrainPickerAreaHeight = 557;

// The type must be a real index: -1 turns into a huge unsigned value and fails the checked lookup,
// so callers rule out empty slots first.
const std::string& terrainTypeName(int16_t type) {
  return gameDatabase().terrainTypes.at(static_cast<size_t>(type)).name;
}

// The hex is copied one pixel inside the slot's cell before the tinting, since the slot's looks
// are made from the hex of its type.
void paintTerrainSlotFromSheet(GraphicsSystem& graphics, int16_t slot, int32_t x, int32_t y) {
  const ListSlotCell cell = listSlotCell(slot);
  graphics.qvgsCopyHex(kToolSheetPicture, x, y, kEditorButtonsPicture, cell.x + 1, cell.y + 1);
  tintListSlotLooks(graphics, slot, false);
}

// Samples are indexed by terrain type, not by slot. The caller has already turned away slots with
// a negative type, which could not serve as an index.
void paintTerrainDataFace(GraphicsSystem& graphics, const TerrainPageState& state, int16_t slot) {
  const int16_t type = state.slotTypes[static_cast<size_t>(slot)];
  const TerrainSampleHex& sample = state.samples.at(static_cast<size_t>(type));
  if (!sample.found) {
    paintEmptyListSlot(graphics, slot);
    return;
  }
  paintListSlotFromMapHex(graphics, slot, sample.column, sample.row, false);
}

// All road slots share the one free cell, so each face is finished and copied to its button before
// the next slot starts. Copying the plain hex first also wipes the run left by the previous slot;
// without it the roads would pile up on each other.
void paintTerrainRoadFace(GraphicsSystem& graphics, int16_t slot) {
  graphics.qvgsCopyHex(kToolSheetPicture, kTerrainPlainHexX, kTerrainRoadFaceY, kToolSheetPicture, kTerrainRoadFaceX,
                       kTerrainRoadFaceY);
  graphics.qvgsCopyHexTransparent(kToolSheetPicture, kTerrainRoadRunX.at(static_cast<size_t>(slot)), kTerrainRoadRunY,
                                  kToolSheetPicture, kTerrainRoadFaceX, kTerrainRoadFaceY);
  paintTerrainSlotFromSheet(graphics, slot, kTerrainRoadFaceX, kTerrainRoadFaceY);
}

// The empty slot is dealt with before the switch, because the painters below it index short tables
// by slot or samples by type and have no entry for an unused one.
void paintTerrainSlotFace(GraphicsSystem& graphics, const TerrainPageState& state, int16_t slot) {
  if (state.slotTypes[static_cast<size_t>(slot)] < 0) {
    paintEmptyListSlot(graphics, slot);
    return;
  }
  switch (state.subPage) {
    case kTerrainDataSubPage: paintTerrainDataFace(graphics, state, slot); break;
    case kRiversAndCliffsSubPage:
      paintTerrainSlotFromSheet(graphics, slot, kTerrainHexsideHexX.at(static_cast<size_t>(slot)), kTerrainHexsideHexY);
      break;
    case kRoadsAndRailsSubPage: paintTerrainRoadFace(graphics, slot); break;
    case kLanesSubPage:
      paintTerrainSlotFromSheet(graphics, slot, kTerrainLaneHexPitch * slot + 1, kTerrainLaneHexY);
      break;
    default: paintEmptyListSlot(graphics, slot); break;
  }
}

uint16_t terrainLabelColour(TerrainLabelTint tint) {
  const UiColourTable& colours = uiColours();
  switch (tint) {
    case TerrainLabelTint::kUnused: return colours.colourGrey.packed;
    case TerrainLabelTint::kCurrent: return colours.colourMidGreen.packed;
    default: return colours.colourWhite.packed;
  }
}

// The labels and faces left of the picker buttons, where the buttons stand
// now; none while the page is not open.
std::optional<ScreenRect> terrainPickerArea() {
  const ControlRecord* first = findScreenControl(kFirstListSlotId);
  if (first == nullptr) return std::nullopt;
  return ScreenRect{first->x - kTerrainPickerAreaLeft, first->y, kTerrainPickerAreaLeft, kTerrainPickerAreaHeight};
}

}  // namespace

// The sub-page comes as an argument and is not stored here, while the painters and labels read the
// one in the state; the two must agree before anything is painted. On the other sub-pages the old
// samples stay, as only the hex terrains read them.
void fillTerrainPickerSlots(TerrainPageState& state, int16_t subPage) {
  state.slotTypes = terrainPickerSlotTypes(subPage);
  if (subPage == kTerrainDataSubPage) state.samples = findTerrainSampleHexes();
}

void paintTerrainPickerFaces(const TerrainPageState& state) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  // Without the tool sheet no slot is painted, not even the hex terrains that take their faces
  // from the map; the buttons picture then keeps its former faces.
  if (graphics == nullptr || !graphics->qvgsEnsurePicture(kToolSheetPicture)) return;
  for (int16_t slot = 0; slot < kTerrainPickerSlots; ++slot) paintTerrainSlotFace(*graphics, state, slot);
}

// The order of the tests matters: an empty slot has no name to look up, and the illegal terrain
// gets its fixed label even if its record carries a name. An unnamed river, cliff, road or railway
// falls through to an empty label.
TerrainPickerLabel terrainPickerLabel(const TerrainPageState& state, int16_t slot) {
  const int16_t type = state.slotTypes.at(static_cast<size_t>(slot));
  if (type < 0) return {"Not Used", TerrainLabelTint::kUnused};
  const TerrainLabelTint tint = type == state.currentType ? TerrainLabelTint::kCurrent : TerrainLabelTint::kNormal;
  if (state.subPage == kTerrainDataSubPage && type == kTerrainNone) return {"Illegal Terrain", tint};
  const std::string& name = terrainTypeName(type);
  if (!name.empty()) return {name, tint};
  switch (state.subPage) {
    case kTerrainDataSubPage:
      // An unnamed hex terrain can still be selected for editing, so the current one stays green
      // and only the others turn grey.
      return {"Not Used", tint == TerrainLabelTint::kCurrent ? tint : TerrainLabelTint::kUnused};
    case kLanesSubPage: return {"Lane " + std::to_string(slot + 1), tint};
    default: return {name, tint};
  }
}

// The control states are set even when the graphics are not ready; only the drawing depends on
// them.
void drawTerrainPickerLabels(bool invalidate) {
  for (int16_t slot = 0; slot < kTerrainPickerSlots; ++slot) {
    setControlState(static_cast<int16_t>(kFirstListSlotId + slot), -1, 1, 0, 0);
  }
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // Held to the end of the function, which is why the clearing below is told that the lock is
  // already held.
  const DisplayLock lock(graphics);
  const TerrainPageState& state = terrainPageState();
  for (int16_t slot = 0; slot < kTerrainPickerSlots; ++slot) {
    const ControlRecord* button = findScreenControl(static_cast<int16_t>(kFirstListSlotId + slot));
    if (button == nullptr) continue;
    const int32_t y = button->y + kTerrainLabelDrop;
    // The whole row is cleared first, since a right-aligned short name would leave the left end of
    // a longer one standing.
    clearScreenRect(button->x - kTerrainLabelClearWidth, y, kTerrainLabelClearWidth, kTerrainLabelClearHeight, true);
    const TerrainPickerLabel label = terrainPickerLabel(state, slot);
    graphics->qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, label.text.c_str(),
                                     button->x - kTerrainLabelGap, y, terrainLabelColour(label.tint),
                                     uiColours().colourBlack.packed, kTerrainLabelFont, false, kBitmapAlignRightEdge,
                                     kNoBackground);
  }
  if (invalidate) invalidateTerrainPickerArea(*graphics);
}

void clearTerrainPickerArea() {
  if (const std::optional<ScreenRect> area = terrainPickerArea())
    clearScreenRect(area->x, area->y, area->w, area->h, true);
}

void invalidateTerrainPickerArea(GraphicsSystem& graphics) {
  if (const std::optional<ScreenRect> area = terrainPickerArea())
    graphics.qvgsInvalidateRect(area->x, area->y, area->w, area->h);
}

}  // namespace vostrel
