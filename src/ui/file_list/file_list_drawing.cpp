/*
 * Paints the file list on two pictures: the ground and frame go to the screen background, the
 * rows, title and thumb to the picture named in the state. Drawing the rows ends by updating the
 * thumb, which remembers where it last stood and keeps the pixels it covers in a spare area of its
 * own picture. Without a ready graphics system nothing is painted.
 */
#include "ui/file_list/file_list_drawing.h"

#include <string>

#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/pictures/frame_drawing.h"
#include "ui/file_list/file_list_layout.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr int32_t kRowFont = 0;
constexpr uint32_t kFrameLight = 0xFFFFFF;
constexpr uint32_t kFrameDark = 0x000000;
constexpr uint16_t kBlendedFill = 1;

// `selected` counts entries of the whole list while `hovered` counts row slots: with `first` 4,
// selected entry 6 is found in row 2. The selection colour therefore moves with scrolling and the
// hover colour does not. Selection is tested before hover, and hover before the entry's type.
uint16_t rowColour(const FileListState& state, int32_t row) {
  const UiColourTable& colours = uiColours();
  const bool hovered = row == state.hovered;
  if (state.first + row == state.selected) return hovered ? colours.colourGreen.packed : colours.colourMidGreen.packed;
  if (hovered) return colours.colourRed.packed;
  const uint8_t type = state.rows[static_cast<size_t>(row)].type;
  if (type == kFileListParentEntry || type == kFileListSubfolderEntry) return colours.colourGrey.packed;
  return colours.colourOlive.packed;
}

void drawText(GraphicsSystem& graphics, const FileListState& state, const std::string& text, int32_t x, int32_t y,
              uint16_t colour) {
  graphics.qvgsDrawBitmapText(kBitmapFontPicture, state.picture, text.c_str(), x, y, colour,
                              uiColours().colourBlack.packed, kRowFont, true, kBitmapAlignLeft, kNoBackground);
}

// Where the thumb belongs for the list's first row, or -1 with no thumb.
int16_t wantedThumbY(const FileListState& state) {
  if (state.total <= kFileListRows) return -1;
  // `first` runs from 0 to total - 11, which spreads it over the whole travel: with 21 entries,
  // first 5 gives 5 / 10, half the travel below the top. The check above also keeps the divisor
  // from being zero.
  return static_cast<int16_t>(state.first * kFileListThumbTravel / (state.total - kFileListRows) + kFileListThumbTop);
}

}  // namespace

void drawFileListPanel(const FileListState& state) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  graphics->qvgsFillRect(kScreenBackgroundPicture, uiColours().colourBlack.packed, state.x, state.y, kFileListWidth,
                         kFileListHeight, kBlendedFill);
  drawFrame(kScreenBackgroundPicture, state.x, state.y, kFileListWidth, kFileListHeight, kFrameLight, kFrameDark,
            false, 0);
}

void drawFileListRows(FileListState& state, bool clear) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics != nullptr) {
    const DisplayLock lock(graphics);
    // Without a clear the rows must hold the same entries as before, since their texts are painted
    // again over the old ones, just in other colours.
    if (clear) {
      graphics->qvgsFillRect(state.picture, uiColours().colourKey.packed, state.x, state.y, kFileListRowsWidth,
                             kFileListHeight, 0);
    }
    for (int32_t row = 0; row < kFileListRows; ++row) {
      const FileListEntry& entry = state.rows[static_cast<size_t>(row)];
      if (entry.shown == 0) continue;
      drawText(*graphics, state, std::string(fileListPrefix(entry.type)) + entry.name, state.x + kFileListTextX,
               state.y + kFileListFirstRowTextY + kFileListRowHeight * row, rowColour(state, row));
    }
    drawText(*graphics, state, state.title, state.x + kFileListTextX, state.y + kFileListTitleY,
             uiColours().colourGrey.packed);
    graphics->qvgsInvalidateRect(state.x, state.y, kFileListWidth, kFileListHeight);
  }
  // Called after the lock's block has ended, as the update takes a lock of its own.
  updateFileListThumb(state);
}

void updateFileListThumb(FileListState& state) {
  const int16_t wantedY = wantedThumbY(state);
  const int16_t wantedX = wantedY < 0 ? int16_t{-1} : kFileListThumbX;
  if (wantedX == state.thumbX && wantedY == state.thumbY) return;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics != nullptr && state.thumbPicture > 0) {
    const DisplayLock lock(graphics);
    const int32_t saveY = state.thumbSourceY + kFileListThumbSaveOffset;
    // Order matters: the covered pixels go back before the new place is saved. When the two places
    // overlap, saving first would store part of the old thumb as background.
    if (state.thumbX >= 0) {
      const int32_t oldX = state.x + state.thumbX;
      const int32_t oldY = state.y + state.thumbY;
      graphics->qvgsBlit(state.thumbPicture, state.thumbSourceX, saveY, kFileListThumbSize, kFileListThumbSize,
                         state.picture, oldX, oldY);
      graphics->qvgsInvalidateRect(oldX, oldY, kFileListThumbSize, kFileListThumbSize);
    }
    if (wantedX >= 0) {
      const int32_t newX = state.x + wantedX;
      const int32_t newY = state.y + wantedY;
      graphics->qvgsBlit(state.picture, newX, newY, kFileListThumbSize, kFileListThumbSize, state.thumbPicture,
                         state.thumbSourceX, saveY);
      // Drawn last, once the save area holds what lies beneath.
      graphics->qvgsTrans(state.thumbPicture, state.thumbSourceX, state.thumbSourceY, kFileListThumbSize,
                          kFileListThumbSize, state.picture, newX, newY);
      graphics->qvgsInvalidateRect(newX, newY, kFileListThumbSize, kFileListThumbSize);
    }
  }
  state.thumbX = wantedX;
  state.thumbY = wantedY;
}

}  // namespace vostrel
