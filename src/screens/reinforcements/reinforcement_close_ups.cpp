#include "screens/reinforcements/reinforcement_close_ups.h"

#include <cctype>
#include <cstddef>
#include <string>

#include "data/game_database.h"
#include "data/records/hex_cell.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/arrivals/oma_entry.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/map_view_services.h"
#include "rules/map/queries/map_queries.h"
#include "screens/reinforcements/reinforcement_cells.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr int32_t kCloseUpButtonsPicture = 13;
constexpr int32_t kCloseUpWorkPicture = 46;
constexpr int32_t kCloseUpsX = 641;
constexpr int32_t kCloseUpsY = 625;
constexpr int32_t kCloseUpsWidth = 380;
constexpr int32_t kCloseUpsHeight = 140;
constexpr int32_t kCloseUpTextFont = 1;
constexpr int32_t kCloseUpHexLine = 117;
constexpr int32_t kCloseUpPlaceLine = 129;

struct CloseUpColumn {
  std::array<HexDirection, 2> steps;  // from the entry hex to the column's top
  int16_t hexes;
  int32_t top;
};

constexpr std::array<CloseUpColumn, 5> kCloseUpColumns = {{
    {{kDirectionNorthWest, kDirectionNorthWest}, 3, 34},
    {{kDirectionNorthWest, kDirectionNorth}, 4, 18},
    {{kDirectionNorth, kDirectionNorth}, 5, 2},
    {{kDirectionNorthEast, kDirectionNorth}, 4, 18},
    {{kDirectionNorthEast, kDirectionNorthEast}, 3, 34},
}};

void drawCloseUpText(GraphicsSystem& graphics, const std::string& text, int32_t x, int32_t y) {
  const UiColourTable& colours = uiColours();
  graphics.qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, text.c_str(), x, y,
                                  colours.colourBlack.packed, colours.colourWhite.packed, kCloseUpTextFont, true,
                                  kBitmapAlignLeft, kNoBackground);
}

void drawCloseUp(GraphicsSystem& graphics, const ReinforcementScreenState& state, const OmaRecord& record,
                 int16_t entry) {
  const int16_t column = record.positionColumn[static_cast<size_t>(entry)];
  const int16_t row = record.positionRow[static_cast<size_t>(entry)];
  const ReinforcementCell& background = kReinforcementCloseUpCell;
  graphics.qvgsBlit(kCloseUpButtonsPicture, background.x, background.y, background.width, background.height,
                    kCloseUpWorkPicture, 0, 0);
  MapViewServices& view = mapView();
  const ScenarioRect rect = playRect(activeScenario());
  for (const CloseUpHex& hex : reinforcementCloseUpHexes(column, row)) {
    view.drawHex(hex.column, hex.row, hex.x, hex.y, kCloseUpWorkPicture);
    const HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
    if (containsHex(rect, hex.column, hex.row) && cell != nullptr && topUnit(*cell) >= 0) {
      view.drawHexContents(hex.column, hex.row, hex.x, hex.y, kCloseUpWorkPicture);
    }
  }
  const ReinforcementCell& frame = kReinforcementCloseUpFrameCell;
  graphics.qvgsTrans(kCloseUpButtonsPicture, frame.x, frame.y, frame.width, frame.height, kCloseUpWorkPicture, 0, 0);
  const ReinforcementCell& marker = kReinforcementSmallMarkerCell;
  graphics.qvgsTrans(kCloseUpButtonsPicture, marker.x + kReinforcementSmallMarkerPitch * entry, marker.y, marker.width,
                     marker.height, kCloseUpWorkPicture, 31, 31);
  const int32_t x = state.offsetX + kCloseUpsX + background.width * entry;
  const int32_t y = state.offsetY + kCloseUpsY;
  graphics.qvgsBlit(kCloseUpWorkPicture, 0, 0, background.width, background.height, kScreenWorkPicture, x, y);
  drawCloseUpText(graphics, "(" + std::to_string(column) + ", " + std::to_string(row) + ")", x, y + kCloseUpHexLine);
  drawCloseUpText(graphics, reinforcementCloseUpPlace(state.side, state.selectedOma, entry), x,
                  y + kCloseUpPlaceLine);
}

}  // namespace

std::array<CloseUpHex, kCloseUpHexCount> reinforcementCloseUpHexes(int16_t column, int16_t row) {
  std::array<CloseUpHex, kCloseUpHexCount> hexes{};
  const ScenarioRect anywhere{};
  size_t next = 0;
  for (size_t position = 0; position < kCloseUpColumns.size(); ++position) {
    const CloseUpColumn& shape = kCloseUpColumns[position];
    int16_t hexColumn = column;
    int16_t hexRow = row;
    for (const HexDirection step : shape.steps) stepHex(hexColumn, hexRow, step, 1, anywhere);
    for (int16_t index = 0; index < shape.hexes; ++index) {
      hexes[next++] = {hexColumn, static_cast<int16_t>(hexRow + index), 10 + 30 * static_cast<int32_t>(position),
                       shape.top + 32 * index};
    }
  }
  return hexes;
}

std::string reinforcementCloseUpPlace(int16_t side, int16_t oma, int16_t entry) {
  int16_t lane = -1;
  if (classifyOmaEntryHex(side, oma, entry, lane) == kOmaEntryByLane) return "In sealane";
  const OmaRecord* record = sideOmaRecord(side, oma);
  if (record == nullptr || entry < 0 || entry >= kOmaPositions) return {};
  describeNearestPlace(record->positionColumn[static_cast<size_t>(entry)],
                       record->positionRow[static_cast<size_t>(entry)]);
  std::string text = sharedTextBuffer();
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

void drawReinforcementCloseUps(const ReinforcementScreenState& state) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  graphics->qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, state.offsetX + kCloseUpsX,
                         state.offsetY + kCloseUpsY, kCloseUpsWidth, kCloseUpsHeight, 0);
  const OmaRecord* record = sideOmaRecord(state.side, state.selectedOma);
  if (record == nullptr) return;
  for (int16_t entry = 0; entry < kOmaPositions; ++entry) {
    if (record->positionColumn[static_cast<size_t>(entry)] == 0 || record->positionRow[static_cast<size_t>(entry)] == 0) {
      continue;
    }
    drawCloseUp(*graphics, state, *record, entry);
  }
}

}  // namespace vostrel
