/*
 * Draws the game string page's item list, its command captions and the blended preview of the
 * current item. List and preview call each other: drawGameStringList ends with a forced preview,
 * while an unforced preview stores edits first and hands over to the list when a briefing's side
 * or turn changed. A forced preview skips that storing, so the exchange ends there. Both work from
 * the mode, item and listOffset in the shared page state.
 */
#include "editor/scenario/game_strings/game_string_drawing.h"

#include <array>
#include <span>
#include <string>

#include "data/game_database.h"
#include "editor/scenario/game_strings/game_string_editing.h"
#include "editor/scenario/game_strings/game_strings_state.h"
#include "editor/map/map_editing/tool_sheet_cells.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/lit_grid_captions.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "ui/controls/text_truncation.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/editor_pictures.h"

namespace vostrel {

namespace {

constexpr const char* kGameStringsButtonsEntry = "ButtonsEdReinforce.bmp";
constexpr int16_t kGameStringsFirstGridButton = 64;

// The leading captions have to stand in mode order, because the button lit is 64 + mode.
constexpr std::array<const char*, kCommandGridButtons> kGameStringsCaptions = {
    "Allied Variants", "Axis Variants", "Turn Strings",  "Scenario Info", "Briefings",
    nullptr,           nullptr,         nullptr,         nullptr,         nullptr,
    "Make Text File",  "Go Back",       "Previous Page", "Editor",        "Next Page"};

// The preview: the text panel's face, blended with the page under it.
constexpr int32_t kGameStringsPreviewPicture = 27;
constexpr int32_t kGameStringsPreviewX = 176;
constexpr int32_t kGameStringsPreviewY = 420;
constexpr int32_t kGameStringsPreviewWidth = 486;
constexpr int32_t kGameStringsPreviewHeight = 163;
constexpr int32_t kGameStringsPreviewBlend = 10;
// Text starts 10 pixels inside the panel on both axes. Ten lines of 15 pixels from y 430 end at
// 580, just above the panel's bottom edge at 583.
constexpr int32_t kGameStringsPreviewLineX = 186;
constexpr int32_t kGameStringsPreviewFirstLineY = 430;
constexpr int32_t kGameStringsPreviewLineHeight = 15;
constexpr int16_t kGameStringsPreviewLineWidth = 470;
constexpr int32_t kGameStringsPreviewFont = 1;

uint16_t gameStringRowColour(GraphicsSystem& graphics, int16_t item, bool current) {
  const GameStringsPageState& state = gameStringsPageState();
  if (state.mode == kBriefingsMode) {
    return listRowColour(graphics, true, gameDatabase().gameStrings.messageSide[static_cast<size_t>(item)], current);
  }
  const UiColourTable& colours = uiColours();
  return current ? colours.colourMidGreen.packed : colours.colourWhite.packed;
}

// Blank faces painted over the picture's list buttons stay until it is loaded
// again, so a list that shows items again needs the faces back.
void restoreGameStringRowFaces() {
  GameStringsPageState& state = gameStringsPageState();
  if (!state.rowFacesBlanked) return;
  // If the load fails the flag stays set, so the next drawing of the list tries again.
  if (loadEditorPicture(kEditorButtonsPicture, kGameStringsButtonsEntry)) state.rowFacesBlanked = false;
}

void drawGameStringRows(GraphicsSystem& graphics) {
  GameStringsPageState& state = gameStringsPageState();
  const int16_t count = state.mode == kScenarioInfoMode ? 0 : gameStringItemCount(state.mode);
  // The tool sheet is fetched only when some slot will be empty. With 20 slots and 45 items,
  // offset 20 fills them all, while offset 40 leaves 15 blank. If the sheet cannot be had, no row
  // is drawn and rowItems keeps the -1 values set by the caller.
  const bool blanksToPaint = state.listOffset + kListColumnSlots > count;
  if (blanksToPaint && !graphics.qvgsEnsurePicture(kToolSheetPicture)) return;
  for (int16_t slot = 0; slot < kListColumnSlots; ++slot) {
    const auto item = static_cast<int16_t>(state.listOffset + slot);
    markControlDirty(static_cast<int16_t>(kFirstListSlotId + slot));
    if (item >= count) {
      state.rowItems[static_cast<size_t>(slot)] = -1;
      paintEmptyListSlot(graphics, slot);
      state.rowFacesBlanked = true;
      continue;
    }
    state.rowItems[static_cast<size_t>(slot)] = item;
    drawListRowTexts(graphics, slot, item + 1, gameStringRowText(gameDatabase().gameStrings, state.mode, item),
                     gameStringRowColour(graphics, item, item == state.item));
  }
}

void drawGameStringPreviewLines(GraphicsSystem& graphics, std::span<const std::string> lines) {
  const UiColourTable& colours = uiColours();
  for (size_t index = 0; index < lines.size(); ++index) {
    // Truncation works on a copy, so the stored string keeps its full length. An empty line is
    // skipped but still uses up its index, leaving a gap: index 2 lands at y 460 either way.
    std::string line = lines[index];
    if (line.empty()) continue;
    truncateTextToWidth(line, kGameStringsPreviewFont, kGameStringsPreviewLineWidth);
    graphics.qvgsDrawBitmapText(
        kBitmapFontPicture, kScreenWorkPicture, line.c_str(), kGameStringsPreviewLineX,
        kGameStringsPreviewFirstLineY + kGameStringsPreviewLineHeight * static_cast<int32_t>(index),
        colours.colourBlack.packed, colours.colourOlive.packed, kGameStringsPreviewFont, true, kBitmapAlignLeft,
        kNoBackground);
  }
}

}  // namespace

void drawGameStringList(bool clear, int16_t item) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  GameStringsPageState& state = gameStringsPageState();
  if (item >= 0) {
    // Integer division finds the first item of the page that holds this one: with 20 slots, item
    // 45 gives 45 / 20 * 20 = 40. A negative item keeps the present offset.
    const auto offset = static_cast<int16_t>(item / kListColumnSlots * kListColumnSlots);
    clear = clear || offset != state.listOffset;
    state.listOffset = offset;
  }
  // Done before the graphics check, so that no slot still names an old item when nothing can be
  // drawn.
  state.rowItems.fill(-1);
  if (graphics == nullptr) return;
  restoreGameStringRowFaces();
  {
    const DisplayLock lock(graphics);
    if (clear) clearListArea(true);
    drawGameStringRows(*graphics);
    invalidateListArea(*graphics);
  }
  refreshGameStringPreview(true);
}

void drawGameStringsButtonLabels(bool invalidate) {
  const GameStringsPageState& state = gameStringsPageState();
  const std::array<int16_t, 1> lit = {static_cast<int16_t>(kGameStringsFirstGridButton + state.mode)};
  drawLitCommandGridCaptions(kGameStringsFirstGridButton, kGameStringsCaptions, lit);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (invalidate && graphics != nullptr) graphics->qvgsInvalidateScreen(0);
}

void refreshGameStringPreview(bool force) {
  GameStringsPageState& state = gameStringsPageState();
  // In this mode the function leaves before the store calls too, so edited turn strings are not
  // stored from here.
  if (state.mode == kTurnStringsMode) return;
  if (!force) {
    // A briefing's new side or turn changes its row: the list is drawn again, and the preview with it.
    if (storeBriefingSideAndTurn()) {
      // Stored now because the redraw ends in a forced preview, which skips storing.
      storeChangedGameStringLines();
      drawGameStringList(true, -1);
      return;
    }
    const bool briefingChanged = state.mode == kBriefingsMode && state.item != state.lastPreviewedBriefing;
    // The store call stands first so that it runs even when another briefing was chosen; with the
    // operands swapped, && would skip it and the edited lines would not be stored.
    if (!storeChangedGameStringLines() && !briefingChanged) return;
  }
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  {
    const DisplayLock lock(graphics);
    if (!graphics->qvgsEnsurePicture(kGameStringsPreviewPicture)) return;
    // The picture holds the panel face at x 0 and a working copy at x 486. Blending goes into the
    // copy, so the face stays as it was for the next call; blended in place, the page under it
    // would build up with each redraw.
    graphics->qvgsBlitFast(kGameStringsPreviewPicture, 0, 0, kGameStringsPreviewWidth, kGameStringsPreviewHeight,
                           kGameStringsPreviewPicture, kGameStringsPreviewWidth, 0);
    graphics->qvgsBlendBlit(kScreenBackgroundPicture, kGameStringsPreviewX, kGameStringsPreviewY,
                            kGameStringsPreviewWidth, kGameStringsPreviewHeight, kGameStringsPreviewPicture,
                            kGameStringsPreviewWidth, 0, 1, kGameStringsPreviewBlend);
    graphics->qvgsBlitFast(kGameStringsPreviewPicture, kGameStringsPreviewWidth, 0, kGameStringsPreviewWidth,
                           kGameStringsPreviewHeight, kScreenWorkPicture, kGameStringsPreviewX, kGameStringsPreviewY);
    drawGameStringPreviewLines(*graphics, gameStringItemTexts(gameDatabase().gameStrings, state.mode, state.item));
    graphics->qvgsAddDirtyRect(kGameStringsPreviewX, kGameStringsPreviewY, kGameStringsPreviewWidth,
                               kGameStringsPreviewHeight);
  }
  // Reached only after a drawing, so a call that returned early leaves the briefing due for the
  // next unforced one.
  if (state.mode == kBriefingsMode) state.lastPreviewedBriefing = state.item;
}

}  // namespace vostrel
