/*
 * Draws one country's rules under a row of flag tabs, with the paradrop section below, and
 * switches country as the pointer moves over the tabs. Each draw rebuilds the tab list and the
 * drop list in the shared page state, and the hit test then reads that same tab list. A hover that
 * finds a new country stores it, clears the page and runs the full draw again. Positions are those
 * of the layout and are moved to the screen as they are drawn.
 */
#include "screens/data_pages/country_data_page.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "data/game_database.h"
#include "game/markers/side_markers.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/pictures/frame_drawing.h"
#include "rules/screen_services.h"
#include "screens/data_pages/data_page_cells.h"
#include "screens/data_pages/data_page_drawing.h"
#include "screens/data_pages/data_texts.h"
#include "screens/data_pages/paradrop_list.h"
#include "screens/data_pages/paradrop_section.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

// Tab number index starts at 53 + 106 * index, so a seventh tab covers 689 to 748. The drawing and
// the hit test share these values; the screen's command area for the tabs repeats the origin and
// height as plain numbers and has to change with them.
constexpr int32_t kCountryTabX = 53;
constexpr int32_t kCountryTabY = 50;
constexpr int32_t kCountryTabStep = 106;
constexpr int32_t kCountryTabWidth = 60;
constexpr int32_t kCountryTabHeight = 36;
constexpr int32_t kCountryTabFadeLevel = 8;
constexpr int32_t kCountryFrameWidth = 762;
constexpr int32_t kCountryFrameHeight = 342;
constexpr int32_t kCountryLabelX = 290;
constexpr int32_t kCountryValueX = 350;
constexpr int32_t kCountryIsolatedX = 550;
constexpr int32_t kCountryTextGap = 10;
constexpr int32_t kCountryEntrenchedX = 400;
constexpr int32_t kCountryHedgehogX = 610;
constexpr int32_t kCountryPageWidth = 785;
constexpr int32_t kCountryPageHeight = 670;
// The turn table's last column: artillery strikes allowed per hex.
constexpr size_t kCountryArtilleryMaxEntry = 12;

uint32_t dataFrameBgr(const UiColour& colour) {
  // Red goes into the lowest byte: red 1, green 2 and blue 3 give 0x030201.
  return static_cast<uint32_t>(colour.red) | (static_cast<uint32_t>(colour.green) << 8) |
         (static_cast<uint32_t>(colour.blue) << 16);
}

DataTextStyle countryRuleStyle(int32_t alignment) {
  return {.font = 1, .colour = uiColours().colourWhite.packed, .shadow = true, .alignment = alignment};
}

void drawCountryDataTab(GraphicsSystem& graphics, int16_t country, int index, bool selected) {
  const int32_t x = kCountryTabX + kCountryTabStep * index;
  const int32_t boxX = dataScreenX(x - 2);
  const int32_t boxY = dataScreenY(kCountryTabY - 2);
  // The box reaches two pixels past the flag on each side, 64 by 40 in all. That is also the
  // outline of the selection frame, so the background is put back wherever a frame can stand
  // before the flag goes on top.
  graphics.qvgsBlit(kScreenBackgroundPicture, boxX, boxY, kCountryTabWidth + 4, kCountryTabHeight + 4,
                    kScreenWorkPicture, boxX, boxY);
  drawNationFlag(country, kScreenWorkPicture, dataScreenX(x), dataScreenY(kCountryTabY), true,
                 selected ? 0 : kCountryTabFadeLevel);
  if (!selected) return;
  // The black outline lies one pixel inside the green one, both within the margin around the flag.
  graphics.qvgsFrameRectColor(kScreenWorkPicture, boxX + 1, boxY + 1, kCountryTabWidth + 2, kCountryTabHeight + 2,
                              dataFrameBgr(uiColours().colourBlack));
  graphics.qvgsFrameRectColor(kScreenWorkPicture, boxX, boxY, kCountryTabWidth + 4, kCountryTabHeight + 4,
                              dataFrameBgr(uiColours().colourGreen));
}

// The isolated stacks' chance stands in its own column, or a gap after the
// adjacent one's when a long text would reach into that column.
int32_t isolatedSurrenderX(const GraphicsSystem& graphics, const std::string& adjacent) {
  int16_t width = 0;
  int16_t height = 0;
  // Without a measured width the text falls back to its fixed column.
  if (!graphics.qvgsMeasureBitmapText(adjacent.c_str(), countryRuleStyle(kBitmapAlignLeft).font, &width, &height)) {
    return kCountryIsolatedX;
  }
  // An adjacent text 150 wide ends at 350 + 150 + 10 = 510, so the column at 550 holds; one 220
  // wide pushes the isolated text to 580.
  return std::max(kCountryIsolatedX, kCountryValueX + width + kCountryTextGap);
}

void drawCountryRuleLine(GraphicsSystem& graphics, const std::string& label, const std::string& value, int32_t y) {
  drawDataText(graphics, label, kCountryLabelX, y, countryRuleStyle(kBitmapAlignRightEdge));
  drawDataText(graphics, value, kCountryValueX, y, countryRuleStyle(kBitmapAlignLeft));
}

// A value of the entrenched column and, when shown, of the hedgehog one.
void drawCountryEntrenchmentLine(GraphicsSystem& graphics, const std::string& label, const std::string& entrenched,
                          const std::string& hedgehog, bool hedgehogShown, int32_t y) {
  drawDataText(graphics, label, kCountryLabelX, y, countryRuleStyle(kBitmapAlignRightEdge));
  drawDataText(graphics, entrenched, kCountryEntrenchedX, y, countryRuleStyle(kBitmapAlignCentre));
  if (hedgehogShown) drawDataText(graphics, hedgehog, kCountryHedgehogX, y, countryRuleStyle(kBitmapAlignCentre));
}

void drawCountryTacticalShifts(GraphicsSystem& graphics, const CountryRecord& country) {
  drawDataText(graphics, "Tactical Shift Bonuses", kCountryLabelX, 280, countryRuleStyle(kBitmapAlignRightEdge));
  for (int hexsides = 0; hexsides < kTacticalShiftCount; ++hexsides) {
    const int32_t centre = 329 + 50 * hexsides;
    drawDataText(graphics, tacticalShiftText(country, hexsides), centre, 280, countryRuleStyle(kBitmapAlignCentre));
    for (int side = 0; side < kAttackHexsideCells; ++side) {
      // The number of marked sides equals the shift's index, counted clockwise from the top. For
      // hexsides 2 the centre is 329 + 100 = 429 and sides 0 and 1 are marked, side 0 being copied
      // to 425, 300.
      const DataCell cell = attackHexsideCell(side, side < hexsides);
      copyDataCell(graphics, kDataBattlePartsPicture, cell.x, cell.y, cell.width, cell.height,
                   centre + attackHexsideOffsetX(side), 300 + attackHexsideOffsetY(side));
    }
  }
}

void drawCountryRuleLines(GraphicsSystem& graphics, int16_t index) {
  // The index is used unchecked here; drawCountryDataPage tests its range before the call.
  const CountryRecord& country = gameDatabase().countries[static_cast<size_t>(index)];
  const std::string& name = gameDatabase().sideRules.countryNames[static_cast<size_t>(index)];
  drawDataText(graphics, "[ " + name + " ]", 51, 20, {.font = 0, .colour = uiColours().colourWhite.packed});
  drawDataText(graphics, countryHeadingText(country), 750, 20,
               {.font = 0, .colour = uiColours().colourWhite.packed, .alignment = kBitmapAlignRightEdge});
  drawCountryRuleLine(graphics, "Surrender Chance", "Only Substandard, Non Combat or Isolated stacks can Surrender",
                      110);
  const std::string adjacent = adjacentSurrenderText(country.surrenderChance);
  drawCountryRuleLine(graphics, "Surrendering Units", adjacent, 130);
  drawDataText(graphics, isolatedSurrenderText(country.surrenderIsolatedChance),
               isolatedSurrenderX(graphics, adjacent), 130, countryRuleStyle(kBitmapAlignLeft));
  // One test decides the hedgehog column for the heading and all four value lines, so the column
  // appears or stays away as a whole.
  const bool hedgehog = hasHedgehogValues(country);
  drawCountryEntrenchmentLine(graphics, "Entrenchment Rules", "[ Entrenched ]", "[ Hedgehog ]", hedgehog, 150);
  drawCountryEntrenchmentLine(graphics, "Combat Shift Bonus", signedBonusText(country.dugInCombatShift),
                       signedBonusText(country.fortCombatShift), hedgehog, 170);
  drawCountryEntrenchmentLine(graphics, "Defense Strength Bonus", defenceBonusText(country.dugInStrengthBonus),
                       defenceBonusText(country.fortStrengthBonus), hedgehog, 190);
  drawCountryEntrenchmentLine(graphics, "Visibility Modifier", visibilityText(country.dugInHiddenBonus),
                       visibilityText(country.fortHiddenBonus), hedgehog, 210);
  drawCountryEntrenchmentLine(graphics, "Die Roll Bonuses",
                       dieRollBonusText(country.dugInIndirectFireBonus, country.dugInRetreatBonus),
                       dieRollBonusText(country.fortIndirectFireBonus, country.fortRetreatBonus), hedgehog, 230);
  const int16_t turn = gameState().turn;
  // A turn outside the table counts as 0 strikes per hex instead of reading past the array.
  const bool turnInTable = turn >= 0 && turn < kTurnTableEntries;
  const int perHex = turnInTable ? country.turnTable[static_cast<size_t>(turn)][kCountryArtilleryMaxEntry] : 0;
  drawCountryRuleLine(graphics, "Artillery strikes allowed", artilleryStrikesText(perHex), 250);
  drawCountryTacticalShifts(graphics, country);
}

}  // namespace

void listCountryTabs(DataPagesState& state) {
  state.countryTabCount = 0;
  const std::array<CountryRecord, kCountryCount>& countries = gameDatabase().countries;
  for (size_t index = 0; index < countries.size() && state.countryTabCount < kCountryTabLimit; ++index) {
    // Side 0 marks a country that belongs to neither side. Skipping it leaves no gap, because the
    // tab number advances only for listed countries; a tab's position is therefore not its country
    // index.
    if (countries[index].side == 0) continue;
    state.countryTabs[static_cast<size_t>(state.countryTabCount++)] = static_cast<int16_t>(index);
  }
}

int16_t countryTabAt(const DataPagesState& state, int32_t x, int32_t y) {
  // Both ranges leave out their far edge: rows 50 to 85 count, row 86 does not.
  if (y < kCountryTabY || y >= kCountryTabY + kCountryTabHeight) return -1;
  for (int index = 0; index < state.countryTabCount; ++index) {
    const int32_t left = kCountryTabX + kCountryTabStep * index;
    // The first tab holds x 53 to 112 and the second starts at 159; a point in the gap between
    // them matches no tab.
    if (x >= left && x < left + kCountryTabWidth) return state.countryTabs[static_cast<size_t>(index)];
  }
  return -1;
}

void drawCountryPageFrame(int32_t x, int32_t y) {
  drawFrame(kScreenWorkPicture, dataScreenX(x), dataScreenY(y), kCountryFrameWidth, kCountryFrameHeight,
            dataFrameBgr(uiColours().colourLightGrey), dataFrameBgr(uiColours().colourDarkGrey), false, 0);
}

void drawCountryDataPage() {
  DataPagesState& state = dataPagesState();
  listCountryTabs(state);
  // With -1 nothing has been chosen yet and the page starts at the country whose turn it is; a
  // later choice survives redraws.
  if (state.selectedCountry == -1) state.selectedCountry = gameState().currentCountry;
  // The navigation goes back to its initial values before the list is filled, so nothing of an
  // earlier list remains. This happens before the graphics check, which keeps the state current
  // even when nothing can be drawn.
  state.drops = DropNavigation{};
  listParadrops(state.drops);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  drawCountryPageFrame(18, 8);
  for (int index = 0; index < state.countryTabCount; ++index) {
    const int16_t country = state.countryTabs[static_cast<size_t>(index)];
    drawCountryDataTab(*graphics, country, index, country == state.selectedCountry);
  }
  graphics->qvgsFillRectRgb(kScreenWorkPicture, dataScreenX(52), dataScreenY(155), 34, 34, 255, 255, 0);
  // A selection outside the country table skips the rule lines; the tabs and the paradrop section
  // are still drawn.
  if (state.selectedCountry >= 0 && state.selectedCountry < kCountryCount) {
    drawCountryRuleLines(*graphics, state.selectedCountry);
  }
  drawParadropSection();
}

void hoverCountryDataTab(int32_t x, int32_t y) {
  DataPagesState& state = dataPagesState();
  const int16_t country = countryTabAt(state, x, y);
  // Pointer moves within the shown country's tab end here, which spares a full redraw for each of
  // them.
  if (country == -1 || country == state.selectedCountry) return;
  state.selectedCountry = country;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics != nullptr) {
    // The lock ends with this block, because drawCountryDataPage takes its own. The whole page is
    // cleared, since the new country's texts may be shorter than the old ones.
    const DisplayLock lock(graphics);
    clearDataArea(*graphics, 0, 0, kCountryPageWidth, kCountryPageHeight);
  }
  drawCountryDataPage();
  screenServices().invalidateScreen();
}

}  // namespace vostrel
