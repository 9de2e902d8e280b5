#include "screens/info_popup/window/info_page_diagrams.h"

#include <cstddef>

#include "data/game_database.h"
#include "game/counters/sheet_drawing.h"
#include "game/hexes/contents/hex_contents.h"
#include "game/hexes/ground/hex_ground.h"
#include "game/panels/stack/hex_view_close_up_grid.h"
#include "gfx/drawing/hexes/hex_mask.h"
#include "gfx/system/graphics_system.h"
#include "screens/info_popup/info_popup_state.h"

namespace vostrel {

namespace {

constexpr int32_t kDiagramTerrainSheet = 19;
constexpr int32_t kDiagramTerrainColumns = 16;
// The icon sheet holds the hex view's frame and a work corner for the odds icon.
constexpr int32_t kDiagramIconSheet = 17;

// The diagram is composed in the shared panel work picture, framed by the
// hex view's overlay and cut out where the frame shows it.
constexpr int32_t kDiagramPicture = 46;
constexpr size_t kDiagramCentreHex = 9;  // the middle of the five columns of 3, 4, 5, 4 and 3 hexes
constexpr int32_t kDiagramGridLinesCell = 0;
constexpr SheetPoint kDiagramFrameCell{203, 313};
constexpr int32_t kDiagramFrameWidth = 239;
constexpr int32_t kDiagramFrameHeight = 108;
constexpr SheetPoint kDiagramFramePlace{27, 27};
// The frame is keyed on its own colour, read from a pixel of it; the
// sheet's usual key is read back from another afterwards.
constexpr SheetPoint kDiagramFrameKeyPixel{250, 365};
constexpr SheetPoint kDiagramSheetKeyPixel{343, 365};
constexpr SheetPoint kDiagramShown{31, 32};
constexpr int32_t kDiagramSide = 97;

constexpr int32_t kDiagramOddsIconCell = 9;
constexpr SheetPoint kDiagramOddsIconGround{313, 255};
constexpr int32_t kDiagramOddsIconWidth = 42;
constexpr int32_t kDiagramOddsIconHeight = 36;
constexpr SheetPoint kDiagramOddsIconHexPlace{315, 257};

void diagramKeyOnPixel(GraphicsSystem& graphics, int32_t picture, SheetPoint pixel) {
  ColourTriple colour;
  if (graphics.qvgsGetPixelColor(picture, pixel.x, pixel.y, colour)) graphics.qvgsSetColorKey(picture, &colour);
}

void drawDiagramTerrainCell(GraphicsSystem& graphics, int32_t cell, int32_t picture, int32_t x, int32_t y) {
  const CellOrigin origin = pictureCellOrigin(cell, kDiagramTerrainColumns);
  if (!pictureHoldsHexBox(graphics, kDiagramTerrainSheet, origin.x, origin.y)) return;
  if (!pictureHoldsHexBox(graphics, picture, x, y)) return;
  graphics.qvgsCopyHexTransparent(kDiagramTerrainSheet, origin.x, origin.y, picture, x, y);
}

}  // namespace

bool pictureHoldsHexBox(GraphicsSystem& graphics, int32_t picture, int32_t x, int32_t y) {
  return graphics.qvgsEnsurePicture(picture) && sheetHoldsCell(graphics, picture, {x, y}, kHexBoxWidth, kHexBoxHeight);
}

void drawAirStrikeDiagram(GraphicsSystem& graphics, int16_t column, int16_t row, bool centreOnly, int32_t x,
                          int32_t y) {
  if (!graphics.qvgsEnsurePicture(kDiagramPicture)) return;
  graphics.qvgsFillRect(kDiagramPicture, displayColour(graphics, 255, 0, 255), -1, -1, -1, -1, 0);
  const std::array<CloseUpHex, kCloseUpHexCount> all = hexViewCloseUpHexes(column, row);
  const size_t first = centreOnly ? kDiagramCentreHex : 0;
  const size_t end = centreOnly ? kDiagramCentreHex + 1 : all.size();
  // All the ground first, as on the map, so that no hex's ground cuts into
  // the counter of the hex beside it.
  for (size_t index = first; index < end; ++index)
    drawHex(all[index].column, all[index].row, all[index].x, all[index].y, kDiagramPicture);
  const ScenarioRect area = playRect(activeScenario());
  for (size_t index = first; index < end; ++index) {
    const CloseUpHex& hex = all[index];
    if (!containsHex(area, hex.column, hex.row)) continue;
    drawHexContents(hex.column, hex.row, hex.x, hex.y, kDiagramPicture);
    drawDiagramTerrainCell(graphics, kDiagramGridLinesCell, kDiagramPicture, hex.x, hex.y);
  }
  diagramKeyOnPixel(graphics, kDiagramIconSheet, kDiagramFrameKeyPixel);
  graphics.qvgsTrans(kDiagramIconSheet, kDiagramFrameCell.x, kDiagramFrameCell.y, kDiagramFrameWidth,
                     kDiagramFrameHeight, kDiagramPicture, kDiagramFramePlace.x, kDiagramFramePlace.y);
  diagramKeyOnPixel(graphics, kDiagramIconSheet, kDiagramSheetKeyPixel);
  copyCell(graphics, kDiagramPicture, kDiagramShown, kDiagramSide, kDiagramSide, kInfoPopupPicture, x, y, false);
}

void drawOddsAdjustmentIcon(GraphicsSystem& graphics, int32_t x, int32_t y) {
  if (!graphics.qvgsEnsurePicture(kDiagramIconSheet)) return;
  graphics.qvgsFillRect(kDiagramIconSheet, displayColour(graphics, 255, 0, 255), kDiagramOddsIconGround.x,
                        kDiagramOddsIconGround.y, kDiagramOddsIconWidth, kDiagramOddsIconHeight, 0);
  drawDiagramTerrainCell(graphics, kDiagramOddsIconCell, kDiagramIconSheet, kDiagramOddsIconHexPlace.x,
                         kDiagramOddsIconHexPlace.y);
  copyCell(graphics, kDiagramIconSheet, kDiagramOddsIconGround, kDiagramOddsIconWidth, kDiagramOddsIconHeight,
           kInfoPopupPicture, x, y, true);
}

}  // namespace vostrel
