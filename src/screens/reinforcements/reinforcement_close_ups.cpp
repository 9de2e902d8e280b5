/*
 * Draws the strip of entry close-ups for the selected OMA. The strip is cleared first, then each
 * entry that has a hex is composed in a small work picture, copied to its place on the foreground
 * layer and given two lines of text. One work picture serves all the entries in turn, so a
 * close-up must be copied out before the next is begun. The hex grid and the place text come from
 * two functions that can also be called on their own.
 */
#include "screens/reinforcements/reinforcement_close_ups.h"

#include <cctype>
#include <cstddef>
#include <string>

#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/arrivals/oma_entry.h"
#include "rules/map/map_view_services.h"
#include "rules/map/queries/map_queries.h"
#include "screens/reinforcements/reinforcement_cells.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr int32_t kReinforcementCloseUpButtonsPicture = 13;
constexpr int32_t kReinforcementCloseUpWorkPicture = 46;
constexpr int32_t kReinforcementCloseUpsX = 641;
constexpr int32_t kReinforcementCloseUpsY = 625;
constexpr int32_t kReinforcementCloseUpsWidth = 380;
constexpr int32_t kReinforcementCloseUpsHeight = 140;
constexpr int32_t kReinforcementCloseUpTextFont = 1;
// Both text lines stand below the close-up picture, which is 115 high, and inside the strip of 140
// that is cleared before drawing.
constexpr int32_t kReinforcementCloseUpHexLine = 117;
constexpr int32_t kReinforcementCloseUpPlaceLine = 129;

// The close-up picture shows the hex view's grid a little in from its corner.
constexpr int32_t kReinforcementCloseUpGridX = 10;
constexpr int32_t kReinforcementCloseUpGridY = 2;

// Writes on the foreground layer, not in the work picture, so x and y must already include the
// layout offset.
void drawReinforcementCloseUpText(GraphicsSystem& graphics, const std::string& text, int32_t x, int32_t y) {
  const UiColourTable& colours = uiColours();
  graphics.qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, text.c_str(), x, y,
                                  colours.colourBlack.packed, colours.colourWhite.packed, kReinforcementCloseUpTextFont, true,
                                  kBitmapAlignLeft, kNoBackground);
}

// Expects an entry in range whose column and row are both set, which the loop in
// drawReinforcementCloseUps checks beforehand.
void drawReinforcementCloseUp(GraphicsSystem& graphics, const ReinforcementScreenState& state, const OmaRecord& record,
                 int16_t entry) {
  const int16_t column = record.positionColumn[static_cast<size_t>(entry)];
  const int16_t row = record.positionRow[static_cast<size_t>(entry)];
  const ReinforcementCell& background = kReinforcementCloseUpCell;
  // The background fills the whole close-up area and so replaces what the previous entry left in
  // the shared work picture.
  graphics.qvgsBlit(kReinforcementCloseUpButtonsPicture, background.x, background.y, background.width, background.height,
                    kReinforcementCloseUpWorkPicture, 0, 0);
  MapViewServices& view = mapView();
  const ScenarioRect rect = playRect(activeScenario());
  for (const CloseUpHex& hex : reinforcementCloseUpHexes(column, row)) {
    // The bare hex is drawn whatever its coordinates. Its contents follow only for a hex inside
    // the play area that has a cell with a unit on it.
    view.drawHex(hex.column, hex.row, hex.x, hex.y, kReinforcementCloseUpWorkPicture);
    const HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
    if (containsHex(rect, hex.column, hex.row) && cell != nullptr && topUnit(*cell) >= 0) {
      view.drawHexContents(hex.column, hex.row, hex.x, hex.y, kReinforcementCloseUpWorkPicture);
    }
  }
  const ReinforcementCell& frame = kReinforcementCloseUpFrameCell;
  // The frame has to come after the hexes, since it lies over them, and the entry's marker goes on
  // last.
  graphics.qvgsTrans(kReinforcementCloseUpButtonsPicture, frame.x, frame.y, frame.width, frame.height, kReinforcementCloseUpWorkPicture, 0, 0);
  const ReinforcementCell& marker = kReinforcementSmallMarkerCell;
  // Entry 1 takes its marker from x = 420 + 16 = 436.
  graphics.qvgsTrans(kReinforcementCloseUpButtonsPicture, marker.x + kReinforcementSmallMarkerPitch * entry, marker.y, marker.width,
                     marker.height, kReinforcementCloseUpWorkPicture, 31, 31);
  // The place depends on the entry's own number, so entry 1 stands at 641 + 127 = 768 before the
  // offset even when entry 0 has no hex and its place stays empty.
  const int32_t x = state.offsetX + kReinforcementCloseUpsX + background.width * entry;
  const int32_t y = state.offsetY + kReinforcementCloseUpsY;
  graphics.qvgsBlit(kReinforcementCloseUpWorkPicture, 0, 0, background.width, background.height, kScreenWorkPicture, x, y);
  drawReinforcementCloseUpText(graphics, "(" + std::to_string(column) + ", " + std::to_string(row) + ")", x, y + kReinforcementCloseUpHexLine);
  drawReinforcementCloseUpText(graphics, reinforcementCloseUpPlace(state.side, state.selectedOma, entry), x,
                  y + kReinforcementCloseUpPlaceLine);
}

}  // namespace

// The shift is made on a local copy of the grid, so calling this repeatedly does not add up.
std::array<CloseUpHex, kCloseUpHexCount> reinforcementCloseUpHexes(int16_t column, int16_t row) {
  std::array<CloseUpHex, kCloseUpHexCount> hexes = hexViewCloseUpHexes(column, row);
  for (CloseUpHex& hex : hexes) {
    hex.x += kReinforcementCloseUpGridX;
    hex.y += kReinforcementCloseUpGridY;
  }
  return hexes;
}

std::string reinforcementCloseUpPlace(int16_t side, int16_t oma, int16_t entry) {
  int16_t lane = -1;
  // The lane test comes first, so an entry by lane gets this text and no place is looked up. The
  // lane number is filled in by the call but not needed here.
  if (classifyOmaEntryHex(side, oma, entry, lane) == kOmaEntryByLane) return "In sealane";
  const OmaRecord* record = sideOmaRecord(side, oma);
  // The entry is checked before it indexes the position arrays. The empty result simply leaves the
  // second line blank.
  if (record == nullptr || entry < 0 || entry >= kOmaPositions) return {};
  // The description is not returned but read from the shared text buffer. It is copied into a
  // string straight after the call, and the trimming and the capital letter change that copy
  // alone.
  describeNearestPlace(record->positionColumn[static_cast<size_t>(entry)],
                       record->positionRow[static_cast<size_t>(entry)]);
  std::string text = sharedTextBuffer();
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  // An empty text has no first letter to change. The cast to unsigned char is needed because
  // toupper is undefined for negative char values, which accented letters can have.
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

void drawReinforcementCloseUps(const ReinforcementScreenState& state) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  // Clearing comes before the record is looked up, so close-ups of an earlier selection disappear
  // even when no OMA is selected now.
  graphics->qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, state.offsetX + kReinforcementCloseUpsX,
                         state.offsetY + kReinforcementCloseUpsY, kReinforcementCloseUpsWidth, kReinforcementCloseUpsHeight, 0);
  const OmaRecord* record = sideOmaRecord(state.side, state.selectedOma);
  if (record == nullptr) return;
  for (int16_t entry = 0; entry < kOmaPositions; ++entry) {
    // A zero column or row means that the entry has no hex. The loop goes on, as a later entry may
    // still have one.
    if (record->positionColumn[static_cast<size_t>(entry)] == 0 || record->positionRow[static_cast<size_t>(entry)] == 0) {
      continue;
    }
    drawReinforcementCloseUp(*graphics, state, *record, entry);
  }
}

}  // namespace vostrel
