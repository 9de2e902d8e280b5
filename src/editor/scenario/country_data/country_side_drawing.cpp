/*
 * Draws the page's captions, turn numbers and record list from the page state and the database.
 * The labels are drawn in two steps: the grid captions with the chosen view lit, then the turn
 * header under a display lock. The list drawing first settles which record stands at the top,
 * notes in the state which record each slot shows, and then asks countrySideListRow for the text
 * and colour of each row drawn. Names and sides come from the database, so edits still held in the
 * page's copies do not show in the list.
 */
#include "editor/scenario/country_data/country_side_drawing.h"

#include <array>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "editor/scenario/country_data/country_side_state.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/lit_grid_captions.h"
#include "editor/page_grid/record_list/record_list_drawing.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_pictures.h"

namespace vostrel {

namespace {

constexpr int16_t kCountrySideFirstGridId = 64;
constexpr std::array<const char*, kCommandGridButtons> kCountrySideCaptions = {
    "Country Data",    "Special Attack", "Entrenchment Rules",
    "Fill Row To End", "Weather Trial",  "Weather Reset",
    "Prev Turns",      "Trial w Option", "9",
    "Next Turns",      "Make Text File", "Go Back",
    "Previous Page",   "Editor",         "Next Page"};

constexpr int32_t kCountrySideHeaderX = 98;
constexpr int32_t kCountrySideHeaderY = 150;
constexpr int32_t kCountrySideHeaderWidth = 717;
constexpr int32_t kCountrySideHeaderHeight = 10;
constexpr int32_t kCountrySideHeaderPitch = 73;
constexpr int32_t kCountrySideHeaderCentre = 30;
constexpr int32_t kCountrySideHeaderFont = 1;

constexpr CountrySideRgb kCountrySideWeatherColour{0, 192, 0};
constexpr CountrySideRgb kCountrySideCurrentWeatherColour{0, 255, 0};
constexpr CountrySideRgb kCountrySideNoSideColour{128, 128, 128};
constexpr CountrySideRgb kCountrySideAxisColour{76, 176, 184};
constexpr CountrySideRgb kCountrySideCurrentAxisColour{0, 255, 255};
constexpr CountrySideRgb kCountrySideAlliedColour{204, 188, 100};
constexpr CountrySideRgb kCountrySideCurrentAlliedColour{255, 255, 0};

// Sides other than 1 and 2 share one grey whether current or not, so the colour does not pick out
// an unused country when it is selected.
CountrySideRgb countrySideSideColour(int side, bool current) {
  if (side == 1) return current ? kCountrySideCurrentAxisColour : kCountrySideAxisColour;
  if (side == 2) return current ? kCountrySideCurrentAlliedColour : kCountrySideAlliedColour;
  return kCountrySideNoSideColour;
}

// The packed value depends on the graphics system's pixel format, so colours are kept as red,
// green and blue and packed at drawing time.
uint16_t packCountrySideColour(GraphicsSystem& graphics, CountrySideRgb colour) {
  return packColour(graphics.qvgsIsRgb555(), colour.red, colour.green, colour.blue);
}

// The numbers of the shown turns; a turn past the scenario or the tables shows "-".
void drawCountrySideTurnHeader(GraphicsSystem& graphics) {
  const CountrySidePageState& state = countrySidePageState();
  clearScreenRect(kCountrySideHeaderX, kCountrySideHeaderY, kCountrySideHeaderWidth, kCountrySideHeaderHeight, true);
  // The strip has already been cleared, so a country shown in a view other than 0 is left without
  // turn numbers instead of with those of the last page.
  if (state.recordKind == kCountryRecordKind && state.countryView != 0) return;
  const bool rgb555 = graphics.qvgsIsRgb555();
  const uint16_t black = uiColours().colourBlack.packed;
  for (int column = 0; column < kTurnPageColumns; ++column) {
    const int turn = countrySideFirstShownTurn() + column;
    // Both limits count: the scenario's last turn is still shown, while the table's entry count is
    // itself out of range because entries are numbered from 0.
    const bool shown = turn <= countrySideScenarioTurns() && turn < kTurnTableEntries;
    const std::string text = shown ? std::to_string(turn) : "-";
    const uint16_t colour = shown ? packColour(rgb555, 0, 255, 255) : packColour(rgb555, 128, 128, 128);
    graphics.qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, text.c_str(),
                                kCountrySideHeaderX + kCountrySideHeaderPitch * column + kCountrySideHeaderCentre,
                                kCountrySideHeaderY, colour, black, kCountrySideHeaderFont, false, kBitmapAlignCentre,
                                kNoBackground);
  }
}

}  // namespace

CountrySideListRow countrySideListRow(int16_t record, bool current) {
  const SideRulesBlock& rules = gameDatabase().sideRules;
  if (record == kWeatherRecordIndex) {
    return {"Weather Data", current ? kCountrySideCurrentWeatherColour : kCountrySideWeatherColour};
  }
  if (record == kAxisRecordIndex) return {"AXIS [" + rules.axisName + "]", countrySideSideColour(1, current)};
  if (record == kAlliedRecordIndex) return {"ALLIED [" + rules.alliedName + "]", countrySideSideColour(2, current)};
  // What is left after the three fixed records is taken as a country without a range check, so the
  // caller must pass a record within the list.
  const auto country = static_cast<size_t>(record - kFirstCountryRecordIndex);
  const uint8_t side = gameDatabase().countries[country].side;
  // The side decides whether a country counts as used; with side 0 its name is ignored, even if it
  // has one.
  const std::string text = side != 0 ? rules.countryNames[country] + " Data" : "Not Used";
  return {text, countrySideSideColour(side, current)};
}

void drawCountrySideLabels(bool repaint) {
  const CountrySidePageState& state = countrySidePageState();
  std::vector<int16_t> lit;
  // View 1 lights button 64 and view 2 button 65; view 0 lights none.
  if (state.countryView != 0) lit.push_back(static_cast<int16_t>(kCountrySideFirstGridId + state.countryView - 1));
  drawLitCommandGridCaptions(kCountrySideFirstGridId, kCountrySideCaptions, lit);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  {
    // The lock covers the turn header only and is released at the end of this block, before the
    // screen is shown again.
    const DisplayLock lock(graphics);
    drawCountrySideTurnHeader(*graphics);
  }
  if (repaint) graphics->qvgsInvalidateScreen(0);
}

void drawCountrySideRecordList(int16_t first) {
  CountrySidePageState& state = countrySidePageState();
  // All ten records fit on the list's first page.
  if (state.currentRecord != -1) state.listFirst = 0;
  if (first != -1) state.listFirst = first;
  RecordListPage page;
  page.offset = state.listFirst;
  page.listedCount = kCountrySideRecordCount;
  // Slots that the loop does not reach keep -1, so no record from an earlier drawing stays
  // attached to them.
  state.listRecords.fill(-1);
  for (int16_t record = state.listFirst; record < kCountrySideRecordCount; ++record) {
    // Slots count from the first listed record: with listFirst 3, record 5 goes into slot 2.
    const auto slot = static_cast<size_t>(record - state.listFirst);
    if (slot >= state.listRecords.size()) break;
    state.listRecords[slot] = record;
    page.slotRecords[slot] = record;
  }
  state.listCount = kCountrySideRecordCount;
  drawRecordListColumn(page, state.currentRecord, [&state](GraphicsSystem& graphics, int16_t record) {
    const CountrySideListRow row = countrySideListRow(record, record == state.currentRecord);
    return RecordListRow{.text = row.text, .colour = packCountrySideColour(graphics, row.colour)};
  });
}

}  // namespace vostrel
