#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/records/forces/reinforcement_record.h"
#include "editor/page_grid/record_list/record_list_paging.h"
#include "editor/places/reinforcements/reinforcement_points_page.h"
#include "ui/control_table/control_record.h"

namespace vostrel {

// The reinforcement cards page exists twice (see reinforcement_points_page.h):
// both edit the one card list, each with a state of its own.

enum class CardFilter : uint8_t { kAll, kAxisOnly, kAlliedOnly };

inline constexpr size_t kCardStatusLength = 96;
using CardStatusLine = std::array<char, kCardStatusLength>;

struct ReinforcementPageState {
  int16_t current = -1;      // the current card, -1 none
  ReinforcementRecord edit;  // the copy the fields edit, stored by the next command
  ReinforcementRecord clipboard;
  bool clipboardFilled = false;
  int16_t dialogShown = 0;
  CardFilter filter = CardFilter::kAll;
  RecordListPage list;
  ListedNeighbours neighbours;
  // What the chain panel and the alternate's line last showed, so that they
  // are rebuilt only when the edited hexes change; -1 none.
  int16_t chainColumn = -1;
  int16_t chainRow = -1;
  int16_t alternateColumn = -1;
  int16_t alternateRow = -1;
  int16_t drawn = 0;
  int16_t pickerReturn = 0;  // set while the location picker answers the page
  // The dialog's status lines: two cards on one hex, the location's place,
  // the objective hex's town and the alternate card.
  CardStatusLine errorLine{};
  CardStatusLine locationLine{};
  CardStatusLine objectiveLine{};
  CardStatusLine alternateLine{};
};

// One of the two pages: its screen, its title, its state and the control
// table bound to that state's edit copy and status lines.
struct ReinforcementPage {
  int16_t screen = kReinforcementPointsScreen;
  const char* title = "";
  ReinforcementPageState state{};
  std::vector<ControlRecord> controls{};
};

ReinforcementPage& reinforcementPointsPage();
ReinforcementPage& randomMapDataPage();
// Both pages as at start (tests).
void resetReinforcementPages();

// The country names the "Country" list shows, copied from the country
// records, and the list's items.
void copyCardCountryNames();
PopupMenuItem* cardCountryItems();

bool cardHasMapPlace(const ReinforcementRecord& card);
// The side of the card's country; 0 for a card without a country.
uint8_t cardSide(const ReinforcementRecord& card);
bool isCardListed(const ReinforcementPageState& state, size_t index);

// Makes a card current (-1 or an index beyond the list: none, the edit copy
// a new card), rebuilds the status lines while the dialog is shown and finds
// the listed neighbours.
void selectReinforcementCard(ReinforcementPage& page, int16_t index);
// Stores the edit copy into the current card and rebuilds the arrival marks.
void commitReinforcementEdit(ReinforcementPage& page);
// Shows the list's page of the current card, or the page at `offsetWanted`
// (not -1).
void drawReinforcementCardList(ReinforcementPage& page, int16_t offsetWanted);
// The alternate's status line, from the edit copy.
void describeCardAlternate(ReinforcementPageState& state);

}  // namespace vostrel
