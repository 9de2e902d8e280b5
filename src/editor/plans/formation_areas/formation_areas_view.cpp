/*
 * Moves one formation's slot area between the game records and the page's values, and draws the
 * page around them. Loading copies the formation into the state, finds the slot's area through the
 * links in that copy and fills the values; committing finds the area the same way and writes them
 * back. A relink changes the formations but not the copy, so a load has to follow before the
 * copy's links are used again. The roster, badges and variant summary are drawn only while the
 * record view is on, whereas the captions and the list do not depend on it.
 */
#include "editor/plans/formation_areas/formation_areas_view.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "data/game_database.h"
#include "editor/plans/formation_areas/area_objective_lists.h"
#include "editor/plans/formation_areas/formation_area_edits.h"
#include "editor/plans/formation_areas/formation_areas_fields.h"
#include "editor/plans/formation_areas/formation_areas_state.h"
#include "editor/forces/formations/formation_list.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/lit_grid_captions.h"
#include "editor/page_grid/fields/name_field.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "ui/interface/ui_colours.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr int16_t kAreasFirstGridId = 64;
// Has to stay the first grid id plus 3, because the slot captions are placed from the fourth grid
// position on.
constexpr int16_t kAreasFirstSlotButton = 67;
constexpr int kAreasHexCountCap = 900;
constexpr int32_t kAreasTextFont = 1;
constexpr int32_t kAreasCaptionStripWidth = 75;
constexpr int32_t kAreasCaptionStripHeight = 20;
constexpr int32_t kAreasCaptionGap = 4;
constexpr int32_t kAreasCaptionDrop = 18;

// The selected slot's area for writing, or null when there is no formation, no link or a link
// outside the list. The pointer goes into the area vector, so it must not be kept across anything
// that adds or removes areas.
FormationAreaRecord* shownFormationSlotArea() {
  const FormationAreasState& state = formationAreasState();
  if (state.current == -1) return nullptr;
  const int16_t index = state.shown.areaIndexes.at(state.slot);
  std::vector<FormationAreaRecord>& areas = gameGlobals().formationAreas;
  if (index < 0 || static_cast<size_t>(index) >= areas.size()) return nullptr;
  return &areas[static_cast<size_t>(index)];
}

// Read-only lookup for a given slot, with the same null cases, used for the captions of all the
// slots.
const FormationAreaRecord* formationAreaOfSlot(size_t slot) {
  const FormationAreasState& state = formationAreasState();
  const int16_t index = state.shown.areaIndexes.at(slot);
  const std::vector<FormationAreaRecord>& areas = gameGlobals().formationAreas;
  if (state.current == -1 || index < 0 || static_cast<size_t>(index) >= areas.size()) return nullptr;
  return &areas[static_cast<size_t>(index)];
}

// The mark comes from the area's `active` field, which the page treats as the area's type. Other
// types get no mark.
const char* formationAreaTypeMark(uint8_t type) {
  if (type == 1) return "I -";
  if (type == 2) return "E -";
  return "";
}

// "#n", with a current formation followed by the slot's area.
std::string formationAreaSlotCaption(size_t slot) {
  std::string caption = "#" + std::to_string(slot + 1);
  if (formationAreasState().current == -1) return caption;
  const FormationAreaRecord* area = formationAreaOfSlot(slot);
  if (area == nullptr) return caption + " (-)";
  // The count stops at 900 and then carries a plus. In the first slot, an area of type 1 with 950
  // hexes reads "#1 ( I - 900+)", and one with 120 hexes reads "#1 ( I - 120)".
  const int count = std::min<int>(static_cast<int>(area->hexes.size()), kAreasHexCountCap);
  return caption + " ( " + formationAreaTypeMark(area->active) + " " + std::to_string(count) +
         (count == kAreasHexCountCap ? "+" : "") + ")";
}

// Fills the page's values from a stored area; commitAreaFormation maps the same fields back, so a
// field added here needs its partner there.
void showFormationAreaValues(const FormationAreaRecord& area) {
  FormationAreasState& state = formationAreasState();
  state.values = {.suppression = area.suppressed,
                  .startTurn = area.startTurn,
                  .stopTurn = area.stopTurn,
                  .type = area.active,
                  .priority = area.priority,
                  .objectiveType = area.objectiveTrigger};
  for (size_t list = 0; list < kAreaObjectiveLists; ++list) {
    // Lists 0 to 2 are the enemy objectives and lists 3 to 5 the friendly ones, so list 4 is
    // friendly objective 1.
    const int16_t objective = list < 3 ? area.enemyObjectives[list] : area.friendlyObjectives[list - 3];
    chooseAreaObjective(list, objective);
    // Keeps the stored number itself, because a list may be unable to show it as a chosen row.
    state.loadedObjectives[list] = objective;
  }
}

// Without a current formation the names are blanked rather than left from the last one shown.
void fillAreaFormationTexts() {
  FormationAreasState& state = formationAreasState();
  const FormationRecord& shown = state.shown;
  loadNameField(state.name, state.current == -1 ? std::string() : shown.name);
  const auto& links = shown.areaIndexes;
  // Six 16-bit numbers of at most six characters with five spaces make 41 characters, which fits
  // the 48 of the buffer with its end mark.
  std::snprintf(state.areaIndexText.data(), state.areaIndexText.size(), "%d %d %d %d %d %d", links[0], links[1],
                links[2], links[3], links[4], links[5]);
  for (size_t entry = 0; entry < state.entryNames.size(); ++entry) {
    loadNameField(state.entryNames[entry], state.current == -1 ? std::string() : shown.entryNames[entry]);
  }
}

void markAreaFormationFields() {
  if (formationAreasState().dialogShown == 0) return;
  setPageFieldsErase(1, 0);
}

// Row colour for the list: the usual side colour when the formation has side 0 or its areas pass
// the check against the scenario's turn count, otherwise a warning colour.
uint16_t areasRowColour(GraphicsSystem& graphics, const FormationRecord& formation, bool current) {
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  // The index is the distance from the start of the vector, so `formation` must be an element of
  // the database list itself. A copy such as the state's shown record would give a meaningless
  // index.
  const auto index = static_cast<int16_t>(&formation - formations.data());
  if (formation.side == 0 || formationAreasCoverTurns(index, activeScenario().turnCount)) {
    return formationSideRowColour(graphics, formation, current);
  }
  const bool rgb555 = graphics.qvgsIsRgb555();
  // The current row gets the same light red for either side; the other rows are red for side 2 and
  // blue for the rest.
  if (current) return packColour(rgb555, 255, 64, 64);
  return formation.side == 2 ? packColour(rgb555, 255, 0, 0) : packColour(rgb555, 64, 64, 255);
}

}  // namespace

// Replaces everything the page shows, without writing back what was there, so callers commit first
// if the old values matter. An index outside the list is turned into -1 and leaves an empty page.
void loadAreaFormation(int16_t index) {
  FormationAreasState& state = formationAreasState();
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  if (index < 0 || static_cast<size_t>(index) >= formations.size()) index = -1;
  ControlRecord* typing = pauseTextEntry();
  // A slot without an area shows what a new area starts with, Suppression "Normal" too.
  state.values = AreaPageValues{};
  state.current = index;
  state.shown = index == -1 ? FormationRecord{} : formations[static_cast<size_t>(index)];
  fillAreaFormationTexts();
  std::snprintf(state.slotText.data(), state.slotText.size(), "#%d ", state.slot + 1);
  // Reset before the area is looked up, so a slot without one does not keep the previous slot's
  // objectives.
  state.loadedObjectives.fill(-1);
  for (size_t list = 0; list < kAreaObjectiveLists; ++list) chooseAreaObjective(list, -1);
  if (const FormationAreaRecord* area = shownFormationSlotArea()) {
    showFormationAreaValues(*area);
    const std::string count = " (" + std::to_string(area->hexCount) + ")";
    // The third slot with 12 hexes gives "#3  (12)"; without an area the text set earlier, "#3 ",
    // remains.
    std::snprintf(state.slotText.data(), state.slotText.size(), "#%d %s", state.slot + 1, count.c_str());
  }
  // Taken after the choices are set, with or without an area, so the commit can tell whether the
  // user has since moved a list.
  state.loadedChoices = state.objectiveChoices;
  state.loadedFirstRows = state.objectiveFirstRows;
  markAreaFormationFields();
  setAreaFormationCountry(state.shown.country);
  drawFormationAreasRoster();
  resumeTextEntry(typing);
  drawFormationAreasCaptions();
  drawAreaVariantSummary();
}

// Writes only when the current index is inside the list. A slot without an area gets no new one
// here: its values stay in the page state, and only the country is stored.
void commitAreaFormation() {
  FormationAreasState& state = formationAreasState();
  std::vector<FormationRecord>& formations = gameDatabase().formations;
  if (state.current < 0 || static_cast<size_t>(state.current) >= formations.size()) return;
  // Text entry is ended before the values are read below.
  endTextEntry();
  if (FormationAreaRecord* area = shownFormationSlotArea()) {
    const AreaPageValues& values = state.values;
    area->suppressed = values.suppression;
    area->startTurn = values.startTurn;
    area->stopTurn = values.stopTurn;
    area->active = values.type;
    area->priority = values.priority;
    area->objectiveTrigger = values.objectiveType;
    for (size_t list = 0; list < kAreaObjectiveLists; ++list) {
      // A list left as loaded keeps what was stored, even an objective it does not offer.
      const bool untouched = state.objectiveChoices[list] == state.loadedChoices[list] &&
                             state.objectiveFirstRows[list] == state.loadedFirstRows[list];
      const int16_t objective = untouched ? state.loadedObjectives[list] : chosenAreaObjective(list);
      if (list < 3) {
        area->enemyObjectives[list] = objective;
      } else {
        area->friendlyObjectives[list - 3] = objective;
      }
    }
  }
  drawFormationAreasRoster();
  // The country is the only part of the shown copy that goes back into the formation; the area's
  // fields were written straight to its record.
  formations[static_cast<size_t>(state.current)].country = state.shown.country;
}

// The links are written to the formations, so the shown copy keeps the old ones until the load
// below. With `quietly` that load is left to the caller.
void relinkAreaFormations(bool quietly) {
  FormationAreasState& state = formationAreasState();
  linkFormationAreasOfVariant(state.variant);
  if (quietly) return;
  loadAreaFormation(state.current);
  drawFormationAreasList(-1);
}

void drawFormationAreasCaptions() {
  const FormationAreasState& state = formationAreasState();
  // These strings own the text that the caption pointers refer to, so they have to live until the
  // captions are drawn at the end.
  std::array<std::string, kFormationAreaSlots> slotCaptions;
  for (size_t slot = 0; slot < slotCaptions.size(); ++slot) slotCaptions[slot] = formationAreaSlotCaption(slot);
  std::array<const char*, kCommandGridButtons> captions = {"Create/Modify Region",
                                                           "",
                                                           "Copy all Historic to Variant",
                                                           "",
                                                           "",
                                                           "",
                                                           "",
                                                           "",
                                                           "",
                                                           "10",
                                                           "Make Text File",
                                                           "Go Back",
                                                           "Previous Page",
                                                           "Editor",
                                                           "Next Page"};
  // Slot 0 goes to position 3, which is id 67 in a grid that starts at id 64.
  for (size_t slot = 0; slot < slotCaptions.size(); ++slot) captions[3 + slot] = slotCaptions[slot].c_str();
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  {
    const DisplayLock lock(graphics);
    for (int16_t id = kAreasFirstSlotButton; id < kAreasFirstSlotButton + kFormationAreaSlots; ++id) {
      const ControlRecord* button = findScreenControl(id);
      if (button == nullptr) continue;
      // Clears the strip left of each slot button, so a shorter caption leaves nothing of a longer
      // one behind. For a button at x 200, y 100 the strip starts at x 121, y 118. A button
      // missing from the screen is skipped.
      graphics->qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed,
                             button->x - kAreasCaptionGap - kAreasCaptionStripWidth, button->y + kAreasCaptionDrop,
                             kAreasCaptionStripWidth, kAreasCaptionStripHeight, 0);
    }
  }
  // Exactly one slot is lit, the selected one.
  const std::array<int16_t, 1> lit = {static_cast<int16_t>(kAreasFirstSlotButton + state.slot)};
  drawLitCommandGridCaptions(kAreasFirstGridId, captions, lit);
  graphics->qvgsInvalidateScreen(0);
}

// Draws the historic entry above two columns of variants, green where the current formation has an
// area and grey where it has none.
void drawAreaVariantSummary() {
  const FormationAreasState& state = formationAreasState();
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || state.dialogShown == 0) return;
  const UiColourTable& colours = uiColours();
  const DisplayLock lock(graphics);
  for (uint8_t variant = 0; variant <= kLastAreaVariant; ++variant) {
    std::string text = variant == 0 ? "Historic" : "#" + std::to_string(variant);
    int32_t x = 560;
    int32_t y = 5;
    // The x is the right edge of the text. Variants 1 to 5 run down the left column and the later
    // ones down the right: variant 4 lands at x 512, y 85, and variant 8 at x 560, y 65.
    if (variant >= 1 && variant <= 5) {
      x = 512;
      y = 25 + 20 * (variant - 1);
    } else if (variant >= 6) {
      y = 25 + 20 * (variant - 6);
    }
    const bool has = formationHasAreaInVariant(state.current, variant);
    graphics->qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, text.c_str(), x, y,
                                     has ? colours.colourMidGreen.packed : colours.colourGrey.packed,
                                     colours.colourBlack.packed, kAreasTextFont, false, kBitmapAlignRightEdge,
                                     kNoBackground);
  }
  graphics->qvgsInvalidateScreen(0);
}

// The shared list drawing calls areasRowColour for its rows, which is how formations failing the
// turn check stand out.
void drawFormationAreasList(int16_t offsetWanted) {
  FormationAreasState& state = formationAreasState();
  drawFormationList(state.list, state.current, offsetWanted, areasRowColour);
}

// Draws from the shown copy, so a country that has been changed but not yet committed is already
// visible.
void drawFormationAreasRoster() {
  const FormationAreasState& state = formationAreasState();
  if (state.dialogShown == 0) return;
  drawFormationPatches(state.shown, kFormationAreasPlaces, true);
  drawFormationRoster(state.shown, kFormationAreasPlaces, state.selectedUnit, true);
}

// Changes the shown copy only; the formation itself gets the country at the next commit. The
// button is marked for redrawing just in the record view, where it is visible.
void setAreaFormationCountry(int16_t country) {
  FormationAreasState& state = formationAreasState();
  state.shown.country = static_cast<uint8_t>(country);
  setPopupNation(country);
  paintFormationCountryButton(country);
  if (state.dialogShown != 0) markControlDirty(kAreasCountryButton);
}

}  // namespace vostrel
