/*
 * Builds the page's control table once, on first use, and hands out a bare pointer to it. The
 * value and status fields are bound by address to the edit copy and the text buffers in
 * formationPageState(), so loading a formation rewrites those and leaves the table as it is. This
 * works because the state is one static object that stays in place. The pop-up lists are static
 * too, since the controls keep pointers to their items.
 */
#include "editor/forces/formations/formation_fields.h"

#include <array>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "editor/forces/formations/formation_page_state.h"
#include "editor/page_grid/frame/data_page_frame.h"
#include "editor/page_grid/fields/field_controls.h"
#include "ui/screen/screen_pages.h"

namespace vostrel {

namespace {

constexpr int kFormationLastPatch = 239;
constexpr int kFormationPatchColumns = 16;
// Entry rows start at y 130 in steps of 56, the same step as entryPitch in kFormationDataPlaces,
// so that fields, roster and badges line up. A change here has to be made there and in the roster
// areas too.
constexpr int16_t kFormationEntryRowY = 130;
constexpr int16_t kFormationEntryRowPitch = 56;
constexpr uint8_t kFormationRadiusMax = 100;
constexpr uint8_t kFormationBonusMax = 250;

// The lists are passed on as bare pointers without a length, so the empty last item has to stay as
// the end mark.
std::array<PopupMenuItem, 3> formationTimedItems = {
    {textItem(0, "Always"), textItem(1, "Only If In Supply      "), {}}};
std::array<PopupMenuItem, 2> formationHistoricItems = {{textItem(0, "Historic Unit"), {}}};
std::array<PopupMenuItem, 4> formationVariantItems = {
    {textItem(0, "As Historic  "), textItem(1, "Modified"), textItem(2, "Added"), {}}};

// Badge v in the menu's grid of 16 columns of 30 x 28 boxes.
std::vector<PopupMenuItem> buildFormationPatchItems() {
  // The menu items keep only the c_str() pointers, so the strings must outlive this call and stay
  // put. A deque doesn't move its elements when it grows at the end; a vector would, and a short
  // text such as "Patch 17" can sit inside the string object and move with it.
  static std::deque<std::string> texts;
  std::vector<PopupMenuItem> items;
  for (int patch = 0; patch <= kFormationLastPatch; ++patch) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "Patch %2d", patch);
    const char* shown = patch == 0 ? "Not defined" : texts.emplace_back(text.data()).c_str();
    // One pixel is left between boxes, hence the steps of 31 and 29. Patch 37 is in column 5 of
    // row 2, at x 5 + 155 = 160 and y 7 + 58 = 65.
    items.push_back({.type = kPopupFormationBadge,
                     .id = static_cast<int16_t>(patch),
                     .text = shown,
                     .x = static_cast<int16_t>(5 + 31 * (patch % kFormationPatchColumns)),
                     .y = static_cast<int16_t>(7 + 29 * (patch / kFormationPatchColumns)),
                     .w = 30,
                     .h = 28});
  }
  items.push_back({});
  return items;
}

// Built once and shared by the superior, command and entry badge lists; the vector isn't touched
// again, so the pointer stays valid.
PopupMenuItem* formationPatchItems() {
  static std::vector<PopupMenuItem> items = buildFormationPatchItems();
  return items.data();
}

// The OMA list shows the page's name buffers, refilled with each formation.
PopupMenuItem* formationOmaItems() {
  static std::vector<PopupMenuItem> items = [] {
    std::vector<PopupMenuItem> made{textItem(0, "-                      ")};
    auto& names = formationPageState().omaNames;
    for (size_t slot = 0; slot < names.size(); ++slot) {
      // The item points at the buffer itself, so fillFormationOmaNames changes the menu's text
      // without rebuilding the list. Ids are slot + 1 because 0 is taken by the dash.
      made.push_back(textItem(static_cast<int16_t>(slot + 1), names[slot].data()));
    }
    made.push_back({});
    return made;
  }();
  return items.data();
}

ControlRecord formationButton(int16_t id, int16_t x, int16_t y, int16_t w, int16_t h, int16_t cellX) {
  return {.kind = kControlPictureButton, .id = id, .x = x, .y = y, .w = w, .h = h, .cellX = cellX, .cellY = 601};
}

ControlRecord formationArea(int16_t id, int16_t x, int16_t y, int16_t w, int16_t h) {
  return {.kind = kControlCommandArea, .id = id, .x = x, .y = y, .w = w, .h = h};
}

void addFormationCommonFields(std::vector<ControlRecord>& table, FormationPageState& state) {
  FormationRecord& edit = state.edit;
  table.push_back(fieldCaption(kEveryPageId, 100, 10, "Formation Name"));
  table.push_back(textField(kEveryPageId, 250, 10, state.name.data(), kFormationNameLength));
  table.push_back(fieldCaption(kEveryPageId, 10, 40, "Set Superior Patch"));
  table.push_back(listField(kEveryPageId, 250, 40, &edit.superiorPatch, formationPatchItems()));
  table.push_back(listField(kEveryPageId, 445, 40, &edit.commandPatch, formationPatchItems()));
  table.push_back(fieldCaption(kEveryPageId, 10, 70, "Formation Res OMA"));
  table.push_back(listField(kEveryPageId, 250, 70, &edit.reserveOma, formationOmaItems()));
  table.push_back(fieldCaption(kEveryPageId, 10, 100, "Timed Replacements"));
  table.push_back(listField(kEveryPageId, 250, 100, &edit.timedReplacements, formationTimedItems.data()));
  table.push_back(fieldCaption(kEveryPageId, 504, 129, "Variant Status"));
  // Starts with the historic list; useFormationVariantStatusList can replace it later.
  table.push_back(listField(kEveryPageId, 486, 159, &edit.variantStatus, formationHistoricItems.data()));
}

void addFormationEntryFields(std::vector<ControlRecord>& table, FormationPageState& state) {
  FormationRecord& edit = state.edit;
  table.push_back(fieldCaption(kFormationEntriesPage, 493, 205, "Radius"));
  table.push_back(fieldCaption(kFormationEntriesPage, 600, 205, "Bonus"));
  for (size_t entry = 0; entry < kFormationEntryCount; ++entry) {
    // Entry 3, for example, is at 130 + 56 * 3 = 298, and its roster area below it at 325.
    const auto y = static_cast<int16_t>(kFormationEntryRowY + kFormationEntryRowPitch * static_cast<int16_t>(entry));
    table.push_back(statusField(kFormationEntriesPage, 10, y, state.entryCaptions[entry].data()));
    table.push_back(textField(kFormationEntriesPage, 180, y, state.entryNames[entry].data(), kFormationNameLength));
    // The assets have no radius or bonus of their own.
    if (entry >= 2) {
      table.push_back(numberField(kFormationEntriesPage, 500, y, &edit.entryRange[entry], kFormationRadiusMax));
      table.push_back(numberField(kFormationEntriesPage, 600, y, &edit.entrySupport[entry], kFormationBonusMax));
    }
    table.push_back(listField(kFormationEntriesPage, 700, y, &edit.entryPatch[entry], formationPatchItems()));
  }
}

// The limits are edited as texts of up to five characters, not as number fields, so they reach
// state.edit only when commitFormationEdit parses them.
void addFormationAiDataFields(std::vector<ControlRecord>& table, FormationPageState& state) {
  auto& cohesion = state.cohesionTexts;
  table.push_back(statusField(kFormationAiDataPage, 10, 220, state.formationCounts.data()));
  table.push_back(fieldCaption(kFormationAiDataPage, 10, 280, "Direct Cohesion (steps)   Min (MFV)"));
  table.push_back(
      textField(kFormationAiDataPage, 320, 280, cohesion[kDirectCohesionMin].data(), kFormationCohesionLength));
  table.push_back(fieldCaption(kFormationAiDataPage, 410, 280, "Max (OFV)"));
  table.push_back(
      textField(kFormationAiDataPage, 540, 280, cohesion[kDirectCohesionMax].data(), kFormationCohesionLength));
  table.push_back(statusField(kFormationAiDataPage, 10, 340, state.totalCounts.data()));
  table.push_back(fieldCaption(kFormationAiDataPage, 10, 400, "Total  Cohesion (steps)   Min (MFV)"));
  table.push_back(
      textField(kFormationAiDataPage, 320, 400, cohesion[kTotalCohesionMin].data(), kFormationCohesionLength));
  table.push_back(fieldCaption(kFormationAiDataPage, 410, 400, "Max (OFV)"));
  table.push_back(
      textField(kFormationAiDataPage, 540, 400, cohesion[kTotalCohesionMax].data(), kFormationCohesionLength));
}

std::vector<ControlRecord>& formationControlTable() {
  static std::vector<ControlRecord> table = [] {
    std::vector<ControlRecord> made;
    FormationPageState& state = formationPageState();
    addDataPageFrame(made);
    made.push_back(formationButton(kFormationCountryButton, 20, 10, 47, 28, 356));
    made.push_back(formationButton(kFormationEarlierButton, 60, 590, 27, 27, 404));
    made.push_back(formationButton(kFormationRenumberButton, 107, 590, 27, 27, 432));
    made.push_back(formationButton(kFormationLaterButton, 154, 590, 27, 27, 460));
    made.push_back(formationArea(kFormationCommanderArea, 370, 39, 26, 26));
    // Entry 0 gets id 11 and entry 7 id 18, the last roster area, at y 157 + 56 * 7 = 549. Origin
    // and step repeat rosterX, rosterY and entryPitch of kFormationDataPlaces.
    for (int16_t entry = 0; entry < kFormationEntryCount; ++entry) {
      made.push_back(formationArea(static_cast<int16_t>(kFormationFirstRosterArea + entry), 124,
                                   static_cast<int16_t>(157 + 56 * entry), 356, 26));
    }
    addFormationCommonFields(made, state);
    addFormationEntryFields(made, state);
    addFormationAiDataFields(made, state);
    // formationDataControls gives out no length, so an empty record ends the table; further
    // controls must go before it.
    made.push_back(ControlRecord{});
    return made;
  }();
  return table;
}

}  // namespace

ControlRecord* formationDataControls() { return formationControlTable().data(); }

// Finds the control by the address it is bound to, not by its position, so fields can be inserted
// before it. The stored status is left alone; just the list on offer changes.
void useFormationVariantStatusList(bool underVariant) {
  PopupMenuItem* items = underVariant ? formationVariantItems.data() : formationHistoricItems.data();
  for (ControlRecord& control : formationControlTable()) {
    if (control.value == &formationPageState().edit.variantStatus) control.items = items;
  }
}

}  // namespace vostrel
