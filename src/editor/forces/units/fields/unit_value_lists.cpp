/*
 * Builds the popup menu lists from which unit field values are chosen. A request looks up its
 * store in a run-long map, and on first use fills the texts and then the items that point into
 * them; later requests return the same array. In ordinary lists an item's id is its position, so
 * the order of the texts defines the stored values, and inserting an entry in the middle would
 * change the meaning of those after it. The counter symbols are laid out separately as a grid with
 * ids of their own.
 */
#include "editor/forces/units/fields/unit_value_lists.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace vostrel {

namespace {

using UnitListTexts = std::vector<std::string>;

// "<prefix>1<suffix>" .. "<prefix>N<suffix>" with the number formatted by `format`.
void unitListAddNumbered(UnitListTexts& texts, const char* format, int from, int to, int step = 1) {
  // The upper bound is included, and a range whose end lies below its start adds nothing. The step
  // must be positive or the loop would not advance towards its end. The format has to consume
  // exactly one int, and text beyond 47 characters is cut off.
  for (int value = from; value <= to; value += step) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    texts.emplace_back(text);
  }
}

// Puts the fixed texts first and the numbered ones after them, so the first number gets the id
// equal to the count of fixed texts. With two fixed texts and numbers from 2, as in supplyMax, "2
// Supplies" is id 2 and number and id agree.
UnitListTexts unitListOf(std::initializer_list<const char*> first, const char* format = nullptr, int from = 0,
                         int to = -1) {
  UnitListTexts texts(first.begin(), first.end());
  if (format != nullptr) unitListAddNumbered(texts, format, from, to);
  return texts;
}

// OMA slots 0 and 1 show as 11 and 12, slots 2..11 as 1..10.
void unitListAddOmas(UnitListTexts& texts, const char* prefix) {
  // The prefix becomes part of a printf format below, so it must not contain a percent sign.
  const std::string start(prefix);
  texts.push_back(start + "11");
  texts.push_back(start + "12");
  // The width of 2 pads single digits with a blank, giving "OMA  1" the same length as "OMA 10".
  unitListAddNumbered(texts, (start + "%2d").c_str(), 1, 10);
}

// Returns the texts in value order, since unitValueItems numbers them from 0. A list that needs
// another numbering cannot be made here, which is why counterSymbols breaks out to the empty
// result.
UnitListTexts unitListTexts(UnitValueList list) {
  switch (list) {
    case UnitValueList::evolution:
      return unitListOf({"-            ", "Evolve Start", "Evolving Unit", "Merge Start", "Merge Unit", "Partial Start",
                         "Partial Unit", "Not Used"});
    case UnitValueList::historicStatus: return unitListOf({"Historic Unit"});
    case UnitValueList::variantStatus: return unitListOf({"As Historic  ", "Modified", "Added", "Deleted"});
    case UnitValueList::arrival: {
      // Ids 0 to 4 are the fixed texts and 5 to 10 the lanes 1 to 6. The OMA entries follow from
      // 11, so the id is the OMA slot plus 11: slot 0, shown as 11, is id 11, and slot 2, shown as
      // 1, is id 13.
      UnitListTexts texts =
          unitListOf({"Standard Unit   ", "SP Release", "By Rail", "By Road", "By Air Drop"}, "In Lane #%d", 1, 6);
      unitListAddOmas(texts, "OMA ");
      return texts;
    }
    case UnitValueList::alert: {
      // Two fixed texts come first, so here the id is the OMA slot plus 2: slot 2, shown as 1, is
      // id 4, and the last slot, 11, is id 13.
      UnitListTexts texts = unitListOf({"Standard Unit   ", "Deactivated"});
      unitListAddOmas(texts, "Alert OMA ");
      return texts;
    }
    case UnitValueList::subFormation:
      return unitListOf({"Asset 1", "Asset 2", "Sub Form I", "Sub Form II", "Sub Form III ", "Sub Form IV",
                         "Sub Form V", "Sub Form VI"});
    case UnitValueList::unitSize:
      return unitListOf({"Show no size", "Size: Company", "Size: Battalion", "Size: Regiment", "Size: Brigade",
                         "Size: Kampfgruppe", "Size: Battlegroup", "Size: Angry Mob"});
    case UnitValueList::graphicDisplay: return unitListOf({"Normal       ", "Supressed"});
    case UnitValueList::kiaStatus: return unitListOf({"Permanent KIA", "One life", "Unlimited"});
    case UnitValueList::transport:
      return unitListOf(
          {"-", "Road Only", "Rail Only", "Sea Only", "Road & Rail", "Road & Sea", "Rail & Sea", "All Possible "});
    case UnitValueList::startVariability: return unitListOf({"-            ", "1 Hex"}, "%d Hexes", 2, 10);
    case UnitValueList::supplyMax: return unitListOf({"No Supplies  ", "1 Supply"}, "%d Supplies", 2, 6);
    case UnitValueList::supplyStart: {
      UnitListTexts texts = unitListOf({"No Supplies  ", "1 Supply"}, "%d Supplies", 2, 6);
      // Continues after "6 Supplies" at id 6, so "1 Over" is id 7 and "6 Over" is id 12.
      unitListAddNumbered(texts, "%d Over", 1, 6);
      return texts;
    }
    case UnitValueList::bullets: return unitListOf({"No Supplies  ", "1 Bullet"}, "%d Bullets", 2, 6);
    case UnitValueList::startLosses: return unitListOf({"Full Strength  ", "1 KIA", "2 KIAs", "3 KIAs"});
    case UnitValueList::bulletsUsed:
      return unitListOf({"None Used", "1 Bullet Used", "2 Bullets", "3 Bullets", "4 Bullets"});
    case UnitValueList::replacements:
      return unitListOf({"No Replacements", "Infantry Replacements", "Mechanized Replacements"});
    case UnitValueList::directArmor: return unitListOf({"Normal DF    ", "-1 to DF", "-2 to DF", "-3 to DF"});
    case UnitValueList::hedgehog: return unitListOf({"-                      ", "Can create Hedgehog"});
    case UnitValueList::tankAttack: {
      // Fixed bonuses take ids 1 to 4 and variable ones 5 to 8; "+3 Variable" is therefore id 7.
      // The sapperShock list is numbered the same way.
      UnitListTexts texts = unitListOf({"No Tank      "}, "Tank +%d", 1, 4);
      unitListAddNumbered(texts, "+%d Variable", 1, 4);
      return texts;
    }
    case UnitValueList::antiTank:
    case UnitValueList::antiTankFirstFive: {
      UnitListTexts texts = unitListOf({"No AntiTank  "}, "AntiTank -%d", 1, 4);
      // The shorter list stops after "AntiTank -4" at id 4. Both lists share the ids 0 to 4, so a
      // value chosen in the shorter one reads the same in the full one.
      if (list == UnitValueList::antiTank) unitListAddNumbered(texts, "-%d Variable", 1, 4);
      return texts;
    }
    case UnitValueList::bridgeRepair: return unitListOf({"No Repair    ", "Repair Bridge"});
    case UnitValueList::detachments: return unitListOf({"No Detachment", "Can Detach   "});
    case UnitValueList::entrench:
      return unitListOf({"Can Entrench", "No Entrench  ", "Begin/Can Ent", "BeginHedgehog"});
    // Must stay the beginning of the entrench list above, so that ids 0 to 2 mean the same in
    // both.
    case UnitValueList::entrenchFirstThree: return unitListOf({"Can Entrench", "No Entrench  ", "Begin/Can Ent"});
    case UnitValueList::autoRepair: return unitListOf({"Permanent Kia"}, "%d Turn Delay", 1, 9);
    case UnitValueList::autoPool: return unitListOf({"Inexhaustable"}, "Limit of %d", 1, 9);
    case UnitValueList::reconBonus: return unitListOf({"-            ", "+1 Hex"}, "+%d Hexes", 2, 8);
    case UnitValueList::tankDefense: return unitListOf({"-            ", "Anti-Tank", "Half-Track", "Tank Effect"});
    case UnitValueList::sapperShock: {
      UnitListTexts texts = unitListOf({"No Shock     "}, "Shock +%d", 1, 4);
      unitListAddNumbered(texts, "+%d Variable", 1, 4);
      return texts;
    }
    case UnitValueList::directFire: {
      // Ids 2 to 5 equal the number shown in the text. The 6 is added apart because it carries no
      // plus sign, and it becomes id 6.
      UnitListTexts texts = unitListOf({"No DF Ability", "DF auto KIA"}, "DF KIA on %d+", 2, 5);
      texts.emplace_back("DF KIA on 6");
      return texts;
    }
    case UnitValueList::artilleryType: return unitListOf({"Normal       ", "Heavy"});
    case UnitValueList::safeZone: return unitListOf({"No Safe Zone   "}, "%d Hex Safe Zone", 1, 6);
    case UnitValueList::indirectFire:
      return unitListOf(
          {"Not allocated", "Auto KIA", "KIA on 2+    ", "KIA on 3+", "KIA on 4+", "KIA on 5+", "KIA on 6"});
    case UnitValueList::counterBattery: {
      UnitListTexts texts = unitListOf({"Never Spotted"});
      // The id is the percentage divided by 10: "30% chance" is id 3, and "Auto Spotted" follows
      // 90% as id 10.
      unitListAddNumbered(texts, "%d%% chance", 10, 90, 10);
      texts.emplace_back("Auto Spotted");
      return texts;
    }
    case UnitValueList::armor: return unitListOf({"-            ", "Armored"});
    case UnitValueList::aaFire: return unitListOf({"-", "-1 Air Strike", "-2 Air Strike"});
    case UnitValueList::supportAction:
      return unitListOf({"-", "Has Pontoons ", "Anti-Air     ", "Anti-Partisan", "Political"});
    case UnitValueList::blowBonus: return unitListOf({"Normal Odds  ", "+1 to Blow", "+2 to Blow", "+3 to Blow"});
    case UnitValueList::tensOfPercent: {
      UnitListTexts texts = unitListOf({"-            "});
      unitListAddNumbered(texts, "%d%%", 10, 100, 10);
      return texts;
    }
    case UnitValueList::stepRevival: {
      // "10% " is written out for its trailing blank; the loop then starts at 20, so the id
      // remains the percentage divided by 10, as in tensOfPercent.
      UnitListTexts texts = unitListOf({"-            ", "10% "});
      unitListAddNumbered(texts, "%d%%", 20, 100, 10);
      return texts;
    }
    // There is no fixed text before the numbers, so the id is the cost minus 1: "Cost of 1/hex" is
    // id 0.
    case UnitValueList::friendlyCost: return unitListOf({}, "Cost of %d/hex", 1, 3);
    // Starts at 2, so the id is the cost minus 2: "Cost of 2/hex" is id 0 and "Cost of 8/hex" is
    // id 6.
    case UnitValueList::enemyCost: return unitListOf({}, "Cost of %d/hex", 2, 8);
    case UnitValueList::resupply: return unitListOf({"No Resupply  ", "1 Bullet"}, "%d Bullets", 2, 4);
    case UnitValueList::opsResupply: {
      UnitListTexts texts = unitListOf({"None         "});
      // Runs in steps of 25, so the id is the percentage divided by 25: 100% is id 4 and 300% is
      // id 12.
      unitListAddNumbered(texts, "%d%%", 25, 300, 25);
      return texts;
    }
    case UnitValueList::refit: return unitListOf({"No Effect    "}, "+%d Att Bullet", 1, 4);
    case UnitValueList::offRoadPenalty: {
      UnitListTexts texts = unitListOf({"-            "}, "%d OP penalty", 1, 6);
      // "Roads Only" is id 7, directly after the penalty of 6, so code that reads the value as a
      // number of points must treat 7 apart.
      texts.emplace_back("Roads Only");
      return texts;
    }
    case UnitValueList::fireBonus: return unitListOf({"No Bonus     ", "Fire with +1", "Fire with +2"});
    case UnitValueList::traceRestrictions: return unitListOf({"Normal Tracing ", "Roads Only", "Roads and Rails"});
    case UnitValueList::movementTypes:
      return unitListOf(
          {"Supply Movement", "Leg Movement", "Horse Movement", "Wheel Movement", "Tank Movement", "Mech Movement"});
    case UnitValueList::seaLanes: return unitListOf({"No Sea Lanes   "}, "Sea Lane %d", 1, 6);
    case UnitValueList::moveBonus: {
      UnitListTexts texts = unitListOf({"No Bonus     "});
      unitListAddNumbered(texts, "%d%% Reduction", 10, 90, 10);
      // Comes after 90% and so takes id 10, the place a reduction of 100% would have.
      texts.emplace_back("No Penalties");
      return texts;
    }
    case UnitValueList::attackBonus: return unitListOf({"No Bonus     ", "+1 Shift"}, "+%d Shifts", 2, 8);
    case UnitValueList::counterSymbols: break;
  }
  return {};
}

// Columns 1..10 of the counter sheet by rows 1..8, with value 10 x column + row.
std::vector<PopupMenuItem> unitCounterSymbolItems(const UnitListTexts& texts) {
  constexpr int16_t kCellWidth = 116;
  constexpr int16_t kCellHeight = 30;
  // Columns are 118 apart for cells 116 wide, which leaves a gap of 2, the same as between rows 32
  // apart with cells 30 high.
  constexpr int16_t kColumnX[] = {2, 120, 238, 356, 474};
  std::vector<PopupMenuItem> items;
  // Walks the texts in step with the cells. The loops here and in unitCounterSymbolTexts must use
  // the same order and bounds, or labels would belong to the wrong cells or the index would run
  // past the end.
  size_t text = 0;
  for (int16_t column = 1; column <= 10; ++column) {
    for (int16_t row = 1; row <= 8; ++row) {
      // Columns 1 to 5 form the upper block and 6 to 10 the lower one, which starts 8 rows of 32
      // further down, at 2 + 256. Column 7, row 3 gets id 73, x 120 and y 258 + 64 = 322.
      const int16_t top = column <= 5 ? 2 : 258;
      items.push_back({.type = kPopupUnitCounter,
                       .id = static_cast<int16_t>(10 * column + row),
                       .text = texts[text++].c_str(),
                       .x = kColumnX[(column - 1) % 5],
                       .y = static_cast<int16_t>(top + 32 * (row - 1)),
                       .w = kCellWidth,
                       .h = kCellHeight});
    }
  }
  items.push_back({});
  return items;
}

UnitListTexts unitCounterSymbolTexts() {
  UnitListTexts texts;
  for (int column = 1; column <= 10; ++column) {
    for (int row = 1; row <= 8; ++row) {
      char text[16];
      // Column 10 drops the blank before the dash, so "10- 3" is as long as "9 - 3".
      std::snprintf(text, sizeof text, column < 10 ? "%d - %d" : "%d- %d", column, row);
      texts.emplace_back(text);
    }
  }
  return texts;
}

// Keeps the texts beside the items that hold pointers into them. Once the items are built, the
// texts must not be changed, or the pointers may dangle.
struct UnitValueListStore {
  UnitListTexts texts;
  std::vector<PopupMenuItem> items;
};

}  // namespace

PopupMenuItem* unitValueItems(UnitValueList list) {
  // Built once: the items point into their texts, and a map's entries stay
  // where they are, for the whole run.
  static std::map<UnitValueList, UnitValueListStore> lists;
  UnitValueListStore& store = lists[list];
  // A built list has at least its end item, so empty items mean that this list has not been made
  // yet.
  if (store.items.empty()) {
    if (list == UnitValueList::counterSymbols) {
      store.texts = unitCounterSymbolTexts();
      store.items = unitCounterSymbolItems(store.texts);
    } else {
      // The texts go into the store before any pointer is taken, because pointers into a temporary
      // vector's strings would not last beyond this call.
      store.texts = unitListTexts(list);
      for (size_t value = 0; value < store.texts.size(); ++value) {
        store.items.push_back(
            {.type = kPopupText, .id = static_cast<int16_t>(value), .text = store.texts[value].c_str()});
      }
      store.items.push_back({});
    }
  }
  // The array is shared by all callers and can be written through this pointer, so a change made
  // to an item stays for the run.
  return store.items.data();
}

}  // namespace vostrel
