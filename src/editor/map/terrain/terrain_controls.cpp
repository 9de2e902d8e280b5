/*
 * Builds the terrain page's control table on the first request and hands out the same table from
 * then on. The fields of all four sub-pages sit in this one table, each tagged with its sub-page's
 * page id, so changing sub-page is a matter of showing and hiding and not of rebuilding. The
 * fields are bound to addresses inside the shared page state, so another terrain type is shown by
 * refilling the edit copy in place.
 */
#include "editor/map/terrain/terrain_controls.h"

#include <vector>

#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/fields/field_controls.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "editor/map/terrain/terrain_page_state.h"
#include "editor/map/terrain/terrain_value_lists.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// The record buttons' faces in the page's buttons picture, in the row the
// editor's pictures keep them: next, previous, new, copy, paste, delete.
constexpr int16_t kTerrainRecordCellY = 601;
constexpr int16_t kTerrainNextCellX = 20;
constexpr int16_t kTerrainPreviousCellX = 68;
// The faces are 48 pixels apart. The one at x 116, the place of the new button, is passed over
// because this page has no such button; the delete face after paste goes unused for the same
// reason.
constexpr int16_t kTerrainCopyCellX = 164;
constexpr int16_t kTerrainPasteCellX = 212;

// Six fields a row, one per movement class, 80 apart from x 160.
constexpr int16_t kTerrainClassColumnX = 160;
// The sixth class starts at 160 + 80 * 5 = 560, which leaves x 640 free for the anti-tank lists.
constexpr int16_t kTerrainClassColumnPitch = 80;
constexpr int16_t kTerrainMoveCostMaximum = 30;
// Limits the same byte, moveCostGood[0], that the other sub-pages cap at 30, so the range allowed
// for it depends on the group the type belongs to.
constexpr int16_t kTerrainLaneMovementMaximum = 90;
constexpr int16_t kTerrainPenaltyMaximum = 15;
// The colour parts are bytes, so this allows their full range.
constexpr int16_t kTerrainColourMaximum = 255;
// The form ends where the map window does, left of the terrain list.
constexpr int16_t kTerrainFormRight = 818;
constexpr int16_t kTerrainAntiTankHeadingX = 690;
constexpr int16_t kTerrainRowPitch = 30;

// The words follow the order of the bytes in TerrainClassBytes, supply first, and their spacing
// sets them over the columns of classNumbers and classLists. Reordering the classes means changing
// these headings too.
constexpr const char* kTerrainGoodClassHeading =
    "Good Terrain     - Supply     - Leg      - Horse    - Wheel     - Tank     - Mot Leg";
constexpr const char* kTerrainBadClassHeading =
    "Bad Terrain      - Supply     - Leg      - Horse    - Wheel     - Tank     - Mot Leg";

// Adds a sub-page's fields to the table, bound to the page's edit copy.
class TerrainFieldAdder {
public:
  // Keeps a reference to the caller's table, so the adder must not outlive it. Controls are
  // appended in the order of the calls.
  TerrainFieldAdder(std::vector<ControlRecord>& table, int16_t page) : table_(table), page_(page) {}

  void caption(int16_t x, int16_t y, const char* text) { table_.push_back(fieldCaption(page_, x, y, text)); }
  // Passes on the byte's address, so `value` has to live as long as the table does. A member of
  // the edit copy qualifies; a local variable would not.
  void number(int16_t x, int16_t y, uint8_t& value, int16_t maximum) {
    table_.push_back(numberField(page_, x, y, &value, maximum));
  }
  void list(int16_t x, int16_t y, uint8_t& value, PopupMenuItem* items) {
    table_.push_back(listField(page_, x, y, &value, items));
  }
  // The buffer's address is taken once, while the table is being built. The status text may change
  // in place afterwards, but the buffer must not move.
  void status(int16_t x, int16_t y) {
    table_.push_back(statusField(page_, x, y, terrainPageState().statusText.data()));
  }

  // The anti-tank column's heading ends the row of the class headings, but
  // the large font would carry it past the form's right edge into the list
  // beside it: it stands over its column's field in the smaller font.
  void antiTankHeading(int16_t y) {
    // The size is set by hand: 818 - 690 = 128 pixels wide and one row high, which ends the
    // heading exactly at the form's edge.
    ControlRecord heading = fieldCaption(page_, kTerrainAntiTankHeadingX, y, "- Terrain Anti Tank");
    heading.w = kTerrainFormRight - kTerrainAntiTankHeadingX;
    heading.h = kTerrainRowPitch;
    table_.push_back(heading);
  }

  // Each sub-page adds its own name field, yet all of them edit the one name buffer of the page
  // state, which is separate from the edit copy.
  void name(int16_t y) {
    caption(10, y, "Terrain Name");
    table_.push_back(textField(page_, kTerrainClassColumnX, y, terrainPageState().nameText.data(),
                               static_cast<int16_t>(kTerrainNameLength)));
  }

  void classNumbers(int16_t y, TerrainClassBytes& bytes) {
    // The class index alone decides the column: index 3, the wheel class, lands at 160 + 80 * 3 =
    // 400.
    for (size_t moveClass = 0; moveClass < bytes.size(); ++moveClass) {
      number(classColumnX(moveClass), y, bytes[moveClass], kTerrainMoveCostMaximum);
    }
  }

  void classLists(int16_t y, TerrainClassBytes& bytes) {
    for (size_t moveClass = 0; moveClass < bytes.size(); ++moveClass) {
      list(classColumnX(moveClass), y, bytes[moveClass], terrainValueLists().moveLegal);
    }
  }

private:
  static int16_t classColumnX(size_t moveClass) {
    return static_cast<int16_t>(kTerrainClassColumnX + kTerrainClassColumnPitch * static_cast<int16_t>(moveClass));
  }

  std::vector<ControlRecord>& table_;
  int16_t page_;
};

// The ids rise with the sub-page number from -99, so sub-page 2 has -97. queryTerrainControlState
// relies on this when it picks the fields to show.
constexpr int16_t terrainPageId(int16_t subPage) { return static_cast<int16_t>(kFirstPageId + subPage); }

// Lays out the hex terrains' fields by fixed coordinates. A caption and its field are tied
// together only by sharing a y, so a row has to be moved as a whole.
void addTerrainDataFields(std::vector<ControlRecord>& table, TerrainTypeRecord& type) {
  const TerrainValueLists& lists = terrainValueLists();
  TerrainFieldAdder add(table, terrainPageId(kTerrainDataSubPage));
  add.name(10);
  add.caption(10, 40, "Residue Effect");
  add.list(160, 40, type.residueChance, lists.residue);
  add.caption(450, 10, "Hidden Bonus");
  add.list(580, 10, type.hiddenBonus, lists.hiddenBonus);
  add.caption(430, 40, "Ai Desirability");
  add.list(580, 40, type.aiDesirability, lists.desirability);
  add.caption(430, 70, "Special Attacks");
  add.list(580, 70, type.noSpecialAttacks, lists.specialAttack);
  add.caption(430, 100, "Control Type");
  add.list(580, 100, type.noControl, lists.control);
  add.caption(430, 130, "Hedgehog Type");
  add.list(580, 130, type.noHedgehog, lists.hedgehog);
  // These two heads share their x with the penalty fields 30 pixels below, which makes
  // enemyControlPenalty the Axis value and enemyControlPenalty2 the Allied one.
  add.caption(240, 130, "Axis");
  add.caption(320, 130, "Allied");
  add.caption(10, 160, "Enemy Control Penalty");
  add.number(240, 160, type.enemyControlPenalty, kTerrainPenaltyMaximum);
  add.number(320, 160, type.enemyControlPenalty2, kTerrainPenaltyMaximum);
  add.caption(430, 160, "Indirect Fire");
  add.list(580, 160, type.indirectFireModifier, lists.indirectFire);
  // Below these heads each side chooses from its own list: crtGood and crtBad go with axisTables,
  // the members ending in Side2 with alliedTables. Byte and list have to stay paired, or a choice
  // would be read from the other side's tables.
  add.caption(220, 220, "Axis");
  add.caption(490, 220, "Allied");
  add.caption(10, 250, "Good Grd Combat");
  add.list(180, 250, type.crtGood, lists.axisTables);
  add.list(450, 250, type.crtGoodSide2, lists.alliedTables);
  add.caption(10, 280, "Bad  Grd Combat");
  add.list(180, 280, type.crtBad, lists.axisTables);
  add.list(450, 280, type.crtBadSide2, lists.alliedTables);
  add.caption(10, 340, "Legal Terrain     - Supply     - Leg      - Horse    - Wheel     - Tank     - Mot Leg");
  // The hex terrains' bad-ground row is not edited: the rules read the good one on both grounds.
  add.classLists(370, type.moveIllegalGood);
  add.caption(10, 400, "Good Terrain     - Supply     - Leg      - Horse    - Wheel     - Tank     - Mot Leg");
  add.antiTankHeading(400);
  add.caption(10, 430, "Move Cost");
  add.classNumbers(430, type.moveCostGood);
  // Stands where a seventh class column would be, at 160 + 80 * 6 = 640.
  add.list(640, 430, type.antiTankGood, lists.antiTank);
  add.caption(10, 460, "Bad  Terrain     - Supply     - Leg      - Horse    - Wheel     - Tank     - Mot Leg");
  add.antiTankHeading(460);
  add.caption(10, 490, "Move Cost");
  add.classNumbers(490, type.moveCostBad);
  add.list(640, 490, type.antiTankBad, lists.antiTank);
  add.caption(10, 550, "Create Color");
  add.caption(180, 550, "Red");
  add.number(240, 550, type.red, kTerrainColourMaximum);
  // Six pixels left of its place in the row, clear of its field at x 400.
  add.caption(334, 550, "Green");
  add.number(400, 550, type.green, kTerrainColourMaximum);
  add.caption(500, 550, "Blue");
  add.number(560, 550, type.blue, kTerrainColourMaximum);
}

// Unlike the hex terrains, the hexside types have both rows of legality bytes edited, one for good
// and one for bad ground. This is also the sub-page that carries the status line.
void addTerrainHexsideFields(std::vector<ControlRecord>& table, TerrainTypeRecord& type) {
  const TerrainValueLists& lists = terrainValueLists();
  TerrainFieldAdder add(table, terrainPageId(kRiversAndCliffsSubPage));
  add.caption(10, 40, "**** Edit Hex Sides ****");
  add.status(10, 70);
  add.name(100);
  add.caption(10, 160, kTerrainGoodClassHeading);
  add.caption(10, 190, "Move Legal");
  add.classLists(190, type.moveIllegalGood);
  add.caption(10, 220, "Move Cost      +");
  add.classNumbers(220, type.moveCostGood);
  add.caption(10, 250, "Combat Result");
  add.list(160, 250, type.combatResultGood, lists.combatResult);
  add.caption(10, 280, "ZOC Effect");
  add.list(160, 280, type.noZocGood, lists.zoc);
  // The bad-ground block repeats the good one 210 pixels lower: the heading goes from 160 to 370
  // and the ZOC row from 280 to 490.
  add.caption(10, 370, kTerrainBadClassHeading);
  add.caption(10, 400, "Move Legal");
  add.classLists(400, type.moveIllegalBad);
  add.caption(10, 430, "Move Cost      +");
  add.classNumbers(430, type.moveCostBad);
  add.caption(10, 460, "Combat Result");
  add.list(160, 460, type.combatResultBad, lists.combatResult);
  add.caption(10, 490, "ZOC Effect");
  add.list(160, 490, type.noZocBad, lists.zoc);
}

// Offers only the name and the two rows of costs. The record's other bytes have no field here, but
// a paste still overwrites them, since it replaces the whole record.
void addTerrainRoadFields(std::vector<ControlRecord>& table, TerrainTypeRecord& type) {
  TerrainFieldAdder add(table, terrainPageId(kRoadsAndRailsSubPage));
  add.caption(10, 40, "**** Edit Roads and Rails ****");
  add.name(100);
  add.caption(10, 220, kTerrainGoodClassHeading);
  add.caption(10, 250, "Move Cost");
  add.classNumbers(250, type.moveCostGood);
  add.caption(10, 340, kTerrainBadClassHeading);
  add.caption(10, 370, "Move Cost");
  add.classNumbers(370, type.moveCostBad);
}

// Of the six class costs only the first has a field here; the other five of a lane's record cannot
// be typed in on this sub-page.
void addTerrainLaneFields(std::vector<ControlRecord>& table, TerrainTypeRecord& type) {
  const TerrainValueLists& lists = terrainValueLists();
  TerrainFieldAdder add(table, terrainPageId(kLanesSubPage));
  add.name(40);
  add.caption(10, 160, "Movement in hexes");
  // A lane's movement is the supply class's cost byte of the other groups.
  add.number(240, 160, type.moveCostGood[0], kTerrainLaneMovementMaximum);
  add.caption(10, 310, "Attrition");
  add.list(160, 310, type.attrition, lists.attrition);
  add.caption(10, 340, "Enemy Range");
  add.list(160, 340, type.attritionRange, lists.enemyRange);
  add.caption(10, 370, "Step Multiple");
  add.list(160, 370, type.stepMultiple, lists.stepMultiple);
  add.caption(10, 430, "Landing Choice");
  add.list(160, 430, type.landingChoice, lists.landing);
  add.caption(10, 460, "Tranport Lane");
  add.list(160, 460, type.laneRule, lists.laneOwner);
}

std::vector<ControlRecord> buildTerrainControls() {
  std::vector<ControlRecord> table = {
      titleBarButton(kMinimiseControlId, 981, 61),
      titleBarButton(kExitControlId, 1001, 1),
      {.kind = kControlOverviewMap, .id = 210, .x = 860, .y = 66, .w = 159, .h = 106},
      {.kind = kControlMapView, .id = 212},
      commandGridFileButton(96, 627, kCommandGridButtons),
      commandGridFileButton(97, 719, kCommandGridButtons + 1),
      recordButton(kTerrainPreviousButton, 248, kTerrainPreviousCellX, kTerrainRecordCellY),
      recordButton(kTerrainNextButton, 378, kTerrainNextCellX, kTerrainRecordCellY),
      recordButton(kTerrainCopyButton, 573, kTerrainCopyCellX, kTerrainRecordCellY),
      recordButton(kTerrainPasteButton, 638, kTerrainPasteCellX, kTerrainRecordCellY),
  };
  for (int16_t index = 0; index < kCommandGridButtons; ++index) {
    table.push_back(commandGridButton(kTerrainFirstGridButton, index));
  }
  for (int16_t slot = 0; slot < kListColumnSlots; ++slot) table.push_back(listSlotButton(slot));
  // Every field added below points into this single copy, so the copy must stay at its address for
  // as long as the table is used.
  TerrainTypeRecord& type = terrainPageState().editCopy;
  addTerrainDataFields(table, type);
  addTerrainHexsideFields(table, type);
  addTerrainRoadFields(table, type);
  addTerrainLaneFields(table, type);
  // The table is handed out as a bare pointer without a length, so this blank record marks its end
  // and has to stay last.
  table.push_back(ControlRecord{});
  return table;
}

}  // namespace

ControlRecord* initTerrainControls() {
  // Built once and not resized afterwards. Adding records later could move the vector's storage
  // and leave pointers already handed out dangling.
  static std::vector<ControlRecord> table = buildTerrainControls();
  return table.data();
}

}  // namespace vostrel
