/*
 * Turns the records of the e-mail game list into text and draws the list into the work picture.
 * The panel is filled first, then come the frame if asked for, the headings, the visible rows and
 * the note. Each row takes its texts from one record, and each text is cut to the room before its
 * right neighbour. Positions are given for a 1024 by 768 screen and moved by the caller's offset.
 * Nothing is kept here between calls: the records, the first visible row and the selection come
 * from the screen's state.
 */
#include "screens/email_list/email_list_rows.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/pictures/frame_drawing.h"
#include "rules/victory/score.h"
#include "rules/victory/score_text.h"
#include "screens/email_list/email_list_screen.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/editor_pictures.h"

namespace vostrel {

namespace {

constexpr int16_t kEmailListCurrentScore = 0;
// The headings and rows take the smaller font, so that each fits its column:
// "Secure" stands only 60 pixels before "Side".
constexpr int32_t kEmailListFont = 1;

// The same rectangle is written out as the command area in the screen's control table, so the two
// have to change together.
constexpr int32_t kEmailListLeft = 35;
constexpr int32_t kEmailListTop = 45;
constexpr int32_t kEmailListWidth = 924;
constexpr int32_t kEmailListHeight = 592;
// The last pixel column inside the panel, 35 + 924 - 1 = 958; it bounds the score, which has no
// column after it.
constexpr int32_t kEmailListRight = kEmailListLeft + kEmailListWidth - 1;
constexpr int32_t kEmailListHeadingY = 20;
constexpr int32_t kEmailListTextDrop = 10;
// The space a cut text leaves before the next column.
constexpr int32_t kEmailListColumnGap = 8;

constexpr int32_t kEmailListSecureX = 40;
constexpr int32_t kEmailListSideX = 100;
constexpr int32_t kEmailListScenarioX = 180;
constexpr int32_t kEmailListOpponentX = 350;
constexpr int32_t kEmailListTurnX = 510;
constexpr int32_t kEmailListDateX = 610;
constexpr int32_t kEmailListScoreX = 710;

// The note stands between the selection buttons and "Go Back".
constexpr int32_t kEmailListNoteX = 270;
constexpr int32_t kEmailListNoteY = 690;
constexpr int32_t kEmailListNoteRight = 790;

// The secure mark's cells in the buttons picture.
constexpr int32_t kEmailListSecureCellX = 194;
// The cells are 26 pixels wide and start 27 apart, so one pixel column lies between them.
constexpr int32_t kEmailListOpenCellX = 221;
constexpr int32_t kEmailListMarkCellY = 1;
constexpr int32_t kEmailListMarkWidth = 26;
constexpr int32_t kEmailListMarkHeight = 28;

struct EmailListHeading {
  const char* text;
  int32_t x;
};

constexpr std::array<EmailListHeading, 7> kEmailListHeadings{{{"Secure", kEmailListSecureX},
                                                              {"Side", kEmailListSideX},
                                                              {"Scenario", kEmailListScenarioX},
                                                              {"Opponent", kEmailListOpponentX},
                                                              {"Turn", kEmailListTurnX},
                                                              {"Last played", kEmailListDateX},
                                                              {"Score", kEmailListScoreX}}};

// Packs blue highest and red lowest: red 1, green 2 and blue 3 give 0x030201. The frame takes its
// colours in this form, while fills and texts use the packed 16-bit value.
uint32_t emailListFrameBgr(const UiColour& colour) {
  return static_cast<uint32_t>(colour.blue) << 16 | static_cast<uint32_t>(colour.green) << 8 | colour.red;
}

// A text wider than `width` loses characters from its end until it fits, so
// that a long name stays in its column and the score in the list.
std::string fitEmailListText(GraphicsSystem& graphics, std::string text, int32_t width) {
  int16_t drawnWidth = 0;
  // A text that cannot be measured counts as too wide, so a failing measurement ends with an empty
  // text instead of one that overruns. The width itself is already too wide: with 72 pixels of
  // room a text may take 71 at most.
  while (!text.empty() && (!graphics.qvgsMeasureBitmapText(text.c_str(), kEmailListFont, &drawnWidth, nullptr) ||
                           drawnWidth >= width)) {
    text.pop_back();
  }
  return text;
}

void drawEmailListText(GraphicsSystem& graphics, const std::string& text, int32_t x, int32_t y, int32_t right,
                       uint16_t colour) {
  // For the side column this gives 180 - 8 - 100 = 72 pixels. `x` and `right` both carry the
  // screen's offset, so the room is the same wherever the list is centred.
  const std::string fitted = fitEmailListText(graphics, text, right - kEmailListColumnGap - x);
  // An empty text draws nothing, which is also how the note stays away while the list is not full.
  if (fitted.empty()) return;
  graphics.qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, fitted.c_str(), x, y, colour,
                                  uiColours().colourBlack.packed, kEmailListFont, false, kBitmapAlignLeft,
                                  kNoBackground);
}

void drawEmailListRow(GraphicsSystem& graphics, const EmailGameRecord& record, int index, int32_t y, bool selected,
                      int32_t dx) {
  const UiColourTable& colours = uiColours();
  const uint16_t colour = selected ? colours.colourWhite.packed : colours.colourYellow.packed;
  // The mark is copied at the row's top and the texts stand 10 pixels lower. At 28 pixels high it
  // leaves 2 free before the next row.
  graphics.qvgsBlit(kEditorButtonsPicture, record.secure != 0 ? kEmailListSecureCellX : kEmailListOpenCellX,
                    kEmailListMarkCellY, kEmailListMarkWidth, kEmailListMarkHeight, kScreenWorkPicture,
                    kEmailListSecureX + dx, y);
  const EmailListRowTexts texts = emailListRowTexts(record, index);
  const int32_t textY = y + kEmailListTextDrop;
  const int32_t right = kEmailListRight + dx;
  drawEmailListText(graphics, texts.side, kEmailListSideX + dx, textY, kEmailListScenarioX + dx, colour);
  drawEmailListText(graphics, record.scenarioName, kEmailListScenarioX + dx, textY, kEmailListOpponentX + dx, colour);
  drawEmailListText(graphics, record.opponentName, kEmailListOpponentX + dx, textY, kEmailListTurnX + dx, colour);
  drawEmailListText(graphics, texts.turn, kEmailListTurnX + dx, textY, kEmailListDateX + dx, colour);
  drawEmailListText(graphics, record.lastPlayed, kEmailListDateX + dx, textY, kEmailListScoreX + dx, colour);
  drawEmailListText(graphics, texts.score, kEmailListScoreX + dx, textY, right, colour);
}

}  // namespace

// The margin is Allied less Axis points, so 30 against 45 gives -15. It is held within the score
// cap before it is narrowed to 32 bits. The row number is one more than the index: index 3 with
// the Allies to move reads "4: Allies".
EmailListRowTexts emailListRowTexts(const EmailGameRecord& record, int index) {
  EmailListRowTexts texts;
  // One buffer serves both lines, as each is copied into its string before the next is written.
  // Two full 32-bit numbers with the words around them still fit in 64 characters.
  std::array<char, 64> line{};
  std::snprintf(line.data(), line.size(), "%d: %s", index + 1, record.alliedToMove != 0 ? "Allies" : "Axis");
  texts.side = line.data();
  std::snprintf(line.data(), line.size(), "Turn %d of %d", static_cast<int>(record.turn),
                static_cast<int>(record.lastTurn));
  texts.turn = line.data();
  // Widened first: two hostile point counts must not overflow their difference.
  const int64_t margin = static_cast<int64_t>(record.alliedPoints) - record.axisPoints;
  // Each game's sentence stands on its own turn, not on the turn of the game
  // loaded in the program.
  texts.score = formatScoreTextOnTurn(
      static_cast<int32_t>(std::clamp<int64_t>(margin, -kScoreMarginCap, kScoreMarginCap)), kEmailListCurrentScore,
      record.turn);
  return texts;
}

std::string emailListNote(size_t games) {
  if (games < kEmailDetailsMostRecords) return {};
  return "The list is full: a new game takes the place of the oldest finished one";
}

void drawEmailListPanel(const EmailListState& state, bool withFrame, int32_t dx, int32_t dy) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const UiColourTable& colours = uiColours();
  // The fill stays one pixel inside the panel's edge, so a redraw without the frame leaves the
  // frame drawn earlier in place.
  graphics->qvgsFillRect(kScreenWorkPicture, colours.colourDarkGrey.packed, kEmailListLeft + 1 + dx,
                         kEmailListTop + 1 + dy, kEmailListWidth - 2, kEmailListHeight - 2, 0);
  if (withFrame) {
    drawFrame(kScreenWorkPicture, kEmailListLeft + dx, kEmailListTop + dy, kEmailListWidth, kEmailListHeight,
              emailListFrameBgr(colours.colourLightGrey), emailListFrameBgr(colours.colourBlack), false, 0);
  }
  for (const EmailListHeading& heading : kEmailListHeadings) {
    graphics->qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, heading.text, heading.x + dx,
                                 kEmailListHeadingY + dy, colours.colourWhite.packed, colours.colourBlack.packed,
                                 kEmailListFont, false, kBitmapAlignLeft, kNoBackground);
  }
  for (int row = 0; row < kEmailListVisibleRows; ++row) {
    const int index = state.firstVisible + row;
    // The first index past the records ends the rows; a short or empty list shows the bare fill
    // below them.
    if (index < 0 || static_cast<size_t>(index) >= state.records.size()) break;
    drawEmailListRow(*graphics, state.records[static_cast<size_t>(index)], index,
                     kEmailListRowsTop + kEmailListRowPitch * row + dy, index == state.selected, dx);
  }
  drawEmailListText(*graphics, emailListNote(state.records.size()), kEmailListNoteX + dx, kEmailListNoteY + dy,
                    kEmailListNoteRight + dx, colours.colourWhite.packed);
}

}  // namespace vostrel
