/*
 * Lays out one flag tab for each country that has formations, draws the tabs and finds the one
 * under a screen point. The layout is written to tabX and tabY in the screen state, and drawing
 * and hit testing both read it from there, so they agree on the places. It depends on the
 * hasFormations flags, while the listed and sideListed flags decide frame colours and the
 * hidden-side note; countUnitInfoNations must have filled them all.
 */
#include <cstddef>
#include <vector>

#include "data/game_database.h"
#include "game/counters/sheet_drawing.h"
#include "game/info/unit_info_screen_parts.h"
#include "game/markers/side_markers.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

// Columns start at x 684, 768, 852 and 936, so the last tab ends at 1004, within the 1024 width.
// The first two rows start at y 580 and 670.
constexpr int32_t kFirstTabX = 684;
constexpr int32_t kFirstRowY = 580;
constexpr int32_t kTabPitch = 84;
constexpr int32_t kRowPitch = 90;
constexpr size_t kTabsPerRow = 4;
constexpr int32_t kTabWidth = 68;
constexpr int32_t kTabHeight = 44;
// The part of a tab that answers the pointer.
constexpr int32_t kTabHitHeight = 34;
constexpr int32_t kFlagInset = 4;
constexpr int16_t kOtherFlagBlend = 10;

// Marks a country without a tab; real positions start at 684 and 580, so they cannot be mistaken
// for it.
constexpr int32_t kNoTab = -1;
constexpr const char* kMysteryText = "Mystery Variant in Effect";
constexpr int32_t kMysteryTextX = 684;
// Under the row of the side whose countries are hidden.
constexpr int32_t kAlliedMysteryY = 635;
// With a row per side the tabs end at y 624 and 714, which leaves 11 and 12 pixels above the two
// notes.
constexpr int32_t kAxisMysteryY = 726;

// Countries come out in ascending number, which fixes their order from left to right.
std::vector<int16_t> countriesWithFormationsOf(int side) {
  const UnitInfoScreenState& state = unitInfoScreenState();
  std::vector<int16_t> countries;
  for (int16_t country = 0; country < kCountryCount; ++country) {
    if (state.hasFormations[static_cast<size_t>(country)] != 0 && countrySide(country) == side) {
      countries.push_back(country);
    }
  }
  return countries;
}

// Each side has its own row while both fit in one; otherwise the tabs run on
// in one sequence, the Allied countries first, four to a row.
void placeTabs() {
  UnitInfoScreenState& state = unitInfoScreenState();
  state.tabX.fill(kNoTab);
  state.tabY.fill(kNoTab);
  const std::vector<int16_t> allied = countriesWithFormationsOf(kSideAllied);
  const std::vector<int16_t> axis = countriesWithFormationsOf(kSideAxis);
  const bool rowPerSide = allied.size() <= kTabsPerRow && axis.size() <= kTabsPerRow;
  size_t position = 0;
  for (const std::vector<int16_t>* side : {&allied, &axis}) {
    // Position 4 is column 0 of the second row, so the Axis starts there even after a short Allied
    // row. With five Allied and two Axis countries the count runs on instead: the fifth Allied tab
    // stands at (684, 670) and the Axis tabs at x 768 and 852 beside it.
    if (rowPerSide) position = side == &allied ? 0 : kTabsPerRow;
    for (const int16_t country : *side) {
      const auto index = static_cast<size_t>(country);
      state.tabX[index] = kFirstTabX + kTabPitch * static_cast<int32_t>(position % kTabsPerRow);
      state.tabY[index] = kFirstRowY + kRowPitch * static_cast<int32_t>(position / kTabsPerRow);
      ++position;
    }
  }
}

// A side whose countries have formations but none of them may be shown.
bool isSideHidden(int side) {
  const UnitInfoScreenState& state = unitInfoScreenState();
  // A side with no formations is not hidden, as it has nothing to conceal.
  return !countriesWithFormationsOf(side).empty() && state.sideListed[static_cast<size_t>(side)] == 0;
}

void drawTab(GraphicsSystem& graphics, int16_t country) {
  const UnitInfoScreenState& state = unitInfoScreenState();
  const auto index = static_cast<size_t>(country);
  const int32_t x = state.tabX[index] + state.offsetX;
  const int32_t y = state.tabY[index] + state.offsetY;
  const bool current = country == state.nation;
  // The flags are blended, so the tab starts from the key each time.
  clearWorkToColourKey(graphics, x, y, kTabWidth, kTabHeight);
  drawNationFlag(country, kScreenWorkPicture, x + kFlagInset, y + kFlagInset, true, current ? 0 : kOtherFlagBlend);
  // Being current takes precedence over being listed, so the chosen nation's frame is grey in
  // either case.
  const ColourTriple frame = current ? kInfoGrey : state.listed[index] != 0 ? kDarkGreen : kInfoRed;
  frameWorkArea(graphics, x, y, kTabWidth, kTabHeight, frame);
  // A second frame one pixel further in thickens the border.
  frameWorkArea(graphics, x + 1, y + 1, kTabWidth - 2, kTabHeight - 2, frame);
}

}  // namespace

void drawUnitInfoTabs() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  // Placing comes before the graphics check, so unitInfoTabAt has valid positions even if nothing
  // is drawn.
  placeTabs();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  const UnitInfoScreenState& state = unitInfoScreenState();
  for (int16_t country = 0; country < kCountryCount; ++country) {
    if (state.tabX[static_cast<size_t>(country)] != kNoTab) drawTab(*graphics, country);
  }
  const bool alliedHidden = isSideHidden(kSideAllied);
  // The note appears when exactly one side is hidden, since it has a single place under that
  // side's row.
  if (alliedHidden != isSideHidden(kSideAxis)) {
    const int32_t y = alliedHidden ? kAlliedMysteryY : kAxisMysteryY;
    writeWorkText(*graphics, kMysteryText, kMysteryTextX + state.offsetX, y + state.offsetY, 0, kInfoRed,
                  kBitmapAlignLeft);
  }
}

// Call this after drawUnitInfoTabs: until then the positions are zero, not kNoTab, and would match
// near the display origin. Tabs of unlisted countries answer too, so the caller has to check for
// them.
int16_t unitInfoTabAt(int32_t x, int32_t y) {
  const UnitInfoScreenState& state = unitInfoScreenState();
  for (int16_t country = 0; country < kCountryCount; ++country) {
    const auto index = static_cast<size_t>(country);
    if (state.tabX[index] == kNoTab) continue;
    const int32_t left = state.tabX[index] + state.offsetX;
    const int32_t top = state.tabY[index] + state.offsetY;
    // The left and top edges are excluded, the right and bottom ones included: a tab at (684, 580)
    // answers x 685 to 752 and y 581 to 614.
    if (x > left && x <= left + kTabWidth && y > top && y <= top + kTabHitHeight) return country;
  }
  return -1;
}

}  // namespace vostrel
