/*
 * Translates the game's marker numbers into cells of the side symbol sheets and draws them. Hex,
 * arrival, supply source and OMA markers each have their own numbering; the last two share a set
 * of 24 marker pictures, reached through drawMarkerPicture. Numbers outside the ranges tested here
 * draw nothing. Two hex markers are the exception to the side sheets and come from a terrain
 * picture that is loaded on demand.
 */
#include "game/markers/side_markers.h"

#include <array>

#include "data/game_database.h"
#include "game/counters/counter_sheet_cells.h"
#include "game/counters/counter_sheets.h"
#include "game/hexes/ground/hex_ground.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/pictures/side_symbols.h"

namespace vostrel {

namespace {

// The terrain marker sheet, 16 cells to a row, holds two of the hex markers.
constexpr int32_t kTerrainMarkerPicture = 19;
constexpr int32_t kTerrainMarkerColumns = 16;
constexpr std::array<int16_t, 2> kTerrainHexMarkers{34, 52};
constexpr int32_t kTerrainMarkerBlendLevel = 8;
constexpr int16_t kNoHexMarker = 1;
constexpr int16_t kFirstSide1HexMarker = 8;

constexpr int16_t kLastArrivalKind = 10;
// Serves twice: as the last kind belonging to side 2, and as the place of the fortification within
// either side's five kinds.
constexpr int16_t kSide2FortificationArrival = 5;
constexpr int32_t kFortificationCell = 105;
constexpr int32_t kFirstArrivalCell = 510;

// Marker picture m (1-24) is one of eight cells of row 2, 3 or 4 from column 6.
constexpr std::array<int32_t, 3> kMarkerRowStarts{206, 306, 406};
constexpr int32_t kMarkersPerRow = 8;
constexpr int32_t kMarkerPictureCount = 24;

bool isTerrainHexMarker(int16_t marker) {
  return marker == kTerrainHexMarkers[0] || marker == kTerrainHexMarkers[1];
}

// Draws marker picture m of the side's sheet; false for a picture below 1 or
// beyond the 24 cells.
bool drawMarkerPicture(int side, int32_t picture, int32_t surface, int32_t x, int32_t y) {
  // This check also protects the row table, since a picture above 24 would index past its three
  // entries.
  if (picture < 1 || picture > kMarkerPictureCount) return false;
  // Picture 10 is the second cell of the second row: 9 / 8 gives row start 306 and 9 % 8 adds 1,
  // making cell 307. Picture 24 gives 406 + 7, or 413.
  const int32_t cell = kMarkerRowStarts[static_cast<size_t>((picture - 1) / kMarkersPerRow)] +
                       (picture - 1) % kMarkersPerRow;
  return drawSideSymbolCell(side, cell, surface, x, y, 0, 0);
}

int sourceSide(const SupplySourceRecord& source) {
  // A side of 0 means the source has none of its own, so its country decides.
  return source.side != 0 ? source.side : countrySide(source.country);
}

// The picture a source shows to the side to move.
int32_t supplySourcePicture(const SupplySourceRecord& source, int side) {
  // The order of the tests sets the precedence: the editor shows the basic picture whatever the
  // state, and a source that is not operating shows that before any dump or capture.
  if (editorActive() != 0) return source.picture;
  const bool operating = source.operating != 0;
  if (side == gameState().sideToMove) {
    if (!operating) return source.pictureNotWorking;
    if (source.dumpInUse != 0) return source.pictureAsDump;
    return source.operatesForEnemy != 0 ? source.pictureCaptured : source.picture;
  }
  // The opponent's view has no dump case, so a dump in use looks like any other working source.
  if (!operating) return source.pictureStopped;
  return source.operatesForEnemy != 0 ? source.pictureCaptured : source.pictureNormal;
}

}  // namespace

// Besides answering whether the side's pictures are loaded, this points the shared current counter
// cell at the side's sheet, or at sheet 0 for an unknown side. That change stays even when the
// answer is 0.
uint8_t selectSideSheet(int16_t side) {
  const bool known = side == kSideAxis || side == kSideAllied;
  const int32_t sheet = side == kSideAxis ? kAxisSymbolSheet : kAlliedSymbolSheet;
  currentCounterCell() = {known ? sheet : 0, static_cast<int16_t>(kSheetSelectionOrigin.x),
                          static_cast<int16_t>(kSheetSelectionOrigin.y)};
  const SideRecord* record = sideRecord(side);
  return record != nullptr ? record->sidePictureLoaded : 0;
}

bool drawHexMarker(int16_t marker, int32_t surface, int32_t x, int32_t y, int16_t blend) {
  // These two must be caught first, because the number ranges below would take 34 for cell 530 of
  // side 1's sheet.
  if (isTerrainHexMarker(marker)) {
    GraphicsSystem* graphics = readyGraphicsSystem();
    if (graphics == nullptr || !graphics->qvgsEnsurePicture(kTerrainMarkerPicture)) return false;
    const CellOrigin cell = pictureCellOrigin(marker, kTerrainMarkerColumns);
    // The caller's blend acts as a switch here; the strength is the fixed level 8.
    return blend != 0 ? graphics->qvgsBlendHex(kTerrainMarkerPicture, cell.x, cell.y, surface, x, y,
                                               kTerrainMarkerBlendLevel)
                      : graphics->qvgsCopyHexTransparent(kTerrainMarkerPicture, cell.x, cell.y, surface, x, y);
  }
  // Marker numbers come from hex words; below 2 there is no marker.
  if (marker <= kNoHexMarker) return false;
  // Markers 2-7 are side 2's cells 504-509, markers 8-13 side 1's.
  if (marker < kFirstSide1HexMarker) return drawSideSymbolCell(kSideAllied, 502 + marker, surface, x, y, blend, 0);
  // Marker 8 gives cell 504 and 13 gives 509, the same cells as side 2's markers but on the other
  // sheet.
  return drawSideSymbolCell(kSideAxis, 496 + marker, surface, x, y, blend, 0);
}

bool drawArrivalMarker(int16_t kind, int32_t surface, int32_t x, int32_t y, int16_t blend) {
  if (kind < 1 || kind > kLastArrivalKind) return false;
  // Kinds 1-5 are side 2's arrivals, 6-10 side 1's; the fifth of each is a fortification.
  const bool side2 = kind <= kSide2FortificationArrival;
  // Kinds 6-10 are brought down to 1-5 so that both sides share one cell rule. Kind 7 becomes 2
  // and draws cell 511 of side 1's sheet, while kinds 5 and 10 both become 5 and draw cell 105.
  const int16_t ofSide = side2 ? kind : static_cast<int16_t>(kind - kSide2FortificationArrival);
  const int32_t cell = ofSide == kSide2FortificationArrival ? kFortificationCell : kFirstArrivalCell + ofSide - 1;
  return drawSideSymbolCell(side2 ? kSideAllied : kSideAxis, cell, surface, x, y, blend, 0);
}

bool drawSupplySourceMarker(int16_t sourceIndex, int32_t surface, int32_t x, int32_t y) {
  const SupplySourceRecord* source = recordAt(gameDatabase().supplySources, sourceIndex);
  if (source == nullptr) return false;
  // The source's side chooses both the sheet and the set of pictures, so it is worked out once for
  // the two.
  const int side = sourceSide(*source);
  return drawMarkerPicture(side, supplySourcePicture(*source, side), surface, x, y);
}

void drawOmaMarker(int16_t slot, bool isSide1, bool alternative, int32_t surface, int32_t x, int32_t y) {
  // Slots count from 1 here, unlike the 0-based slots of unitOmaSlot, so 0 draws nothing and the
  // array index is one less.
  if (slot < 1 || slot > kOmasPerSide) return;
  const int side = isSide1 ? kSideAxis : kSideAllied;
  const OmaRecord& oma = gameDatabase().omas[static_cast<size_t>(side)][static_cast<size_t>(slot - 1)];
  // The editor shows the active picture even when the alternative is asked for.
  const bool showAlternative = alternative && editorActive() == 0;
  drawMarkerPicture(side, showAlternative ? oma.pictureNotWorking : oma.pictureActive, surface, x, y);
}

}  // namespace vostrel
