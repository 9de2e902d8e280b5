/*
 * Chooses which briefing texts apply to the side to move, stacks a box for each in the middle of
 * the map window and draws them over the map. Choosing the texts and laying out the boxes are
 * separate from drawing, so the layout can be prepared alone. It is kept in the map view state,
 * where the pointer test reads it, and drawing works it out again first. Showing or hiding the
 * briefing only wipes the work picture, sets the flag and asks for a map redraw.
 */
#include "game/view/briefing_boxes.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/game_database.h"
#include "data/records/turn_messages.h"
#include "game/panels/redraw_request_ids.h"
#include "game/view/map_view_state.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/map_view_services.h"
#include "ui/controls/text_truncation.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

// The box background at its top-left corner; the same size to its right is
// where each box is put together.
constexpr int32_t kBoxPicture = 27;
constexpr int32_t kBoxWidth = 486;
constexpr int32_t kBoxHeight = 163;
// 6/16 of the map shows through a box.
constexpr int32_t kBoxBlendLevel = 10;
constexpr int16_t kBriefingFont = 1;
// From the left inset of 10, a full line ends at 480, which leaves 6 pixels to the box's right
// edge.
constexpr int16_t kLineWidth = 470;
constexpr int32_t kBriefingTextInset = 10;
// Below the inset of 10, ten lines reach down to 160 of the box's 163 pixels.
constexpr int32_t kLineHeight = 15;
// A side's areas-of-operations choice that leaves its briefing entries out.
constexpr int16_t kNoAreasOfOperations = 12;

using BriefingLines = std::array<std::string, kScenarioDescriptionLines>;

// The texts of the four blocks in drawing order (A, D, B, C); null where a
// block does not show.
using BriefingTexts = std::array<const BriefingLines*, 4>;

// One line with text is enough; empty lines around it do not hide the block.
bool hasText(const BriefingLines& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const std::string& line) { return !line.empty(); });
}

const BriefingLines* shownIfText(const BriefingLines* lines) {
  return lines != nullptr && hasText(*lines) ? lines : nullptr;
}

// The lines of the first briefing item for this side and turn.
const BriefingLines* turnItemLines(const GameStringTables& texts, int16_t side, int16_t turn) {
  const int16_t item = findTurnMessage(texts, side, turn);
  return item < 0 ? nullptr : &texts.messageLines[static_cast<size_t>(item)];
}

// The pointers lead into the database's string tables and are used only while the caller works;
// the stored layout keeps just flags and positions.
BriefingTexts briefingTexts() {
  const GameState& state = gameState();
  const GameStringTables& texts = gameDatabase().gameStrings;
  const int16_t side = state.sideToMove;
  BriefingTexts shown{};
  shown[0] = shownIfText(&texts.scenarioDescription);
  // Any other side gets the scenario description alone. The check also has to come before the side
  // is used as an index into the options and side texts below.
  if (side != kSideAxis && side != kSideAllied) return shown;
  shown[1] = shownIfText(turnItemLines(texts, side, state.turn));
  const bool sideBlocks = state.sideOptions[side][kOptionAreasOfOps] != kNoAreasOfOperations &&
                          !gameGlobals().formationAreas.empty();
  if (sideBlocks) {
    const auto& entries = texts.sideTexts[side];
    shown[2] = shownIfText(&entries[0]);
    const int16_t entry = side == kSideAxis ? state.axisForceOption : state.alliedForceOption;
    // Entry 0 is the side's general text, already taken above, so the option counts from 1. A
    // value outside the table leaves this block out.
    if (entry > 0 && entry < kSideTextItems) shown[3] = shownIfText(&entries[entry]);
  }
  // Three boxes at most: with all four the general block gives way.
  if (std::all_of(shown.begin(), shown.end(), [](const BriefingLines* lines) { return lines != nullptr; })) {
    // This holds the stack to 3 * 163 = 489 pixels, where four boxes would need 652.
    shown[0] = nullptr;
  }
  return shown;
}

// Which blocks show and where their boxes stand; 1 when any shows.
int16_t layOutBoxes(const BriefingTexts& texts) {
  BriefingBoxLayout& boxes = mapViewState().briefing;
  boxes.showGeneral = texts[0] != nullptr;
  boxes.showTurnItem = texts[1] != nullptr;
  boxes.showSideGeneral = texts[2] != nullptr;
  boxes.showSideEntry = texts[3] != nullptr;
  const auto count = static_cast<int16_t>(
      std::count_if(texts.begin(), texts.end(), [](const BriefingLines* lines) { return lines != nullptr; }));
  const MapViewLayout& layout = mapViewLayout();
  boxes.totalHeight = static_cast<int16_t>(count * kBoxHeight);
  // In a window 1000 wide the box has (1000 - 486) / 2 = 257 pixels on either side, and one column
  // pitch is then added to the left edge.
  boxes.left = static_cast<int16_t>((layout.windowWidth - kBoxWidth) / 2 + kHexColumnPitch);
  boxes.top = static_cast<int16_t>((layout.windowHeight - boxes.totalHeight) / 2 + kEvenColumnDrop);
  return count > 0 ? 1 : 0;
}

void drawBox(GraphicsSystem& graphics, const BriefingLines& lines, int32_t left, int32_t top) {
  // The box is put together on a copy, so that the clean background is there again for the next
  // box.
  graphics.qvgsBlitFast(kBoxPicture, 0, 0, kBoxWidth, kBoxHeight, kBoxPicture, kBoxWidth, 0);
  // The map comes from the background picture, not the work picture, so what was drawn in the work
  // picture before does not show through the box.
  graphics.qvgsBlendBlit(kScreenBackgroundPicture, left, top, kBoxWidth, kBoxHeight, kBoxPicture, kBoxWidth, 0, 1,
                         kBoxBlendLevel);
  graphics.qvgsBlitFast(kBoxPicture, kBoxWidth, 0, kBoxWidth, kBoxHeight, kScreenWorkPicture, left, top);
  const UiColourTable& colours = uiColours();
  for (size_t index = 0; index < lines.size(); ++index) {
    // A copy is shortened to the line width, since the text itself belongs to the database.
    std::string line = lines[index];
    // An empty line is skipped but still counts in the index, so it leaves a gap: the third line
    // stands at 10 + 2 * 15 = 40 below the box's top with or without text in the second.
    if (line.empty()) continue;
    truncateTextToWidth(line, kBriefingFont, kLineWidth);
    graphics.qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, line.c_str(), left + kBriefingTextInset,
                                top + kBriefingTextInset + kLineHeight * static_cast<int32_t>(index),
                                colours.colourBlack.packed, colours.colourWhite.packed, kBriefingFont, true,
                                kBitmapAlignLeft, kNoBackground);
  }
}

}  // namespace

void setBriefingShown(int16_t shown) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  // Without graphics or the box picture, nothing changes: the flag keeps its old value and no
  // redraw is asked for.
  if (graphics == nullptr || !graphics->qvgsEnsurePicture(kBoxPicture)) return;
  const MapViewLayout& layout = mapViewLayout();
  {
    const DisplayLock lock(graphics);
    // Done for hiding as well as showing, because the boxes are drawn into the work picture and
    // would otherwise stay there.
    graphics->qvgsFillRectRgb(kScreenWorkPicture, layout.windowLeft, layout.windowTop, layout.windowWidth,
                              layout.windowHeight, 255, 0, 255);
  }
  MapView& view = mapViewState();
  view.briefingShown = static_cast<uint8_t>(shown);
  // With a height of 0 no point counts as being on the boxes until they are laid out again.
  view.briefing.totalHeight = 0;
  mapView().requestPanelRedraw(kMapWindowRequest, kMapAllHexesLevel);
}

int16_t isBriefingShown() { return mapViewState().briefingShown; }

// Lays the boxes out without drawing them and returns 1 when there is at least one to show,
// otherwise 0.
int16_t prepareBriefingBoxes() { return layOutBoxes(briefingTexts()); }

void drawBriefingBoxes() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // Worked out afresh, so that the boxes follow a change of turn or side.
  const BriefingTexts texts = briefingTexts();
  layOutBoxes(texts);
  const BriefingBoxLayout& boxes = mapViewState().briefing;
  const DisplayLock lock(graphics);
  int32_t top = boxes.top;
  for (const BriefingLines* lines : texts) {
    if (lines == nullptr) continue;
    drawBox(*graphics, *lines, boxes.left, top);
    // Moves down only after a box that was drawn, so the boxes stand without gaps and fill the
    // total height worked out from the same texts.
    top += kBoxHeight;
  }
}

// Tests against the layout last stored. The right and bottom edges are outside, so with a left of
// 100 the last column that counts is 585.
bool isOnBriefingBoxes(int32_t x, int32_t y) {
  const MapView& view = mapViewState();
  const BriefingBoxLayout& boxes = view.briefing;
  return view.briefingShown != 0 && x >= boxes.left && x < boxes.left + kBoxWidth && y >= boxes.top &&
         y < boxes.top + boxes.totalHeight;
}

}  // namespace vostrel
