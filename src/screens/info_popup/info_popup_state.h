#pragma once

#include <array>
#include <cstdint>

namespace vostrel {

// The information pop-up: a 619 x 298 window over the main screen that
// explains a hex, a picture button, a turn or the battle being set up. Its
// content is drawn into work picture 22 and shown by panel 1.
inline constexpr int32_t kInfoPopupPicture = 22;
inline constexpr int32_t kInfoPopupWidth = 619;
inline constexpr int32_t kInfoPopupHeight = 298;
inline constexpr int32_t kInfoPopupPanel = 1;
// The pages' own backdrop (also the unit report's): a dark ground of its own,
// on which the pages' yellow, white, grey and green texts read. The prompt's
// picture (21) cannot serve: its field is light for the prompt's black lines.
inline constexpr int32_t kInfoPopupBackdropPicture = 33;

// What the pop-up explains.
inline constexpr int16_t kInfoPopupHex = 1;
inline constexpr int16_t kInfoPopupControlHelp = 2;
inline constexpr int16_t kInfoPopupTurn = 3;
inline constexpr int16_t kInfoPopupCombatOdds = 4;

// The main screen's information areas that open turn pages.
inline constexpr int16_t kInterdictionArea = 265;
inline constexpr int16_t kAirStrikeArea = 267;
inline constexpr int16_t kTransportArea = 268;
inline constexpr int16_t kReplacementsArea = 269;
inline constexpr int16_t kTurnSummaryArea = 270;
inline constexpr int16_t kCombatTableArea = 279;
inline constexpr int16_t kCombatOddsArea = 286;

// What a tab's page shows; kNoTab is an inactive tab that ignores the pointer.
enum InfoTabKind : int16_t {
  kNoTab = 0,
  kTerrainTab = 1,
  kSupplySourceTab = 2,     // value: supply source index
  kAxisObjectiveTab = 3,    // value: objective index
  kAlliedObjectiveTab = 4,  // value: objective index
  kReinforcementTab = 5,    // value: the hex's reinforcement marker number
  kUnitTab = 6,             // value: unit index
  kStrongPointTab = 7,      // value: strong point index
  kTurnTab = 8,             // value: 1..8, the tab number - 4
  kParadropTab = 9,         // value: the drop zone's supply source index
  kAxisSurpriseTab = 10,    // value: surprise distance in hexes
  kAlliedSurpriseTab = 11,  // value: surprise distance in hexes
  kCountryReleaseTab = 12,  // value: country index
  kCombatOddsTab = 13,
  kSpecialAttackTab = 14,
};

inline constexpr int kInfoPopupTabs = 13;
// Tabs 0-4 stand down the left edge, 5-12 along the bottom; tab 5 is the
// first page of a hex and the current turn of the turn pages.
inline constexpr int16_t kFirstLeftTab = 0;
inline constexpr int16_t kFirstBottomTab = 5;
inline constexpr int32_t kInfoTabWidth = 44;
inline constexpr int32_t kInfoTabHeight = 38;
int32_t infoTabX(int tab);
int32_t infoTabY(int tab);

struct InfoPopupTab {
  int16_t kind = kNoTab;
  int16_t value = 0;
};

// A counter of the reinforcement entry page, where the pointer finds it.
struct InfoGridEntry {
  int16_t unit = -1;
  int16_t x = 0;
  int16_t y = 0;
};
inline constexpr int kInfoGridEntries = 16;

struct InfoPopupState {
  int16_t open = 0;
  int16_t kind = 0;
  int16_t subject = 0;       // the control's id (kinds 2 and 3); 0 for a hex
  int16_t anchorColumn = 0;  // kind 1 the hex; kinds 2 and 3 the control's top left
  int16_t anchorRow = 0;
  int16_t x = 0;  // the pop-up's top left on the screen
  int16_t y = 0;
  int16_t halfWidth = 0;  // kinds 2 and 3: the control's size, at most 299 x 139
  int16_t halfHeight = 0;
  int16_t currentTab = 0;
  int16_t pageTab = 0;  // -1 right after opening, so the first page is drawn
  int16_t shownTurn = 0;
  int16_t nextBottomTab = 0;
  int16_t nextLeftTab = 0;
  int16_t supplySource = -1;
  int32_t savedPointer = 0;
  std::array<InfoPopupTab, kInfoPopupTabs> tabs{};
  std::array<InfoGridEntry, kInfoGridEntries> grid{};
  int16_t gridActive = 0;
  int16_t hoveredUnit = -1;
};

InfoPopupState& infoPopupState();
void resetInfoPopupState();

}  // namespace vostrel
