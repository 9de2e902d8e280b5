#pragma once

#include <vector>

#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

// The value lists of the country and side data page's list fields, each
// ended by its end item. Built on first use and kept for the whole run.
using CountrySideList = std::vector<PopupMenuItem>;

struct CountrySideLists {
  // Weather and side records.
  CountrySideList weather;    // 0 "Rand", 1 "Good", 2 "Bad"
  CountrySideList opPenalty;  // 0 "Not Used", n "n OP"
  CountrySideList mineCombat;
  CountrySideList stackLimit;
  CountrySideList activation;
  CountrySideList mineTime;
  CountrySideList detachTime;
  CountrySideList nationalityRange;  // 0 and 2..9
  CountrySideList hiddenRange;       // 0 and 3..9
  // Country records.
  CountrySideList majorCountry;
  CountrySideList side;
  CountrySideList tacticalShift;
  CountrySideList artilleryMax;
  CountrySideList replacements;
  CountrySideList supply;
  CountrySideList assetCount;
  CountrySideList specials;
  CountrySideList transport;
  CountrySideList surrender;
  CountrySideList interdiction;
  CountrySideList radius;
  CountrySideList active;
  CountrySideList attackerEffect;
  CountrySideList defenderEffect;
  CountrySideList shiftEffect;
  CountrySideList retreatEffect;
  CountrySideList overrunEffect;
  CountrySideList strikeRating;
  CountrySideList strikeDice;
  CountrySideList strikeSpread;
  CountrySideList scatter;
  CountrySideList radiusEffect;
  CountrySideList safeZone;
  CountrySideList attrition;
  CountrySideList combatShift;
  CountrySideList strengthBonus;
  CountrySideList hiddenBonus;
  CountrySideList indirectFire;
  CountrySideList retreatBonus;
  CountrySideList opPenaltyBonus;
  // What a per-turn field past the tables' last turn shows.
  CountrySideList pastLastTurn;
};

CountrySideLists& countrySideLists();

}  // namespace vostrel
