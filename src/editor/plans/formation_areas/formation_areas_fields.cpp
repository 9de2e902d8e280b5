/*
 * Builds the control table of the formation areas page once and returns its first record.
 * Captions, fields and buttons are added group by group to one vector, which is not changed
 * afterwards. The fields are given addresses within the shared page state and the item arrays
 * below, so those must stay where they are while the table is in use.
 */
#include "editor/plans/formation_areas/formation_areas_fields.h"

#include <array>
#include <vector>

#include "editor/plans/formation_areas/area_objective_lists.h"
#include "editor/plans/formation_areas/formation_areas_state.h"
#include "editor/page_grid/frame/data_page_frame.h"
#include "editor/page_grid/fields/field_controls.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "ui/screen/screen_pages.h"

namespace vostrel {

namespace {

// Upper limit of both the start and the stop turn field.
constexpr uint8_t kAreasTurnMax = 80;
constexpr int16_t kAreasFaceRow = 601;
constexpr int16_t kAreasCountryFace = 356;
constexpr int16_t kAreasPasteFace = 308;

// Item numbers are the variant numbers, 0 for the historic set up to 10, which is also the highest
// variant the area edits accept. The blank last item ends the list, so the array is one longer
// than the choices.
std::array<PopupMenuItem, 12> areasVariantItems = {{textItem(0, "Historic   "),
                                                    textItem(1, "Variant 1"),
                                                    textItem(2, "Variant 2"),
                                                    textItem(3, "Variant 3"),
                                                    textItem(4, "Variant 4"),
                                                    textItem(5, "Variant 5"),
                                                    textItem(6, "Variant 6"),
                                                    textItem(7, "Variant 7"),
                                                    textItem(8, "Variant 8"),
                                                    textItem(9, "Variant 9"),
                                                    textItem(10, "Variant 10"),
                                                    {}}};
std::array<PopupMenuItem, 3> areasSuppressionItems = {{textItem(0, "Normal     "), textItem(1, "Suppressed"), {}}};
// The item number becomes a new area's active value. Areas with 0 are passed over when the turns
// are checked for coverage.
std::array<PopupMenuItem, 3> areasTypeItems = {{textItem(0, "*Not Active"), textItem(1, "Area Active"), {}}};
std::array<PopupMenuItem, 8> areasPriorityItems = {{textItem(0, "None       "),
                                                    textItem(1, "Priority 1"),
                                                    textItem(2, "Priority 2"),
                                                    textItem(3, "Priority 3"),
                                                    textItem(4, "Priority 4"),
                                                    textItem(5, "Priority 5"),
                                                    textItem(6, "Priority 6"),
                                                    {}}};
// The page's values start with 1, so "Any Trigger" is the initial choice for a new area.
std::array<PopupMenuItem, 3> areasTriggerItems = {{textItem(0, "All trigger"), textItem(1, "Any Trigger"), {}}};

// Such a record has an id and a rectangle but no text or picture of its own; the names on the page
// come from separate status fields.
ControlRecord areasCommandArea(int16_t id, int16_t x, int16_t y, int16_t w, int16_t h) {
  return {.kind = kControlCommandArea, .id = id, .x = x, .y = y, .w = w, .h = h};
}

// The status fields are given the state's text buffers, so new text has to be written into those
// same buffers to show up here.
void addAreasFormationFields(std::vector<ControlRecord>& table, FormationAreasState& state) {
  table.push_back(fieldCaption(kEveryPageId, 110, 10, "Formation Name"));
  table.push_back(statusField(kEveryPageId, 260, 10, state.name.data()));
  table.push_back(fieldCaption(kEveryPageId, 10, 40, "    Superior Patch"));
  table.push_back(statusField(kEveryPageId, 10, 70, state.areaIndexText.data()));
  for (size_t entry = 0; entry < state.entryNames.size(); ++entry) {
    // Keeps the same 60-pixel step as the roster's command areas: entry 2 has its name at y 230
    // and its area at y 259. Changing one step without the other would pull them apart.
    const auto y = static_cast<int16_t>(110 + 60 * static_cast<int16_t>(entry));
    table.push_back(statusField(kEveryPageId, 30, y, state.entryNames[entry].data()));
  }
}

// Most of these fields work on the page values, the structure from which a newly painted area
// takes its settings. The variant and the objective choices are kept beside it in the page state.
void addAreasAreaFields(std::vector<ControlRecord>& table, FormationAreasState& state) {
  AreaPageValues& values = state.values;
  table.push_back(fieldCaption(kEveryPageId, 450, 130, "Area Variant"));
  table.push_back(listField(kEveryPageId, 650, 130, &state.variant, areasVariantItems.data()));
  table.push_back(fieldCaption(kEveryPageId, 450, 162, "Suppression"));
  table.push_back(listField(kEveryPageId, 650, 162, &values.suppression, areasSuppressionItems.data()));
  table.push_back(fieldCaption(kEveryPageId, 502, 201, "Start"));
  table.push_back(fieldCaption(kEveryPageId, 565, 201, "Stop"));
  table.push_back(fieldCaption(kEveryPageId, 650, 201, "Type"));
  table.push_back(statusField(kEveryPageId, 405, 226, state.slotText.data()));
  // A start or stop of 0 is meaningful: the coverage check reads it as the first or the last turn.
  table.push_back(numberField(kEveryPageId, 502, 226, &values.startTurn, kAreasTurnMax));
  table.push_back(numberField(kEveryPageId, 565, 226, &values.stopTurn, kAreasTurnMax));
  table.push_back(listField(kEveryPageId, 650, 226, &values.type, areasTypeItems.data()));
  table.push_back(fieldCaption(kEveryPageId, 502, 258, "Priority"));
  table.push_back(listField(kEveryPageId, 650, 258, &values.priority, areasPriorityItems.data()));
  table.push_back(fieldCaption(kEveryPageId, 502, 290, "Objective Type"));
  table.push_back(listField(kEveryPageId, 650, 290, &values.objectiveType, areasTriggerItems.data()));
  table.push_back(fieldCaption(kEveryPageId, 545, 340, "Enemy Objective"));
  table.push_back(fieldCaption(kEveryPageId, 545, 460, "Friendly Objective"));
  for (size_t list = 0; list < kAreaObjectiveLists; ++list) {
    // Three enemy lists from y 370, three friendly ones from y 490.
    const auto y = static_cast<int16_t>((list < 3 ? 370 : 490) + 30 * static_cast<int16_t>(list % 3));
    // List 4, for example, lands at 490 + 30 * 1 = 520. The field stores only the chosen row,
    // which the list's window turns into an objective. The items' address matters as well, since
    // scrolling uses it to tell which list is open.
    table.push_back(listField(kEveryPageId, 450, y, &state.objectiveChoices[list], areaObjectiveItems(list)));
  }
}

}  // namespace

ControlRecord* formationAreasControls() {
  // Runs on the first call only. Later changes of names or values reach the page through the
  // addresses stored in the records, not by building the table again.
  static std::vector<ControlRecord> table = [] {
    std::vector<ControlRecord> made;
    FormationAreasState& state = formationAreasState();
    addDataPageFrame(made);
    made.push_back({.kind = kControlPictureButton,
                    .id = kAreasCountryButton,
                    .x = 20,
                    .y = 10,
                    .w = 47,
                    .h = 28,
                    .cellX = kAreasCountryFace,
                    .cellY = kAreasFaceRow});
    made.push_back(recordButton(kAreasPasteButton, 378, kAreasPasteFace, kAreasFaceRow));
    made.push_back(areasCommandArea(kAreasCommanderArea, 282, 39, 26, 26));
    // The bounds are inclusive, and the ids must follow one another without a gap, since each is
    // the first id plus the entry.
    for (int16_t entry = 0; entry <= kAreasLastRosterArea - kAreasFirstRosterArea; ++entry) {
      made.push_back(areasCommandArea(static_cast<int16_t>(kAreasFirstRosterArea + entry), 40,
                                      static_cast<int16_t>(139 + 60 * entry), 356, 26));
    }
    addAreasFormationFields(made, state);
    addAreasAreaFields(made, state);
    // Callers get only a pointer, so this blank record marks where the table ends.
    made.push_back(ControlRecord{});
    return made;
  }();
  return table.data();
}

}  // namespace vostrel
