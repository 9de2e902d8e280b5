#include "screens/swatches/map_swatches.h"

#include <array>

#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel {

namespace {

// A swatch is put together in a 40 x 40 cell of the shared work picture and
// then put down hex-shaped; a tinted marker needs a second cell beside it.
constexpr int32_t kSwatchWorkPicture = 46;
constexpr int32_t kSwatchSide = 40;
constexpr int32_t kFilledCellX = 0;
constexpr int32_t kTintedCellX = kSwatchSide;
// The picture swatches of the terrain types without a colour of their own,
// one 40 x 40 cell per type along the top of the sheet.
constexpr int32_t kTerrainSwatchStrip = 47;
constexpr int32_t kSwatchBlendLevel = 7;

// Tints as the hex tint takes them: a colour 0xBBGGRR and the level, the
// colour weighing (16 - level) / 16.
struct MarkerTint {
  uint32_t colour;
  int32_t level;
};
constexpr uint32_t kMarkerBlue = 0xFF4040;
constexpr uint32_t kMarkerBlack = 0x000000;
constexpr uint32_t kMarkerRed = 0x0000FF;
constexpr uint32_t kMarkerYellow = 0x00FFFF;
constexpr std::array<MarkerTint, 8> kMarkerTints = {{
    {kMarkerBlue, 12},
    {kMarkerBlack, 12},
    {kMarkerBlack, 8},
    {kMarkerBlack, 6},
    {kMarkerRed, 10},
    {kMarkerRed, 7},
    {kMarkerRed, 5},
    {kMarkerYellow, 4},
}};

bool hasOwnColour(const TerrainTypeRecord& terrain) {
  return terrain.red != 0 || terrain.green != 0 || terrain.blue != 0;
}

// The hex of (picture, sx, sy) copied, or blended over what is there, at (x, y).
void putSwatch(GraphicsSystem& graphics, int32_t source, int32_t sx, int32_t sy, int32_t picture, int32_t x,
               int32_t y, bool blend) {
  if (blend) {
    graphics.qvgsBlendHex(source, sx, sy, picture, x, y, kSwatchBlendLevel);
  } else {
    graphics.qvgsCopyHex(source, sx, sy, picture, x, y);
  }
}

// Runs `draw` on the graphics system once the pictures it reads and writes
// are loaded; with `lock` under the display lock, the swatch's area then
// marked for repainting.
template <typename Draw>
void drawSwatch(int32_t source, int32_t picture, int32_t x, int32_t y, bool lock, Draw draw) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLockUnlessHeld held(graphics, !lock);
  if (!graphics->qvgsEnsurePicture(source) || !graphics->qvgsEnsurePicture(picture)) return;
  draw(*graphics);
  if (lock) graphics->qvgsAddDirtyRect(x, y, kSwatchSide, kSwatchSide);
}

}  // namespace

void drawTerrainSwatch(int16_t terrain, int32_t picture, int32_t x, int32_t y, bool lock, bool blend) {
  const auto& types = gameDatabase().terrainTypes;
  if (terrain < 0 || static_cast<size_t>(terrain) >= types.size()) return;
  const TerrainTypeRecord& type = types[static_cast<size_t>(terrain)];
  if (!hasOwnColour(type)) {
    drawSwatch(kTerrainSwatchStrip, picture, x, y, lock, [&](GraphicsSystem& graphics) {
      putSwatch(graphics, kTerrainSwatchStrip, terrain * kSwatchSide, 0, picture, x, y, blend);
    });
    return;
  }
  drawSwatch(kSwatchWorkPicture, picture, x, y, lock, [&](GraphicsSystem& graphics) {
    graphics.qvgsFillRectRgb(kSwatchWorkPicture, kFilledCellX, 0, kSwatchSide, kSwatchSide, type.red, type.green,
                             type.blue);
    putSwatch(graphics, kSwatchWorkPicture, kFilledCellX, 0, picture, x, y, blend);
  });
}

void drawMarkerSwatch(int16_t kind, int32_t picture, int32_t x, int32_t y, bool lock, bool blend) {
  drawSwatch(kSwatchWorkPicture, picture, x, y, lock, [&](GraphicsSystem& graphics) {
    const uint8_t fill = kind == 0 ? 0 : 255;
    graphics.qvgsFillRectRgb(kSwatchWorkPicture, kFilledCellX, 0, kSwatchSide, kSwatchSide, fill, fill, fill);
    // A kind without a tint goes down as the plain white cell.
    if (kind < 0 || static_cast<size_t>(kind) >= kMarkerTints.size()) {
      putSwatch(graphics, kSwatchWorkPicture, kFilledCellX, 0, picture, x, y, blend);
      return;
    }
    const MarkerTint& tint = kMarkerTints[static_cast<size_t>(kind)];
    graphics.qvgsTintHex(kSwatchWorkPicture, kFilledCellX, 0, kSwatchWorkPicture, kTintedCellX, 0, tint.level,
                         tint.colour);
    putSwatch(graphics, kSwatchWorkPicture, kTintedCellX, 0, picture, x, y, blend);
  });
}

}  // namespace vostrel
