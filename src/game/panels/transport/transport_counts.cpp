#include "game/panels/transport/transport_counts.h"

#include <cstddef>

#include "data/game_database.h"
#include "game/counters/sheet_drawing.h"
#include "game/panels/placement/placement_panel_pointer.h"
#include "game/panels/placement/placement_pictures.h"
#include "game/panels/transport/transport_lines.h"
#include "game/screen/main_screen_ids.h"
#include "game/screen/main_screen_places.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/placements/placement_mode.h"
#include "ui/screen/screen_controls/control_state_ops.h"

namespace vostrel {

namespace {

// Places from the placement panel's origin.
constexpr int32_t kSymbolX = 170;
constexpr int32_t kSymbolY = 6;
constexpr int32_t kTransportSymbolWidth = 41;
constexpr int32_t kTransportSymbolHeight = 27;
constexpr int32_t kLinesRight = 280;
constexpr int32_t kTransportCountLineY = 6;
constexpr int32_t kTotalLineY = 20;
constexpr int32_t kLinesFont = 1;
constexpr int32_t kCountsAreaX = 146;
constexpr int32_t kReplacementAreaX = 291;
constexpr int32_t kCountsAreaY = 2;
constexpr int32_t kCountsAreaWidth = 142;
constexpr int32_t kCountsAreaHeight = 32;

// The kind word comes from saved games: any value but 1-3 shows nothing.
bool isTransportKind(int16_t kind) { return kind >= 1 && kind <= 3; }

// The country's transport of the kind in the current turn's entry; none for
// a turn outside the table.
int transportThisTurn(const CountryRecord& country, int16_t kind) {
  const int16_t turn = gameState().turn;
  if (!isTransportKind(kind) || turn < 0 || turn >= kTurnTableEntries) return 0;
  return country.turnTable[static_cast<size_t>(turn)][kTurnEntryTrucks + static_cast<size_t>(kind - 1)];
}

// The units ready to board the kind now.
int unitsReadyFor(int16_t kind) {
  if (!isTransportKind(kind)) return 0;
  TransportUnitCounts counts{};
  countTransportUnits(counts, 1);
  return counts[static_cast<size_t>(kind) + 4];
}

void drawLines(GraphicsSystem& graphics, const TransportLines& lines, ScreenPlace origin) {
  drawPlacementPicture(lines.symbolCell.x, lines.symbolCell.y, kTransportSymbolWidth, kTransportSymbolHeight,
                       kScreenWorkPicture, origin.x + kSymbolX, origin.y + kSymbolY, gameState().currentCountry);
  const uint16_t edge = displayColour(graphics, 192, 192, 192);
  drawBlackFacedText(graphics, kScreenWorkPicture, lines.countLine, origin.x + kLinesRight,
                     origin.y + kTransportCountLineY, kLinesFont, edge, false, kBitmapAlignRightEdge);
  drawBlackFacedText(graphics, kScreenWorkPicture, lines.totalLine, origin.x + kLinesRight, origin.y + kTotalLineY,
                     kLinesFont, edge, false, kBitmapAlignRightEdge);
}

}  // namespace

// The lines are drawn over what the area shows, not on a cleared area.
void drawTransportCounts() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const CountryRecord* country = countryRecord(gameState().currentCountry);
  if (graphics == nullptr || country == nullptr || country->countryPictureLoaded == 0) return;
  ScreenPlace origin;
  placementPanelOrigin(origin.x, origin.y);
  const int16_t kind = gameState().transportChoice;
  if (const auto lines = transportLines(kind, transportThisTurn(*country, kind), unitsReadyFor(kind))) {
    drawLines(*graphics, *lines, origin);
  }
  graphics->qvgsInvalidateRect(origin.x + kCountsAreaX, origin.y + kCountsAreaY, kCountsAreaWidth, kCountsAreaHeight);
}

// The button that finds the next unit for the chosen option; its look comes
// from the main screen's state callback.
void updateReplacementButton() {
  ScreenPlace origin;
  placementPanelOrigin(origin.x, origin.y);
  if (GraphicsSystem* graphics = readyGraphicsSystem()) {
    graphics->qvgsInvalidateRect(origin.x + kReplacementAreaX, origin.y + kCountsAreaY, kCountsAreaWidth,
                                 kCountsAreaHeight);
  }
  markControlDirty(kPanelNextUnitButton);
}

}  // namespace vostrel
