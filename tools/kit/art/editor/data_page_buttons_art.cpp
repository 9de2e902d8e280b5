/*
 * Builds the button pictures of the editor's data pages in layers: the faces common to the editor
 * pages, the wells of the record list, then the buttons a page needs. The units and reinforcement
 * pictures start from the finished strong picture and add to it, so a change there reaches both.
 * The country picture starts from a blank one instead and places its faces itself. The height is
 * fixed when a picture is made, before its buttons are drawn, so a lower row of buttons also needs
 * a larger bottom.
 */
#include "kit/art/editor/data_page_buttons_art.h"

#include <algorithm>
#include <array>
#include <span>

#include "kit/art/buttons/button_face_art.h"
#include "kit/art/editor/editor_page_layout_art.h"
#include "kit/art/editor/editor_title_bar_faces.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

// Room for the clean copy of "Next Country" at (956, 1).
constexpr int kDataPageWidth = 1003;
constexpr int kDataPageBand = 601;
// The last row of the 28-pixel buttons' looks: each look takes 29 rows with its gap, and the gap
// after the last is left off.
constexpr int kSmallLooksBottom = kDataPageBand + kButtonLooks * 29 - 1;

// The buttons stand 48 apart, 47 wide and a gap of one. They have names of their own because the
// terrain and CRT pictures pick from them singly.
constexpr ButtonFace kRecordNext{20, kDataPageBand, 47, 28, ">"};
constexpr ButtonFace kRecordPrevious{68, kDataPageBand, 47, 28, "<"};
constexpr ButtonFace kRecordNew{116, kDataPageBand, 47, 28, "NEW"};
constexpr ButtonFace kRecordCopy{164, kDataPageBand, 47, 28, "COPY"};
constexpr ButtonFace kRecordPaste{212, kDataPageBand, 47, 28, "PASTE"};
constexpr ButtonFace kRecordDelete{260, kDataPageBand, 47, 28, "DEL"};
constexpr std::array<ButtonFace, 6> kRecordButtons = {kRecordNext, kRecordPrevious, kRecordNew,
                                                      kRecordCopy, kRecordPaste,    kRecordDelete};

constexpr ButtonFace kNextCountry{620, kDataPageBand, 47, 45, ""};
// Worked out as kSmallLooksBottom is, with 46 rows to a look of this taller button.
constexpr int kNextCountryBottom = kDataPageBand + kButtonLooks * 46 - 1;
constexpr int kCleanCopyX = 956;
constexpr int kCleanCopyY = 1;

void drawRecordButtons(BmpImage& picture) { drawFaces(picture, kRecordButtons); }

// The plain looks of "Next Country", and beside them the copy the pages
// restore them from before they paint a country's flag in.
void drawNextCountry(BmpImage& picture) {
  // The face must be drawn before the loop below, which copies finished pixels.
  drawButtonFace(picture, kNextCountry);
  // Covers all looks and the gaps between them, so the copy has the same spacing as the original.
  const int height = kButtonLooks * (kNextCountry.height + 1) - 1;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < kNextCountry.width; ++column) {
      // The indices are not checked against the picture's size. The picture must be at least 956 +
      // 47 = 1003 wide, or the copy's right-hand columns would run on into the next row.
      const size_t from = static_cast<size_t>(kNextCountry.y + row) * static_cast<size_t>(picture.width) +
                          static_cast<size_t>(kNextCountry.x + column);
      const size_t to = static_cast<size_t>(kCleanCopyY + row) * static_cast<size_t>(picture.width) +
                        static_cast<size_t>(kCleanCopyX + column);
      // Source columns 620 to 666 and target columns 956 to 1002 never meet, so the order of
      // copying does not matter.
      picture.pixels[to] = picture.pixels[from];
    }
  }
}

// `bottom` is the height the page's own buttons need; the picture grows beyond it when the record
// list's wells reach lower.
BmpImage dataPagePicture(int width, int bottom, int listEntries) {
  BmpImage picture = editorPagePicture(width, std::max(bottom, recordListWellsBottom()));
  drawRecordListWells(picture, listEntries);
  return picture;
}

constexpr int kListEntries = 16;

BmpImage recordPagePicture() {
  BmpImage picture = dataPagePicture(kEditorPageWidth, kSmallLooksBottom + 1, kListEntries);
  drawRecordButtons(picture);
  return picture;
}

}  // namespace

BmpImage drawButtonsEdObjectivePicture() { return recordPagePicture(); }

BmpImage drawButtonsEdSupplyPicture() { return recordPagePicture(); }

BmpImage drawButtonsEdStrongPicture() {
  // The wider picture makes room for the clean copy, and the + 1 turns the last row's number into
  // a height.
  BmpImage picture = dataPagePicture(kDataPageWidth, kNextCountryBottom + 1, kListEntries);
  drawRecordButtons(picture);
  drawNextCountry(picture);
  return picture;
}

BmpImage drawButtonsEdUnitsPicture() {
  BmpImage picture = drawButtonsEdStrongPicture();
  // 308 is the next free place in the record row, 48 right of the delete button at 260.
  drawButtonFace(picture, {308, kDataPageBand, 47, 28, "TMPL"});
  return picture;
}

BmpImage drawButtonsEdReinforcePicture() {
  // The arrows are 27 wide and stand 28 apart: 404, 432, 460. The row ends at 486, well short of
  // "Next Country" at 620.
  static constexpr std::array<ButtonFace, 5> kFormationButtons = {{
      {308, kDataPageBand, 47, 28, "PASTE1"},
      {356, kDataPageBand, 47, 28, ""},
      {404, kDataPageBand, 27, 27, "<"},
      {432, kDataPageBand, 27, 27, "#"},
      {460, kDataPageBand, 27, 27, ">"},
  }};
  BmpImage picture = drawButtonsEdStrongPicture();
  drawFaces(picture, kFormationButtons);
  return picture;
}

BmpImage drawButtonsEdTerrainPicture() {
  BmpImage picture = dataPagePicture(kEditorPageWidth, kSmallLooksBottom + 1, kListEntries);
  // Without new and delete the other four keep their usual places, so there are gaps at x = 116
  // and x = 260.
  drawFaces(picture, std::array<ButtonFace, 4>{kRecordNext, kRecordPrevious, kRecordCopy, kRecordPaste});
  return picture;
}

BmpImage drawButtonsEdOmasPicture() {
  static constexpr int kSlotButtons = 12;
  static constexpr int kBoxX = 239;
  static constexpr int kBoxSize = 36;
  // Plain, current, flagged: the page copies the box of each slot by its
  // state and writes the slot's clock number over it.
  static constexpr std::array<uint32_t, 3> kBoxRims = {0x8A8A86, 0xE8D890, 0xC03028};
  // Dark enough that the page's grey and red numbers stand out from it.
  static constexpr uint32_t kBoxFace = 0x2A2E20;
  // Three boxes of 36 rows, each with a gap row, end the picture at 601 + 3 * 37 = 712. The list
  // gets twelve wells here, one for each slot button.
  BmpImage picture = dataPagePicture(kEditorPageWidth, kDataPageBand + 3 * (kBoxSize + 1), kSlotButtons);
  for (size_t box = 0; box < kBoxRims.size(); ++box) {
    // The boxes start at rows 601, 638 and 675, in the order of kBoxRims.
    const int y = kDataPageBand + static_cast<int>(box) * (kBoxSize + 1);
    demo::fillRect(picture, kBoxX, y, kBoxSize, kBoxSize, kBoxFace);
    // The rim goes on after the fill, which covers the same square and would hide it.
    demo::frameRect(picture, kBoxX, y, kBoxSize, kBoxSize, 2, kBoxRims[box]);
  }
  return picture;
}

BmpImage drawButtonsEdCrtPicture() {
  static constexpr int kColumnButtons = 13;
  // The column buttons share their x range with the record buttons, so this row must stay below
  // the last look of those.
  static constexpr int kColumnTop = 720;
  BmpImage picture = dataPagePicture(kEditorPageWidth, kColumnTop + kButtonLooks * 21, kListEntries);
  drawFaces(picture, std::array<ButtonFace, 7>{kRecordNext, kRecordPrevious, kRecordNew, kRecordCopy, kRecordPaste,
                                               kRecordDelete, ButtonFace{356, kDataPageBand, 47, 28, ""}});
  for (int column = 0; column < kColumnButtons; ++column) {
    // Column 12, the last, starts at 20 + 61 * 12 = 752.
    drawButtonFace(picture, {20 + 61 * column, kColumnTop, 60, 20, ""});
  }
  return picture;
}

BmpImage drawButtonsEdRegionsPicture() {
  BmpImage picture = recordPagePicture();
  drawButtonFace(picture, {404, kDataPageBand, 47, 28, ""});
  return picture;
}

// The battle and country pages lay their picture out in their own way: the
// record buttons along the top, their command faces in two rows right of
// them and one more with save and abandon below the record list.
BmpImage drawButtonsEdCountryPicture() {
  static constexpr int kLowerRowY = 416;
  // The record buttons keep the x places they have in the other pictures but lie 600 rows higher,
  // at y = 1 instead of 601.
  static constexpr std::array<ButtonFace, 8> kOwnButtons = {{
      {20, 1, 47, 28, ">"},
      {68, 1, 47, 28, "<"},
      {164, 1, 47, 28, "COPY"},
      {212, 1, 47, 28, "PASTE"},
      {452, 1, 47, 28, "LOCK"},
      {87, 132, 47, 28, "CREATE"},
      {1, kLowerRowY, 47, 45, "SAVE"},
      {145, kLowerRowY, 47, 45, "QUIT"},
  }};
  // Made blank because editorPagePicture would put the command grid along the top, where this page
  // has its own buttons. The height takes in the looks of the lower row or the wells, whichever
  // end further down.
  BmpImage picture = demo::blankPicture(
      kEditorPageWidth, std::max(kLowerRowY + kButtonLooks * 46, recordListWellsBottom()), demo::kColourKey);
  drawFaces(picture, kEditorTitleBarFaces);
  drawFaces(picture, kOwnButtons);
  drawRecordListWells(picture, kListEntries);
  // Two rows of seven faces, from x = 620 to 620 + 48 * 6 = 908; the second row has to start below
  // the first one's last look.
  for (int column = 0; column < 7; ++column) {
    drawButtonFace(picture, {620 + 48 * column, 1, 47, 45, ""});
    drawButtonFace(picture, {620 + 48 * column, 185, 47, 45, ""});
  }
  drawButtonFace(picture, {529, kLowerRowY, 47, 45, ""});
  return picture;
}

}  // namespace vostrel::kit::art
