/*
 * Tables of fixed menu entries, each pairing an id with its text, are kept at file scope and
 * handed out through one struct of pointers. The pointers carry no lengths, so each table closes
 * with an empty item. An id has meaning just within its own table, and it need not match the
 * entry's row. The tables are not const and exist once, so a change made through a pointer shows
 * wherever that list is used.
 */
#include "editor/plans/ai_operations/edit_operations/edit_operation_value_lists.h"

#include <array>

#include "editor/page_grid/fields/field_controls.h"

namespace vostrel {

namespace {

// The size counts the closing empty item: two texts and the end make 3. A new entry needs a larger
// size; with the old one the table does not compile.
std::array<PopupMenuItem, 3> editListTrigger = {{textItem(0, "All trigger"), textItem(1, "Any Trigger"), {}}};
// "Probe" has id 1 here and in editListMovement, but the entries around it differ: 2 is "Defend"
// here and "No Movement" there.
std::array<PopupMenuItem, 4> editListActivity = {
    {textItem(0, "Assault          "), textItem(1, "Probe"), textItem(2, "Defend"), {}}};
std::array<PopupMenuItem, 4> editListMovement = {
    {textItem(0, "Full"), textItem(1, "Probe"), textItem(2, "No Movement      "), {}}};
// The cautious entry is not on the same side in each of these pairs: id 1 limits the die here,
// while in editListHeavy id 1 allows more than id 0.
std::array<PopupMenuItem, 3> editListDie = {{textItem(0, "Double Die OK    "), textItem(1, "Single Die Only"), {}}};
std::array<PopupMenuItem, 3> editListHeavy = {{textItem(0, "No Heavy Art."), textItem(1, "Heavy Art. Allowed "), {}}};
std::array<PopupMenuItem, 3> editListTarget = {{textItem(0, "Any Target"), textItem(1, "Single Step Targets"), {}}};
// Ids 1 to 3 narrow step by step from "Legal" to "Key+", and 0 is the dash for no choice.
std::array<PopupMenuItem, 5> editListLegal = {
    {textItem(0, "-      "), textItem(1, "Legal"), textItem(2, "Key"), textItem(3, "Key+"), {}}};
// The id is not the step count by accident of wording alone: 2 and 3 match "2 Step+" and "3
// Step+", while 1 is "Anyone".
std::array<PopupMenuItem, 5> editListSteps = {
    {textItem(0, "-      "), textItem(1, "Anyone"), textItem(2, "2 Step+"), textItem(3, "3 Step+"), {}}};
std::array<PopupMenuItem, 3> editListAttackType = {{textItem(0, "-      "), textItem(1, "Region Structured  "), {}}};
std::array<PopupMenuItem, 3> editListSp = {
    {textItem(0, "Evaluate on SP KIA "), textItem(1, "Persist on SP KIA  "), {}}};
// The ids rise as the area narrows, from 0 for everywhere to 5 for key hexes. "Everywhere" is
// missing from editListCcArea, so the same text has an id one higher here: "Primary Hexes+" is 4
// here and 3 there.
std::array<PopupMenuItem, 7> editListIfArea = {{textItem(0, "Everywhere"),
                                                textItem(1, "All Regional Hexes "),
                                                textItem(2, "Tertiary Hexes+"),
                                                textItem(3, "Secondary Hexes+"),
                                                textItem(4, "Primary Hexes+"),
                                                textItem(5, "Key Hexes Only"),
                                                {}}};
// Starts at the regional hexes, so an id from this list must not be used with editListIfArea
// unchanged: 4 is "Key Hexes Only" here but "Primary Hexes+" there.
std::array<PopupMenuItem, 6> editListCcArea = {{textItem(0, "All Regional Hexes "),
                                                textItem(1, "Tertiary Hexes+"),
                                                textItem(2, "Secondary Hexes+"),
                                                textItem(3, "Primary Hexes+"),
                                                textItem(4, "Key Hexes Only"),
                                                {}}};
// Id 3 names the groups of ids 1 and 2 together, as two bits would, but 4 is an entry of its own
// and breaks that pattern.
std::array<PopupMenuItem, 6> editListSupport = {{textItem(0, "-                  "),
                                                 textItem(1, "All Superior"),
                                                 textItem(2, "All Subordinate"),
                                                 textItem(3, "Sub'ate and Sup'ior"),
                                                 textItem(4, "Everyone Possible"),
                                                 {}}};
// Ids 1 and 2 repair, 3 and 4 blow; in both pairs the even id is the one with support.
std::array<PopupMenuItem, 6> editListBridge = {{textItem(0, "-  "),
                                                textItem(1, "Everyone Repair"),
                                                textItem(2, "Repair With Support"),
                                                textItem(3, "Everyone Blow"),
                                                textItem(4, "Blow With Support"),
                                                {}}};
std::array<PopupMenuItem, 3> editListDetach = {
    {textItem(0, "No Detachments     "), textItem(1, "Lay Detachments"), {}}};
// The id is one less than the number shown, and the lowest id is the highest priority: "Priority
// 1" is 0 and "Priority 5" is 4.
std::array<PopupMenuItem, 6> editListPriority = {{textItem(0, "Priority 1 (high)  "),
                                                  textItem(1, "Priority 2"),
                                                  textItem(2, "Priority 3"),
                                                  textItem(3, "Priority 4"),
                                                  textItem(4, "Priority 5"),
                                                  {}}};
// Id 0 is a real choice here, "Hold Fire", and not a dash for no choice as in several other
// tables.
std::array<PopupMenuItem, 4> editListFire = {
    {textItem(0, "Hold Fire          "), textItem(1, "Focus Fire"), textItem(2, "Area Fire"), {}}};
// The id equals the number of steps, so 7 is "7 Steps/hex"; 0 sets no number. Eleven texts and the
// end make 12.
std::array<PopupMenuItem, 12> editListStepsHex = {{textItem(0, "-  "),
                                                   textItem(1, "1 Step/hex"),
                                                   textItem(2, "2 Steps/hex"),
                                                   textItem(3, "3 Steps/hex"),
                                                   textItem(4, "4 Steps/hex"),
                                                   textItem(5, "5 Steps/hex"),
                                                   textItem(6, "6 Steps/hex"),
                                                   textItem(7, "7 Steps/hex"),
                                                   textItem(8, "8 Steps/hex"),
                                                   textItem(9, "9 Steps/hex"),
                                                   textItem(10, "10 Steps/hex     "),
                                                   {}}};
std::array<PopupMenuItem, 3> editListRelease = {{textItem(0, "-    "), textItem(1, "Release StrongPts"), {}}};
// Odds rise with the id. Ids 1 to 5 run from 1-3 to 1+-1, and from 6 on the first number is the id
// less 4: 6 is 2-1, 14 is 10-1 and 24 is 20-1. An entry put in the middle would shift the meaning
// of all later ids.
std::array<PopupMenuItem, 26> editListOdds = {{textItem(0, "Use Normal AI Odds "),
                                               textItem(1, "1-3"),
                                               textItem(2, "1-2"),
                                               textItem(3, "1-1+"),
                                               textItem(4, "1-1"),
                                               textItem(5, "1+-1"),
                                               textItem(6, "2-1"),
                                               textItem(7, "3-1"),
                                               textItem(8, "4-1"),
                                               textItem(9, "5-1"),
                                               textItem(10, "6-1"),
                                               textItem(11, "7-1"),
                                               textItem(12, "8-1"),
                                               textItem(13, "9-1"),
                                               textItem(14, "10-1"),
                                               textItem(15, "11-1"),
                                               textItem(16, "12-1"),
                                               textItem(17, "13-1"),
                                               textItem(18, "14-1"),
                                               textItem(19, "15-1"),
                                               textItem(20, "16-1"),
                                               textItem(21, "17-1"),
                                               textItem(22, "18-1"),
                                               textItem(23, "19-1"),
                                               textItem(24, "20-1"),
                                               {}}};
// Has the same odds under the same ids as editListOdds, with wider spacing; just the text of id 0
// differs. A change to the order of one table needs the same change in the other if their ids are
// to stay comparable.
std::array<PopupMenuItem, 26> editListCrtOdds = {{textItem(0, "Not Specified      "),
                                                  textItem(1, "1  - 3"),
                                                  textItem(2, "1  - 2"),
                                                  textItem(3, "1  - 1+"),
                                                  textItem(4, "1  - 1"),
                                                  textItem(5, "1+ - 1"),
                                                  textItem(6, "2  - 1"),
                                                  textItem(7, "3  - 1"),
                                                  textItem(8, "4  - 1"),
                                                  textItem(9, "5  - 1"),
                                                  textItem(10, "6  - 1"),
                                                  textItem(11, "7  - 1"),
                                                  textItem(12, "8  - 1"),
                                                  textItem(13, "9  - 1"),
                                                  textItem(14, "10 - 1"),
                                                  textItem(15, "11 - 1"),
                                                  textItem(16, "12 - 1"),
                                                  textItem(17, "13 - 1"),
                                                  textItem(18, "14 - 1"),
                                                  textItem(19, "15 - 1"),
                                                  textItem(20, "16 - 1"),
                                                  textItem(21, "17 - 1"),
                                                  textItem(22, "18 - 1"),
                                                  textItem(23, "19 - 1"),
                                                  textItem(24, "20 - 1"),
                                                  {}}};
// Three separate choices and no dash: a value of 0 already means "No Move Attack".
std::array<PopupMenuItem, 4> editListEndCc = {
    {textItem(0, "No Move Attack"), textItem(1, "Move Attack"), textItem(2, "No Attack Allowed  "), {}}};
std::array<PopupMenuItem, 3> editListEnd = {{textItem(0, "Hand on            "), textItem(1, "Terminate Turn"), {}}};
std::array<PopupMenuItem, 3> editListLanding = {
    {textItem(0, "Regular Landing    "), textItem(1, "Defensive Landing"), {}}};
// Ids 4 to 6 repeat the phases of 1 to 3 for artillery, so 2 and 5 both mean phase 2. Code in
// edit_operation_records.cpp relies on this order: scriptType 0 gets the chance text, any other
// value gets "Highest First", and values from 4 up switch to the artillery section.
std::array<PopupMenuItem, 8> editListScript = {{textItem(0, "Normal Opportunity "),
                                                textItem(1, "Script Phase 1"),
                                                textItem(2, "Script Phase 2"),
                                                textItem(3, "Script Both Phases"),
                                                textItem(4, "Artillery Phase 1"),
                                                textItem(5, "Artillery Phase 2"),
                                                textItem(6, "Artillery Both Phases"),
                                                {}}};
std::array<PopupMenuItem, 3> editListDig = {{textItem(0, "-"), textItem(1, "Use Entrenchment   "), {}}};
// The rows are not in id order: "Ignore Occupy" is the first row but has id 5, and "Many" in the
// second row has id 0. A choice must therefore be matched by id and not by row. Ids 1 to 4 equal
// the units per hex.
std::array<PopupMenuItem, 7> editListOccupy = {{textItem(5, "Ignore Occupy"),
                                                textItem(0, "Many"),
                                                textItem(1, "1 Unit/hex"),
                                                textItem(2, "2 Units/hex"),
                                                textItem(3, "3 Units/hex"),
                                                textItem(4, "4 Units/hex      "),
                                                {}}};
// Ids 4 and 5 split combat units by steps, next to the undivided "Combat Units" under 3.
std::array<PopupMenuItem, 7> editListAttackers = {{textItem(0, "All Units        "),
                                                   textItem(1, "Support Units"),
                                                   textItem(2, "Artillery Units"),
                                                   textItem(3, "Combat Units"),
                                                   textItem(4, "Low Step Combat"),
                                                   textItem(5, "High Step Combat"),
                                                   {}}};
std::array<PopupMenuItem, 3> editListTargets = {
    {textItem(0, "All Units        "), textItem(1, "Not Combat Units"), {}}};
// The ids end at 9. kArtilleryOperationType in edit_operation_records.cpp is 10, a value that has
// no text in this table.
std::array<PopupMenuItem, 11> editListType = {{textItem(0, "Occupy"),
                                               textItem(1, "Attack"),
                                               textItem(2, "Attack and Clear"),
                                               textItem(3, "Transport To Key "),
                                               textItem(4, "Bridging Action"),
                                               textItem(5, "Indirect Strike"),
                                               textItem(6, "Attack (no forts)"),
                                               textItem(7, "A & C (Regional)"),
                                               textItem(8, "Interdiction"),
                                               textItem(9, "Probe Attack"),
                                               {}}};
// Ids 4 to 6 repeat the order of 1 to 3, so adding 3 turns a "Use" entry into the "Enabled" entry
// for the same transport: trains are 2 and 5.
std::array<PopupMenuItem, 8> editListTransport = {{textItem(0, "-                  "),
                                                   textItem(1, "Use Trucks"),
                                                   textItem(2, "Use Trains"),
                                                   textItem(3, "Use Ships"),
                                                   textItem(4, "Truck Enabled"),
                                                   textItem(5, "Train Enabled"),
                                                   textItem(6, "Ship Enabled"),
                                                   {}}};

}  // namespace

// The struct is built at the first call and the same one is returned from then on. It holds
// addresses of the tables above, which last as long as the program.
const EditOperationValueLists& editOperationValueLists() {
  // The pointers are matched to the struct's members by position. They all have the same type, so
  // two swapped entries would still compile and show the wrong list in a field; a new table must
  // go in at the place of its member.
  static const EditOperationValueLists lists = {
      editListTrigger.data(),    editListActivity.data(), editListMovement.data(),  editListDie.data(),
      editListHeavy.data(),      editListTarget.data(),   editListLegal.data(),     editListSteps.data(),
      editListAttackType.data(), editListSp.data(),       editListIfArea.data(),    editListCcArea.data(),
      editListSupport.data(),    editListBridge.data(),   editListDetach.data(),    editListPriority.data(),
      editListFire.data(),       editListStepsHex.data(), editListRelease.data(),   editListOdds.data(),
      editListCrtOdds.data(),    editListEndCc.data(),    editListEnd.data(),       editListLanding.data(),
      editListScript.data(),     editListDig.data(),      editListOccupy.data(),    editListAttackers.data(),
      editListTargets.data(),    editListType.data(),     editListTransport.data(),
  };
  return lists;
}

}  // namespace vostrel
