/*
 * Marks the part of a map picture that the scenario does not play on. One pass shades each outside
 * hex; a second looks at which neighbours of such a hex are inside, turns them into a six-bit
 * mask, and copies the border cell that matches it. Both passes take the same bounds, either the
 * saved ones or those worked out from the active scenario.
 */
#include "loading/outside_shading.h"

#include <array>

#include "data/game_database.h"
#include "rules/map/pictures/side_symbols.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/geometry/hex_geometry.h"

namespace vostrel {

namespace {

constexpr int32_t kBlendedShading = 6;
constexpr int32_t kOpaqueShading = 0;
constexpr int kBorderCellsPerRow = 6;
constexpr int kAllNeighboursInside = 63;

// Border cell i of picture 28 is drawn for the outside hex whose inside
// neighbours form kBorderMasks[i]; cells 13 to 16 are not used.
constexpr std::array<int, 18> kBorderMasks = {4, 8, 28, 12, 24, 16, 6, 1, 35, 3, 33, 48, 2, 0, 0, 0, 0, 32};

bool coversWholeMap(const SavedWindowBounds& bounds) {
  return bounds.areaLeft == 0 && bounds.areaTop == 0 && bounds.areaRight == bounds.mapColumns &&
         bounds.areaBottom == bounds.mapRows;
}

// The end column and row are exclusive: with a play area from 10 to 20, column 19 is inside and
// column 20 outside.
bool isOutside(const SavedWindowBounds& bounds, int column, int row) {
  return column < bounds.playFirstColumn || column >= bounds.playEndColumn || row < bounds.playFirstRow ||
         row >= bounds.playEndRow;
}

// Bit n stands for direction n, so inside neighbours in directions 2 and 3 give 4 + 8 = 12. A
// negative column marks a neighbour off the map, which sets no bit.
int insideNeighbourMask(const SavedWindowBounds& bounds, int column, int row) {
  NeighbourList neighbours;
  listNeighbourHexesWithin(column, row, neighbours, bounds.mapColumns, bounds.mapRows);
  int mask = 0;
  for (int direction = 0; direction < kHexDirectionCount; ++direction) {
    const NeighbourHex& hex = neighbours[static_cast<size_t>(direction)];
    if (hex.column >= 0 && !isOutside(bounds, hex.column, hex.row)) mask |= 1 << direction;
  }
  return mask;
}

// Visits the map's hexes from the last column and row down to (0, 0).
template <typename Visit>
void forEachHexBackwards(const SavedWindowBounds& bounds, Visit visit) {
  for (int column = bounds.mapColumns - 1; column >= 0; --column) {
    for (int row = bounds.mapRows - 1; row >= 0; --row) visit(column, row);
  }
}

}  // namespace

int borderCellForMask(int mask) {
  // The unused cells hold 0 in the table, so without this test a hex with no inside neighbour
  // would match cell 13.
  if (mask == 0 || mask == kAllNeighboursInside) return -1;
  for (size_t cell = 0; cell < kBorderMasks.size(); ++cell) {
    if (kBorderMasks[cell] == mask) return static_cast<int>(cell);
  }
  return -1;
}

void shadeOutsideScenario(bool useSavedBounds, int32_t picture) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const SavedWindowBounds bounds = useSavedBounds ? savedWindowBounds() : scenarioBounds(activeScenario(), battleInfo());
  if (coversWholeMap(bounds)) return;

  // Only a scenario without its own pictures, shaded by its current bounds, gets the blended form.
  const int32_t blend =
      activeScenario().ownPictures == 0 && !useSavedBounds ? kBlendedShading : kOpaqueShading;
  forEachHexBackwards(bounds, [&](int column, int row) {
    if (!isOutside(bounds, column, row)) return;
    drawSideSymbolCell(kSideAllied, kBlankHexSymbolCell, picture, hexPixelX(column), hexPixelY(column, row), blend,
                       0);
  });
  // The border cells are copied without loading, so their picture is made sure of once here.
  graphics->qvgsEnsurePicture(kScenarioBorderPicture);
  // A separate pass, so that no neighbour's shading is painted over a border already drawn.
  forEachHexBackwards(bounds, [&](int column, int row) {
    if (!isOutside(bounds, column, row)) return;
    const int cell = borderCellForMask(insideNeighbourMask(bounds, column, row));
    if (cell < 0) return;
    // Cells lie six to a row: mask 32 is cell 17, found in column 5 of row 2, both counted from 0.
    graphics->qvgsTransFast(kScenarioBorderPicture, kSymbolCellWidth * (cell % kBorderCellsPerRow),
                            kSymbolCellHeight * (cell / kBorderCellsPerRow), kSymbolCellWidth, kSymbolCellHeight,
                            picture, hexPixelX(column), hexPixelY(column, row));
  });
}

}  // namespace vostrel
