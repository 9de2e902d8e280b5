/*
 * Builds the choice lists offered by the page's list fields on the first call and hands out the
 * same set afterwards. A list is a row of items pairing a value with a shown text, closed by one
 * default-constructed end item. One helper makes a closed list from fixed entries; the others
 * remove or overwrite that end item, append, and close the list again, so calls can be chained in
 * ascending order of value.
 */
#include "editor/scenario/country_data/country_side_lists.h"

#include <array>
#include <cstdio>
#include <deque>
#include <initializer_list>
#include <string>
#include <utility>

#include "editor/page_grid/fields/field_controls.h"

namespace vostrel {

namespace {

using CountrySideEntry = std::pair<int16_t, const char*>;

// The texts made from a pattern stay for the whole run: the items point at them.
const char* keptCountrySideText(const char* format, int value) {
  // A deque never moves its strings when it grows at the end. A vector would on reallocation, and
  // a short text held inside the string object would then change address under the item pointing
  // at it.
  static std::deque<std::string> texts;
  std::array<char, 48> text{};
  std::snprintf(text.data(), text.size(), format, value);
  return texts.emplace_back(text.data()).c_str();
}

CountrySideList countrySideItems(std::initializer_list<CountrySideEntry> entries) {
  CountrySideList list;
  for (const CountrySideEntry& entry : entries) list.push_back(textItem(entry.first, entry.second));
  // Added even when there are no entries, so the helpers below can rely on a last item to remove
  // or overwrite.
  list.emplace_back();
  return list;
}

// Appends the values first..last (in `step`s) before the end item, each
// shown as the pattern filled with the value times `shownFactor`.
void addCountrySideRun(CountrySideList& list, int first, int last, int step, const char* format, int shownFactor = 1) {
  // New values would otherwise land behind the end item. The list must not be empty on entry.
  list.pop_back();
  // The last value is included when a step lands on it: 10 to 90 by 10 gives nine items. The step
  // must be positive for the loop to end.
  for (int value = first; value <= last; value += step) {
    // Only the text is scaled, not the value: in scatter, value 1 reads "5% chance" and value 10
    // reads "50% chance".
    list.push_back(textItem(static_cast<int16_t>(value), keptCountrySideText(format, value * shownFactor)));
  }
  list.emplace_back();
}

// Turns the old end item into the new entry and appends a fresh end item. Used where a value's
// wording breaks the pattern, such as 10 "No Interdiction" after the run 1 to 9.
void addCountrySideEntry(CountrySideList& list, int16_t value, const char* text) {
  list.back() = textItem(value, text);
  list.emplace_back();
}

CountrySideList countrySideRun(std::initializer_list<CountrySideEntry> entries, int first, int last, int step,
                               const char* format, int shownFactor = 1) {
  CountrySideList list = countrySideItems(entries);
  addCountrySideRun(list, first, last, step, format, shownFactor);
  return list;
}

CountrySideLists buildCountrySideLists() {
  CountrySideLists lists;
  lists.weather = countrySideItems({{0, "Rand"}, {1, "Good"}, {2, "Bad"}});
  lists.opPenalty = countrySideRun({{0, "Not Used"}}, 1, 15, 1, "%d OP");
  lists.mineCombat = countrySideItems({{0, "No Effect    "}, {1, "Shift -1"}, {2, "Shift -2"}, {3, "Shift -3"}});
  lists.stackLimit = countrySideItems(
      {{0, "-"}, {1, "1 Unit  per Hex "}, {2, "2 Units per Hex"}, {3, "3 Units per Hex"}, {4, "4 Units per Hex"}});
  lists.activation = countrySideRun({{0, "   -"}}, 1, 5, 1, "<= %d");
  lists.mineTime = countrySideItems({{0, "Lasts 3 Turns   "}, {1, "Lasts 2 Turns"}, {2, "Lasts 1 Turn"}});
  lists.detachTime = countrySideItems({{0, "Lasts 2 Turns   "}, {1, "Lasts 1 Turn"}});
  // No item carries the value 1, so the second item is value 2, "2 Hexes"; an item's position is
  // not its value here or in hiddenRange, whose run starts at 3.
  lists.nationalityRange = countrySideRun({{0, "Never Hidden"}}, 2, 9, 1, "%d Hexes");
  lists.hiddenRange = countrySideRun({{0, "Never Hidden"}}, 3, 9, 1, "%d Hexes");

  lists.majorCountry = countrySideItems({{0, "-               "}, {1, "Major Country"}});
  lists.side = countrySideItems({{0, "No Side Defined "}, {1, "Axis"}, {2, "Allied"}});
  // The value is the shift plus 7, which keeps it from being negative: 0 is -7, 7 is no shift and
  // 14 is +7. A zeroed value therefore means -7, not "no shift".
  lists.tacticalShift = countrySideItems({{0, "  -7"},
                                          {1, "  -6"},
                                          {2, "  -5"},
                                          {3, "  -4"},
                                          {4, "  -3"},
                                          {5, "  -2"},
                                          {6, "  -1"},
                                          {7, "   0"},
                                          {8, "  +1"},
                                          {9, "  +2"},
                                          {10, "  +3"},
                                          {11, "  +4"},
                                          {12, "  +5"},
                                          {13, "  +6"},
                                          {14, "  +7"}});
  lists.artilleryMax = countrySideRun({{0, "   -"}}, 1, 4, 1, " (%d)");
  lists.replacements = countrySideRun({{0, "   -"}}, 1, 9, 1, "  +%d");
  lists.supply = countrySideItems({{0, "   -"}, {1, " 25%"}, {2, " 50%"}, {3, " 75%"}, {4, "100%"}});
  lists.assetCount = countrySideRun({{0, "   -"}}, 1, 4, 1, "   %d");
  lists.specials = countrySideItems({{0, "   -"}, {1, " [1]"}, {2, " [2]"}, {3, " [3]"}, {4, " [4]"}, {5, " Max"}});
  lists.transport = countrySideRun({{0, "   -"}}, 1, 9, 1, " (%d)");
  lists.surrender = countrySideItems({{0, "Never  "}, {1, "10% "}});
  // The zero after %d is literal text, so value 2 reads "20%" and value 10 reads "100%". The value
  // counts tenths, unlike attrition, where it is the percentage itself.
  addCountrySideRun(lists.surrender, 2, 10, 1, "%d0%%");
  lists.interdiction = countrySideRun({{0, "Normal"}}, 1, 9, 1, "%d0%% chance");
  addCountrySideEntry(lists.interdiction, 10, "No Interdiction");
  lists.radius = countrySideItems({{0, "None"},
                                   {1, "1 Hex Range    "},
                                   {2, "2 Hexes Range"},
                                   {3, "3 Hexes Range"},
                                   {4, "4 Hexes Range"},
                                   {5, "5 Hexes Range"}});
  lists.active = countrySideItems({{0, "Not Active         "}, {1, "Active"}});
  // Values 1 and 2 reduce the loss while 3 and 4 increase it, so a greater value is not simply a
  // greater loss. In defenderEffect, 1 already means an increase.
  lists.attackerEffect = countrySideItems({{0, "No Effect              "},
                                           {1, "Reduce loss by 1"},
                                           {2, "Reduce loss by 2"},
                                           {3, "Increase loss by 1"},
                                           {4, "Increase loss by 2"}});
  lists.defenderEffect =
      countrySideItems({{0, "No Effect              "}, {1, "Increase loss by 1"}, {2, "Increase loss by 2"}});
  lists.shiftEffect = countrySideItems({{0, "No Effect              "},
                                        {1, "+1 Shift"},
                                        {2, "+2 Shifts"},
                                        {3, "+3 Shifts"},
                                        {4, "+4 Shifts"},
                                        {5, "+5 Shifts"}});
  lists.retreatEffect = countrySideRun({{0, "No Effect"}}, 1, 4, 1, "Add %d to retreat chance");
  addCountrySideEntry(lists.retreatEffect, 5, "Auto retreat");
  lists.overrunEffect = countrySideRun({{0, "No Effect"}}, 1, 4, 1, "-%d to overrun threshold");
  addCountrySideEntry(lists.overrunEffect, 5, "Auto overrun");
  lists.strikeRating = countrySideItems({{0, "Not allocated      "}, {1, "Auto KIA"}, {2, "KIA on 2+    "}});
  addCountrySideRun(lists.strikeRating, 3, 5, 1, "KIA on %d+");
  addCountrySideEntry(lists.strikeRating, 6, "KIA on 6");
  lists.strikeDice = countrySideItems({{0, "Use Single Die     "}, {1, "Use Double Die"}});
  lists.strikeSpread = countrySideItems({{0, "Target Hex Only    "}, {1, "Spread 1 Hex"}});
  lists.scatter = countrySideRun({{0, "-                  "}}, 1, 10, 1, "%d%% chance", 5);
  lists.radiusEffect = countrySideItems({{0, "-           "}, {1, "AS Rating reduced 1"}, {2, "AS Rating reduced 2"}});
  lists.safeZone = countrySideRun({{0, "-                  "}}, 1, 3, 1, "%d Hex Safe Zone");
  // The values are the percentages: 0, then 10 to 90, then 100 as "Automatic". The item at index 3
  // carries 30, and a value such as 15 has no item.
  lists.attrition = countrySideRun({{0, "No Chance "}}, 10, 90, 10, "%d%% Chance");
  addCountrySideEntry(lists.attrition, 100, "Automatic");
  lists.combatShift = countrySideItems({{0, "No Shift"}, {1, "Shift -1         "}});
  addCountrySideRun(lists.combatShift, 2, 5, 1, "Shift -%d");
  lists.strengthBonus = countrySideRun({{0, "No Bonus         "}}, 10, 100, 10, "%d%% Bonus");
  lists.hiddenBonus = countrySideItems({{0, "Not Adjusted     "}, {1, "-1 Hex"}});
  addCountrySideRun(lists.hiddenBonus, 2, 8, 1, "-%d Hexes");
  lists.indirectFire = countrySideRun({{0, "None             "}}, 1, 5, 1, "-%d to die");
  addCountrySideEntry(lists.indirectFire, 6, "Not Allowed");
  lists.retreatBonus = countrySideRun({{0, "None         "}}, 1, 5, 1, "-%d to Retreat Die");
  addCountrySideEntry(lists.retreatBonus, 6, "No Retreat Ever");
  lists.opPenaltyBonus = countrySideItems(
      {{0, "Normal OP Penalties"}, {1, "-1 Step"}, {2, "-2 Step"}, {3, "-3 Step"}, {4, "No OP Penalties "}});
  lists.pastLastTurn = countrySideItems({{0, "-"}});
  return lists;
}

}  // namespace

CountrySideLists& countrySideLists() {
  // Initialized once, on the first call. Callers share this object, and adding to one of its lists
  // later could move the items and invalidate pointers to them.
  static CountrySideLists lists = buildCountrySideLists();
  return lists;
}

}  // namespace vostrel
