/*
 * Moves a formation between the game database and the page. loadFormation copies the record into
 * state.edit, fills the text buffers and redraws; commitFormationEdit takes the texts back into
 * the copy and then writes the whole copy over the record. Between the two, edits live in the page
 * state alone, so a commit has to precede the next load if they are to be kept. The roster and
 * badges are drawn from the copy, the list from the database.
 */
#include "editor/forces/formations/formation_records.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <span>
#include <string_view>

#include "ai/selection/formation_tally.h"
#include "data/game_database.h"
#include "editor/forces/formations/formation_fields.h"
#include "editor/forces/formations/formation_list.h"
#include "editor/forces/formations/formation_page_state.h"
#include "editor/page_grid/fields/name_field.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "editor/scenario_variants.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr std::array<const char*, kFormationEntryCount> kFormationEntryCaptions = {
    "Assets", "Assets", "Sub I", "Sub II", "Sub III", "Sub IV", "Sub V", "Sub VI"};
constexpr int kFormationEntryLimit = 12;
// An evolving unit weighs so much that its entry's count shows it whatever else is there.
constexpr int kFormationEvolvingWeight = 10000;
// One evolving unit beside three others counts -10000 + 3 = -9997, still below this mark.
constexpr int kFormationEvolvingCount = -9000;
constexpr uint8_t kFormationLastEvolveKind = 6;
constexpr uint8_t kFormationLastVariantStatus = 2;
constexpr uint8_t kFormationLastVariant = 10;

// The attribute lets the compiler check the arguments against the format. Text too long for the
// buffer is cut and still ends in a zero.
[[gnu::format(printf, 2, 3)]] void formationPrint(std::span<char> text, const char* format, ...) {
  va_list values;
  va_start(values, format);
  std::vsnprintf(text.data(), text.size(), format, values);
  va_end(values);
}

void fillFormationEntryCaptions(int16_t index) {
  FormationPageState& state = formationPageState();
  std::array<int, kFormationEntryCount> counts{};
  if (index != -1) {
    for (const UnitRecord& unit : gameDatabase().units) {
      // Headquarters aren't counted, and the range check keeps a unit's subFormation from indexing
      // past counts.
      if (unit.formationIndex != index || unit.unitType == kUnitTypeHeadquarters ||
          unit.subFormation >= kFormationEntryCount) {
        continue;
      }
      const bool evolving = unit.evolveKind >= 1 && unit.evolveKind <= kFormationLastEvolveKind;
      counts[unit.subFormation] += evolving ? -kFormationEvolvingWeight : 1;
    }
  }
  for (size_t entry = 0; entry < counts.size(); ++entry) {
    std::array<char, 32>& caption = state.entryCaptions[entry];
    const int count = counts[entry];
    // Five units in entry 2 give "Sub I [ 5 ]" and 13 give "error 13 units"; index -1 leaves every
    // count at 0 and so the plain captions.
    if (count == 0) {
      formationPrint(caption, "%s", kFormationEntryCaptions[entry]);
    } else if (count <= kFormationEvolvingCount) {
      formationPrint(caption, "Evolving Regt");
    } else if (count <= kFormationEntryLimit) {
      formationPrint(caption, "%s [ %d ]", kFormationEntryCaptions[entry], count);
    } else {
      formationPrint(caption, "error %d units", count);
    }
  }
}

// OMA slot k is numbered 11, 12, 1 .. 10; a formation without a side names them by number.
void fillFormationOmaNames(uint8_t side) {
  FormationPageState& state = formationPageState();
  for (int slot = 0; slot < kOmasPerSide; ++slot) {
    auto& buffer = state.omaNames[static_cast<size_t>(slot)];
    const int number = omaDisplayNumber(slot);
    // omas is indexed with the side itself, so only 1 and 2 may reach the lookup below.
    if (side != 1 && side != 2) {
      formationPrint(buffer, "OMA #%d", number);
      continue;
    }
    const std::string& name = gameDatabase().omas[side][static_cast<size_t>(slot)].name;
    // Slot 0 without a name shows as "[ #11 ]"; a long name is cut to the buffer's 19 characters.
    if (name.empty()) {
      formationPrint(buffer, "[ #%d ]", number);
    } else {
      formationPrint(buffer, "%s", name.c_str());
    }
  }
}

void fillFormationCountTexts() {
  FormationPageState& state = formationPageState();
  if (state.current == -1) {
    formationPrint(state.formationCounts, "No Formation Selected");
    formationPrint(state.totalCounts, "No Formation Selected");
    return;
  }
  const FormationTally tally = tallyFormationUnits(state.current, true);
  formationPrint(state.formationCounts, "Formation: #Units = %d  #Steps = %d", tally[kOwnAvailableUnits],
                 tally[kOwnAvailableSteps]);
  formationPrint(state.totalCounts, "Total:  #Units = %d   #Steps = %d", tally[kChainAvailableUnits],
                 tally[kChainAvailableSteps]);
}

void fillFormationTexts() {
  FormationPageState& state = formationPageState();
  loadNameField(state.name, state.edit.name);
  for (size_t entry = 0; entry < state.entryNames.size(); ++entry) {
    loadNameField(state.entryNames[entry], state.edit.entryNames[entry]);
  }
  for (size_t limit = 0; limit < state.cohesionTexts.size(); ++limit) {
    formationPrint(state.cohesionTexts[limit], "%d", state.edit.cohesionSteps[limit]);
    // commitFormationEdit compares with this copy to see which limits were typed over.
    state.loadedCohesionTexts[limit] = state.cohesionTexts[limit];
  }
}

// The leading decimal number of a typed text, 0 when it has none.
int16_t formationCohesionValue(const std::array<char, kFormationCohesionLength + 1>& text) {
  // from_chars doesn't skip leading spaces, so they are removed first.
  std::string_view typed(text.data());
  while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
  // Stays 0 when from_chars finds no number: "12x" gives 12, "x" gives 0.
  int value = 0;
  std::from_chars(typed.data(), typed.data() + typed.size(), value);
  return static_cast<int16_t>(value);
}

int16_t formationSubPageId() {
  return formationPageState().subPage == kFormationSubPageEntries ? kFirstPageId
                                                                  : static_cast<int16_t>(kFirstPageId + 1);
}

}  // namespace

// Changes the copy alone; the record gets the country at the next commit. The menu's nation and
// the flag on the button follow at once.
void setFormationDataCountry(int16_t country) {
  FormationPageState& state = formationPageState();
  state.edit.country = static_cast<uint8_t>(country);
  setPopupNation(country);
  paintFormationCountryButton(country);
  if (state.dialogShown != 0) markControlDirty(kFormationCountryButton);
}

void loadFormation(int16_t index, bool wholePage) {
  FormationPageState& state = formationPageState();
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  // Any index outside the list, not just -1, means no formation.
  if (index < 0 || static_cast<size_t>(index) >= formations.size()) index = -1;
  // Typing is held up while the buffers it may be writing to are refilled, and resumed further
  // down with the same control.
  ControlRecord* typing = pauseTextEntry();
  state.current = index;
  if (index == -1) {
    state.edit = FormationRecord{};
    // The blank copy still gets an id, chosen with both the formations and the variants in view.
    state.edit.uniqueId = nextFreeFormationId(formations, gameGlobals().formationVariants);
  } else {
    state.edit = formations[static_cast<size_t>(index)];
    // A status or variant past the lists would leave the pop-up list without a choice.
    if (state.edit.variantStatus > kFormationLastVariantStatus) state.edit.variantStatus = 0;
    if (state.edit.variant > kFormationLastVariant) state.edit.variant = 0;
  }
  // The texts are made from state.edit, so it has to be complete by now, corrections included.
  fillFormationEntryCaptions(index);
  fillFormationTexts();
  fillFormationOmaNames(index == -1 ? 0 : state.edit.side);
  fillFormationCountTexts();
  if (state.dialogShown != 0) {
    drawFormationDataPatches();
    setPageFieldsErase(1, kEveryPageId);
    if (!wholePage) setPageFieldsErase(1, static_cast<int16_t>(formationSubPageId() - kEveryPageId));
  }
  setFormationDataCountry(state.edit.country);
  drawFormationDataRoster();
  resumeTextEntry(typing);
  // The predicate accepts every index within the list, so no formation is passed over as a
  // neighbour.
  state.neighbours =
      findListedNeighbours(formations.size(), state.current, [&](size_t at) { return at < formations.size(); });
}

void commitFormationEdit() {
  FormationPageState& state = formationPageState();
  FormationRecord* formation = recordAt(gameDatabase().formations, state.current);
  if (formation == nullptr) return;
  // A status other than 0 ties the formation to the variant in use; with status 0 the stored
  // variant stays.
  if (state.edit.variantStatus != 0) state.edit.variant = currentScenarioVariant();
  // Has to come before the buffers are read, or text still being typed could be missed.
  commitTextEntry();
  storeNameField(state.name, state.edit.name);
  for (size_t entry = 0; entry < state.entryNames.size(); ++entry) {
    storeNameField(state.entryNames[entry], state.edit.entryNames[entry]);
  }
  drawFormationDataPatches();
  for (size_t limit = 0; limit < state.cohesionTexts.size(); ++limit) {
    // Untouched texts are skipped: a value such as -12345 would have been cut to "-1234" for the
    // field, and parsing that would alter it.
    if (state.cohesionTexts[limit] == state.loadedCohesionTexts[limit]) continue;
    state.edit.cohesionSteps[limit] = formationCohesionValue(state.cohesionTexts[limit]);
  }
  *formation = state.edit;
}

// The list isn't tied to dialogShown, unlike the roster and badges below.
void drawFormationDataList(int16_t offsetWanted) {
  FormationPageState& state = formationPageState();
  drawFormationList(state.list, state.current, offsetWanted, formationSideRowColour);
}

// Nothing is drawn while the dialog is hidden; the last argument tells whether the entries
// sub-page is up.
void drawFormationDataRoster() {
  const FormationPageState& state = formationPageState();
  if (state.dialogShown == 0) return;
  drawFormationRoster(state.edit, kFormationDataPlaces, state.selectedUnit, state.subPage == kFormationSubPageEntries);
}

void drawFormationDataPatches() {
  const FormationPageState& state = formationPageState();
  if (state.dialogShown == 0) return;
  drawFormationPatches(state.edit, kFormationDataPlaces, state.subPage == kFormationSubPageEntries);
}

}  // namespace vostrel
