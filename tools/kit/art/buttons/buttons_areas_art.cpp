/*
 * Paints the buttons picture of the reinforcement screen: faces, area boxes, entry markers,
 * pointer marks and panel parts on a ground of colour key. Most places and pitches come from the
 * screen's own cell constants, so the picture follows when those change. Two helpers carry much of
 * the look, a filled plate with a double rim and a ring round an open window. Each group of parts
 * has its own function, and within a group details are laid over the plate they belong to.
 */
#include "kit/art/buttons/buttons_areas_art.h"

#include <array>

#include "kit/art/buttons/button_face_art.h"
#include "kit/demo_battle/demo_canvas.h"
#include "screens/reinforcements/reinforcement_cells.h"

namespace vostrel::kit::art {

namespace {

constexpr uint32_t kAreasPaper = 0xD8CCA0;
constexpr uint32_t kAreasInk = 0x3A3424;
constexpr uint32_t kAreasSteel = 0x6C7468;

// Not in use, selected, linked directly, reached through links, other.
constexpr std::array<uint32_t, kReinforcementBoxStates> kAreasBoxFaces = {
    {0x7A7A74, 0xE8C860, 0x9CC07C, 0xB4C8A0, 0xC8BC94}};
constexpr std::array<uint32_t, 3> kAreasEntryColours = {{0xFFFF00, 0x00C000, 0x4040FF}};

ButtonFace areasFace(const ReinforcementCell& cell, std::string_view label) {
  return {cell.x, cell.y, cell.width, cell.height, label};
}

// A panel: a face with a dark rim and a lighter inner line.
void drawAreasPlate(BmpImage& picture, const ReinforcementCell& cell, uint32_t face) {
  // The dark rim takes pixels 0 and 1 and the lighter line pixel 2, so the plain face begins 3
  // pixels in.
  demo::fillRect(picture, cell.x, cell.y, cell.width, cell.height, face);
  demo::frameRect(picture, cell.x, cell.y, cell.width, cell.height, 2, kAreasInk);
  demo::frameRect(picture, cell.x + 2, cell.y + 2, cell.width - 4, cell.height - 4, 1,
                  demo::mixColours(face, demo::kWhite, 40));
}

// A ring of `thickness` round a window left in the colour key.
void drawAreasFrame(BmpImage& picture, const ReinforcementCell& cell, int thickness) {
  // The steel ring goes down first and the two lines over its outermost and innermost pixels. At
  // thickness 4 that gives one dark, two steel and one white pixel; at 3 a single steel pixel is
  // left.
  demo::frameRect(picture, cell.x, cell.y, cell.width, cell.height, thickness, kAreasSteel);
  demo::frameRect(picture, cell.x, cell.y, cell.width, cell.height, 1, kAreasInk);
  demo::frameRect(picture, cell.x + thickness - 1, cell.y + thickness - 1, cell.width - 2 * thickness + 2,
                  cell.height - 2 * thickness + 2, 1, demo::kWhite);
}

// The top strip holds the box's number and name, black letters edged in
// colour, which read by that edge: in a box not in use dark grey and white,
// read on a mid grey between them; in one in use olive and white, read on a
// dark shade of the box's face.
uint32_t areasBoxStrip(int state) {
  // The plain 0 is black as a colour. State 0 is the box not in use and takes a fixed grey in
  // place of a shade of its face.
  return state == 0 ? 0x8E8E88 : demo::mixColours(kAreasBoxFaces[static_cast<size_t>(state)], 0, 60);
}

void drawAreasBoxes(BmpImage& picture) {
  for (int state = 0; state < kReinforcementBoxStates; ++state) {
    // The states stand side by side from x 1, in the order of kAreasBoxFaces.
    const ReinforcementCell box{1 + kReinforcementBoxCellPitch * state, kReinforcementBoxCellsY, 135, 136};
    drawAreasPlate(picture, box, kAreasBoxFaces[static_cast<size_t>(state)]);
    // The top strip for the number and name, the well the units stand in.
    demo::fillRect(picture, box.x + 4, box.y + 4, box.width - 8, 28, areasBoxStrip(state));
    // The well is 125 wide in a box of 135, which leaves 5 pixels on either side. The strip above
    // covers rows 4 to 31, so four rows of face part it from the well at row 36.
    demo::fillRect(picture, box.x + 5, box.y + 36, 125, 93, demo::mixColours(kAreasBoxFaces[state], kAreasInk, 30));
  }
}

void drawAreasMarkers(BmpImage& picture) {
  // Entries run across the picture and the states of each run down.
  for (int entry = 0; entry < 3; ++entry) {
    const uint32_t colour = kAreasEntryColours[static_cast<size_t>(entry)];
    // Usable, unusable (greyed and struck through), another OMA's (dimmed).
    const std::array<uint32_t, 3> faces = {
        {colour, demo::mixColours(colour, 0x808080, 75), demo::mixColours(colour, kAreasPaper, 60)}};
    for (int state = 0; state < 3; ++state) {
      const ReinforcementCell marker{kReinforcementMarkersX + kReinforcementMarkerPitchX * entry,
                                     kReinforcementMarkersY + kReinforcementMarkerPitchY * state, 40, 34};
      drawAreasPlate(picture, marker, faces[static_cast<size_t>(state)]);
      // Entry 0 gets one pip and entry 2 three, at 6, 13 and 20 below the top, so the markers
      // differ by more than their colour.
      for (int pip = 0; pip <= entry; ++pip) {
        demo::fillRect(picture, marker.x + 30, marker.y + 6 + 7 * pip, 5, 5, kAreasInk);
      }
      // Drawn after the plate and the pips so that the stroke lies over both.
      if (state == 1) demo::drawLine(picture, {marker.x + 3, marker.y + 30}, {marker.x + 36, marker.y + 3}, 2, 0xC00000);
    }
    const ReinforcementCell& small = kReinforcementSmallMarkerCell;
    // The small markers come in the plain entry colour only, without the three states.
    drawAreasPlate(picture, {small.x + kReinforcementSmallMarkerPitch * entry, small.y, small.width, small.height},
                   colour);
  }
  // Entry classes: by road, by rail, by sea.
  const std::array<uint32_t, 3> iconFaces = {{0xB09060, 0x707070, 0x4878C0}};
  for (int kind = 0; kind < 3; ++kind) {
    const ReinforcementCell& icon = kReinforcementEntryIconCell;
    const int x = icon.x + kReinforcementEntryIconPitch * kind;
    drawAreasPlate(picture, {x, icon.y, icon.width, icon.height}, iconFaces[static_cast<size_t>(kind)]);
    // Rail, kind 1, has a black line across its icon, while road and sea have a white one.
    demo::fillRect(picture, x + 4, icon.y + 7, icon.width - 8, 2, kind == 1 ? demo::kBlack : demo::kWhite);
  }
}

void drawAreasPointerMarks(BmpImage& picture) {
  const ReinforcementCell& frame = kReinforcementSelectionFrameCell;
  // A yellow ring two pixels wide whose outer pixel is then drawn over in dark, leaving one yellow
  // pixel inside. The middle is not painted, so what is selected can show through.
  demo::frameRect(picture, frame.x, frame.y, frame.width, frame.height, 2, 0xFFE000);
  demo::frameRect(picture, frame.x, frame.y, frame.width, frame.height, 1, kAreasInk);
  const ReinforcementCell& notPossible = kReinforcementNotPossibleCell;
  // Centre 8 and radius 7 keep the disc within pixels 1 to 15 of its cell. The red cross goes on
  // after it.
  demo::fillDisc(picture, {notPossible.x + 8, notPossible.y + 8}, 7, demo::kWhite);
  demo::drawLine(picture, {notPossible.x + 3, notPossible.y + 3}, {notPossible.x + 12, notPossible.y + 12}, 2,
                 0xC00000);
  demo::drawLine(picture, {notPossible.x + 12, notPossible.y + 3}, {notPossible.x + 3, notPossible.y + 12}, 2,
                 0xC00000);
  const ReinforcementCell& blocked = kReinforcementBlockedCell;
  demo::fillDisc(picture, {blocked.x + 8, blocked.y + 8}, 7, 0xC00000);
  // The bar covers rows 7 to 9, which centres it on the disc's middle row 8.
  demo::fillRect(picture, blocked.x + 3, blocked.y + 7, 10, 3, demo::kWhite);
}

void drawAreasPanelParts(BmpImage& picture) {
  drawAreasPlate(picture, kReinforcementCloseUpCell, kAreasPaper);
  // The frame is a cell of its own beside the close-up's plate and has a ring 3 pixels thick.
  drawAreasFrame(picture, kReinforcementCloseUpFrameCell, 3);
  drawAreasPlate(picture, kReinforcementFormationPanelCell, kAreasPaper);
  // The area slot icons: current, in its turns, past, not begun.
  const std::array<uint32_t, 4> slotFaces = {{0xE8C860, 0x9CC07C, 0x808080, 0xC8BC94}};
  for (int slot = 0; slot < 4; ++slot) {
    const ReinforcementCell& icon = kReinforcementSlotIconCell;
    // Only x moves with the slot; the row and the size are those of the first icon.
    drawAreasPlate(picture, {icon.x + kReinforcementSlotIconPitch * slot, icon.y, icon.width, icon.height},
                   slotFaces[static_cast<size_t>(slot)]);
  }
  const std::array<uint32_t, 3> dots = {{0xFFE000, 0xFF8000, 0xC00000}};
  for (int dot = 0; dot < 3; ++dot) {
    const ReinforcementCell& cell = kReinforcementDotCell;
    demo::fillRect(picture, cell.x + kReinforcementDotPitch * dot, cell.y, cell.width, cell.height,
                   dots[static_cast<size_t>(dot)]);
    // One light pixel, one in from the upper left corner, gives the dot a highlight.
    demo::setPixel(picture, cell.x + kReinforcementDotPitch * dot + 1, cell.y + 1, demo::kWhite);
  }
  const std::array<uint32_t, 2> bars = {{0xFFE000, 0x40A0FF}};
  for (int bar = 0; bar < 2; ++bar) {
    const ReinforcementCell& cell = kReinforcementBarCell;
    const int y = cell.y + kReinforcementBarPitch * bar;
    demo::fillRect(picture, cell.x, y, cell.width, cell.height, bars[static_cast<size_t>(bar)]);
    // The dark line is the third row of the bar and runs its full width.
    demo::fillRect(picture, cell.x, y + 2, cell.width, 1, kAreasInk);
  }
  const ReinforcementCell& cross = kReinforcementCrossCell;
  // The strokes end at width - 1 and height - 1, the last pixels that belong to the cell.
  demo::drawLine(picture, {cross.x, cross.y}, {cross.x + cross.width - 1, cross.y + cross.height - 1}, 2, 0xC00000);
  demo::drawLine(picture, {cross.x + cross.width - 1, cross.y}, {cross.x, cross.y + cross.height - 1}, 2, 0xC00000);
}

}  // namespace

BmpImage drawButtonsAreasPicture() {
  // Windows and gaps are simply left unpainted, so the ground has to be colour key from the start.
  BmpImage picture =
      demo::blankPicture(kReinforcementButtonsWidth, kReinforcementButtonsHeight, demo::kColourKey);
  // Every face drawn here gets its four looks downwards, so a cell needs 4 x (height + 1) rows
  // free from its top.
  drawButtonFace(picture, areasFace(kReinforcementExitCell, "X"));
  drawButtonFace(picture, areasFace(kReinforcementMinimiseCell, "_"));
  drawButtonFace(picture, areasFace(kReinforcementCaptionCell, ""));
  drawButtonFace(picture, areasFace(kReinforcementShiftBackCell, "<<"));
  drawButtonFace(picture, areasFace(kReinforcementShiftForwardCell, ">>"));
  // The formation button has a separate face for off and for on, each with all its looks.
  drawButtonFace(picture, areasFace(kReinforcementFormationOffCell, "F"));
  drawButtonFace(picture, areasFace(kReinforcementFormationOnCell, "F*"));
  drawAreasBoxes(picture);
  drawAreasFrame(picture, kReinforcementMapFrameCell, 4);
  drawAreasMarkers(picture);
  drawAreasPointerMarks(picture);
  drawAreasPanelParts(picture);
  return picture;
}

}  // namespace vostrel::kit::art
