// The computer opponent's plans made through the window as a designer makes
// them, in a program of its own on a copy of the kit's game folder: a unit
// is given a formation, a country's rule and a combat table's cell are
// changed, an area of operation is painted for the formation, an operation
// of that formation is made, named and given the area, and an opportunity
// card is made; the plan and the battle are saved. The program's own
// loaders read the folder back: every edit is there, and every other record
// is as the same pages visited without an edit, and a save, leave it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/autoplay_game.h"
#include "data/files/ai_plan_files.h"
#include "data/formation_lookup.h"
#include "data/game_database.h"
#include "shell/play_support/demo_play_steps.h"
#include "editor_script_steps.h"
#include "editor/plans/ai_operations/edit_operations/edit_operations_page.h"
#include "editor/plans/ai_operations/edit_operations/edit_operations_state.h"
#include "editor/plans/ai_operations/operation_area/operation_area_hexes.h"
#include "editor/plans/ai_operations/operation_area/operation_area_page.h"
#include "editor/plans/ai_operations/operation_area/operation_area_state.h"
#include "editor/plans/ai_operations/operations_page/ai_operations_controls.h"
#include "editor/plans/ai_operations/operations_page/ai_operations_page.h"
#include "editor/plans/ai_operations/operations_page/ai_operations_state.h"
#include "editor/plans/area_painter/area_painter_page.h"
#include "editor/plans/area_painter/area_painter_state.h"
#include "editor/scenario/combat_tables/combat_tables_page.h"
#include "editor/scenario/combat_tables/combat_tables_state.h"
#include "editor/scenario/country_data/country_side_page.h"
#include "editor/scenario/country_data/country_side_state.h"
#include "editor/editor_installer.h"
#include "editor/plans/formation_areas/formation_areas_page.h"
#include "editor/plans/formation_areas/formation_areas_state.h"
#include "editor/hub/editor_hub.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "editor/round_trip/page_visits.h"
#include "editor/round_trip/round_trip_fixture.h"
#include "editor/scenario_save.h"
#include "editor/forces/units/units_page.h"
#include "editor/forces/units/units_page_state.h"
#include "game/view/map_view_state.h"
#include "loading/scenario_loading.h"
#include "shell/play_support/pointer_gestures.h"
#include "shell/prompts/prompt.h"
#include "shell/play_support/scripted_runs.h"
#include "support/files/temp_folder.h"
#include "ui/screen/screen_state.h"
#include "ui/services/editor_screen_services.h"

namespace vostrel::editor_plans_play_test {
namespace {

namespace fs = std::filesystem;

using test::Hex;
using test::Script;
using test::ScriptReport;
using test::ScriptStep;

// The hub's buttons.
constexpr int16_t kUnitsButton = 50;
constexpr int16_t kCrtsButton = 57;
constexpr int16_t kCountryDataButton = 58;
constexpr int16_t kAiButton = 60;
constexpr int16_t kAreasButton = 63;
constexpr int16_t kSaveScenario = 96;
// The pages' buttons.
constexpr int16_t kNextUnit = 36;
constexpr int16_t kNewRecord = 38;
constexpr int16_t kCountryRulesView = 64;
constexpr int16_t kPaintArea = 64;
constexpr int16_t kSelectRegions = 64;
constexpr int16_t kPaintSelect = 64;
constexpr int16_t kOpportunityCards = 65;
constexpr int16_t kEditOperations = 66;
constexpr int16_t kFirstAreaSlot = 67;
constexpr int16_t kPrimaryHexesButton = 79;
constexpr int16_t kHqParkButton = 84;
constexpr int16_t kSaveOperation = 73;
constexpr int16_t kGoBack = 75;
constexpr int16_t kEditor = 77;
// No screen has a control of this id: a step aimed at it fails.
constexpr int16_t kNoSuchControl = -32000;
// The armed-tool word while "Paint Area" or "Paint [Select]" is on, and
// while the operation area's list has "Primary Hexes" or "HQ Park" chosen.
constexpr int16_t kAreaPaintKey = 33;
constexpr int16_t kPrimaryKey = 35;
constexpr int16_t kHqParkKey = 40;

constexpr const char* kRoadMovementTyped = "37";
constexpr uint8_t kRoadMovement = 37;
constexpr uint8_t kAttackerThreeLosses = 3;
constexpr uint8_t kAreaActive = 1;
constexpr uint8_t kHistoricVariant = 0;
constexpr const char* kOperationName = "Ridge Push";
constexpr const char* kCardName = "Flank Raid";
// A run of hexes held by one side: the area takes all but the last; the
// operation paints the first three, and the last lies outside its region.
constexpr size_t kHeldRun = 5;
constexpr size_t kAreaHexCount = 4;
constexpr size_t kOperationHexCount = 3;
constexpr size_t kHqParkHex = 2;
constexpr size_t kOutsideHex = 4;

// What the run learns on its way and later steps aim at (in the program's process).
struct PlansRoad {
  int16_t unitFormation = -1;
  int16_t areaFormation = -1;
  int areaSlot = 0;  // 1..6
  std::vector<Hex> heldHexes;
  int16_t planSide = 0;
  int16_t planBase = -1;
  size_t listLength = 0;
};

PlansRoad& road() {
  static PlansRoad road;
  return road;
}

std::string hexListText(const std::vector<Hex>& hexes) {
  std::string text;
  for (const Hex& hex : hexes) text += std::to_string(hex.column) + "," + std::to_string(hex.row) + ";";
  return text;
}

std::vector<Hex> hexesOfText(const std::string& text) {
  std::vector<Hex> hexes;
  std::istringstream in(text);
  Hex hex;
  char comma = 0;
  char end = 0;
  while (in >> hex.column >> comma >> hex.row >> end) hexes.push_back(hex);
  return hexes;
}

// A click on the control that `id` names when the step runs; a fault when the screen has none.
void appendClickOn(Script& script, const std::string& name, std::function<int16_t()> id) {
  script.push_back(test::check(name + ": the control shown", [id] { return findScreenControl(id()) != nullptr; }));
  script.push_back(test::clickAt(name, [id] { return test::controlCentre(*findScreenControl(id())); }));
}

// Whether a click there lands on the map: no control shown but the map view covers it.
bool isOpenMapPoint(test::ScreenPoint point) {
  bool covered = false;
  forEachControl(screenState().table, [&](const ControlRecord& control) {
    if (control.kind == kControlMapView || control.drawnState == kControlStateHidden) return;
    covered = covered || (point.x >= control.x && point.x < control.x + control.w && point.y >= control.y &&
                          point.y < control.y + control.h);
  });
  return !covered;
}

// The side holding the hex, 0 for a hex off the map or held by neither.
uint16_t holdingSide(Hex hex) {
  const HexCell* cell = test::cellOf(hex);
  if (cell == nullptr || hexField(*cell, kTerrain) == 0) return 0;
  const uint16_t side = hexField(*cell, kControl);
  return side == kControlSide1 || side == kControlSide2 ? side : 0;
}

// A column's run of hexes held by one side, well inside the view and clear of the page's controls.
std::vector<Hex> heldHexesInView() {
  const Hex origin = test::viewOrigin();
  const MapViewLayout& layout = mapViewLayout();
  constexpr int16_t kMargin = 2;
  for (int16_t column = origin.column + kMargin; column <= origin.column + layout.visibleColumns - kMargin; ++column) {
    for (int16_t row = origin.row + kMargin; row <= origin.row + layout.visibleRows - kMargin; ++row) {
      std::vector<Hex> run;
      const uint16_t side = holdingSide({column, row});
      for (int16_t next = row; side != 0 && run.size() < kHeldRun; ++next) {
        const Hex hex{column, next};
        if (holdingSide(hex) != side || !test::wellInsideTheWindow(hex, kMargin) ||
            !isOpenMapPoint(test::hexCentre(hex))) {
          break;
        }
        run.push_back(hex);
      }
      if (run.size() == kHeldRun) return run;
    }
  }
  return {};
}

// Clicks on the held hexes [first, end), each where the view shows it when the click is made.
void appendHexClicks(Script& script, const std::string& what, size_t first, size_t end) {
  for (size_t hex = first; hex < end; ++hex) {
    const std::string name = what + " " + std::to_string(hex);
    script.push_back(test::check(name + " in view", [hex] {
      const Hex shown = road().heldHexes.at(hex);
      return test::wellInsideTheWindow(shown, 1) && isOpenMapPoint(test::hexCentre(shown));
    }));
    script.push_back(test::clickAt(name, [hex] { return test::hexCentre(road().heldHexes[hex]); }));
  }
}

// The painted hex of the operation area page at the held hex, null when it is not painted.
const AiAreaHex* operationHexAt(size_t held) {
  const Hex wanted = road().heldHexes.at(held);
  return listedOperationAreaHex(wanted.column, wanted.row);
}

void appendBackToTheHub(Script& script, const std::string& from) {
  script.push_back(test::clickControl(kGoBack));
  script.push_back(test::awaitPage("the hub after " + from, drawEditorHub));
}

bool headsAFormation(int16_t unit) {
  return std::ranges::any_of(gameDatabase().formations,
                             [unit](const FormationRecord& formation) { return formation.hqUnit == unit; });
}

// "Next" pressed until the page shows a unit of a formation that heads none:
// moving it leaves every other unit under its headquarters.
ScriptStep stepToAFormationMember() {
  const ScriptStep next = test::clickControl(kNextUnit);
  return {"a unit under a headquarters", [next, pressedOn = int16_t{-1}]() mutable {
            const UnitsPageState& state = unitsPageState();
            if (state.currentUnit >= 0 && state.editCopy.formationIndex >= 0 && !headsAFormation(state.currentUnit)) {
              return test::settled() ? test::StepOutcome::done : test::StepOutcome::waiting;
            }
            if (!test::stillWaiting()) return test::StepOutcome::failed;
            if (state.currentUnit == pressedOn) return test::StepOutcome::waiting;
            pressedOn = state.currentUnit;
            return next.act() == test::StepOutcome::failed ? test::StepOutcome::failed : test::StepOutcome::waiting;
          }};
}

void appendUnitGivenAFormation(Script& script) {
  script.push_back(test::clickControl(kUnitsButton));
  script.push_back(test::awaitPage("the units page", drawUnitsPage));
  script.push_back(test::clickControl(kEditor));
  script.push_back(test::awaitThat("the unit's fields shown", [] {
    const ControlRecord* field = test::listFieldOf(&unitsPageState().formationChoice);
    return field != nullptr && field->drawnState == kControlStateNormal;
  }));
  script.push_back(stepToAFormationMember());
  script.push_back(
      test::note("unit's formation before", [] { return std::to_string(unitsPageState().editCopy.formationIndex); }));
  script.push_back(test::chooseFromListField(
      "a formation chosen", [] { return test::listFieldOf(&unitsPageState().formationChoice); },
      [] {
        const UnitsPageState& state = unitsPageState();
        const auto item = static_cast<int16_t>(state.formationChoice == 1 ? 2 : 1);
        road().unitFormation = static_cast<int16_t>(item - 1 + state.formationOffset);
        return item;
      }));
  script.push_back(test::awaitThat("the unit in the formation",
                                   [] { return unitsPageState().editCopy.formationIndex == road().unitFormation; }));
  script.push_back(test::note("unit", [] { return std::to_string(unitsPageState().currentUnit); }));
  script.push_back(test::note("unit formation", [] { return std::to_string(road().unitFormation); }));
  appendBackToTheHub(script, "the units");
}

void appendCountryRuleChanged(Script& script) {
  script.push_back(test::clickControl(kCountryDataButton));
  script.push_back(test::awaitPage("the country page", drawCountrySideDataPage));
  appendClickOn(script, "the first country", [] {
    const auto& records = countrySidePageState().listRecords;
    const auto slot = std::find(records.begin(), records.end(), kFirstCountryRecordIndex) - records.begin();
    return static_cast<int16_t>(kFirstListSlotId + slot);
  });
  script.push_back(test::awaitThat("the country shown",
                                   [] { return countrySidePageState().currentRecord == kFirstCountryRecordIndex; }));
  script.push_back(test::clickControl(kCountryRulesView));
  script.push_back(test::awaitThat("its rules shown", [] { return countrySidePageState().countryView == 1; }));
  script.push_back(test::typeBesideLabel("Movement Road", kRoadMovementTyped));
  script.push_back(test::awaitThat("the road movement typed",
                                   [] { return countrySidePageState().countryCopy.moveRoad == kRoadMovement; }));
  appendBackToTheHub(script, "the countries");
}

void appendTableCellChanged(Script& script) {
  script.push_back(test::clickControl(kCrtsButton));
  script.push_back(test::awaitPage("the tables page", drawCombatTablesPage));
  script.push_back(test::chooseFromListField(
      "a result chosen", [] { return test::listFieldOf(&combatTablesState().columnView.attacker[0]); },
      [] { return static_cast<int16_t>(kAttackerThreeLosses); }));
  script.push_back(test::awaitThat("the result shown",
                                   [] { return combatTablesState().columnView.attacker[0] == kAttackerThreeLosses; }));
  script.push_back(test::note("table", [] { return std::to_string(combatTablesState().current); }));
  script.push_back(test::note("table column", [] { return std::to_string(combatTablesState().column); }));
  appendBackToTheHub(script, "the tables");
}

void appendAreaPainted(Script& script) {
  script.push_back(test::clickControl(kAreasButton));
  script.push_back(test::awaitPage("the areas page", drawFormationAreasPage));
  script.push_back(test::clickControl(kFirstListSlotId));
  script.push_back(test::awaitThat("a formation shown", [] { return formationAreasState().current >= 0; }));
  script.push_back(test::check("a free slot of the historic variant", [] {
    road().areaFormation = formationAreasState().current;
    for (int slot = 1; slot <= kFormationAreaSlots && road().areaSlot == 0; ++slot) {
      if (findFormationArea(road().areaFormation, slot, kHistoricVariant, false) == -1) road().areaSlot = slot;
    }
    return road().areaFormation >= 0 && road().areaSlot != 0 && formationAreasState().variant == kHistoricVariant;
  }));
  appendClickOn(script, "a free slot", [] { return static_cast<int16_t>(kFirstAreaSlot + road().areaSlot - 1); });
  script.push_back(
      test::awaitThat("the slot chosen", [] { return formationAreasState().slot + 1 == road().areaSlot; }));
  script.push_back(test::chooseFromListField(
      "made active", [] { return test::listFieldOf(&formationAreasState().values.type); },
      [] { return static_cast<int16_t>(kAreaActive); }));
  script.push_back(test::awaitThat("active shown", [] { return formationAreasState().values.type == kAreaActive; }));
  script.push_back(test::clickControl(kPaintArea));
  script.push_back(test::awaitPage("the area painter", drawAreaPainterPage));
  script.push_back(test::clickControl(kPaintArea));
  script.push_back(test::awaitThat("painting", [] { return mapToolChoice().armedTool == kAreaPaintKey; }));
  script.push_back(test::check("hexes held by a side in view", [] {
    road().heldHexes = heldHexesInView();
    return road().heldHexes.size() == kHeldRun;
  }));
  appendHexClicks(script, "area hex", 0, kAreaHexCount);
  script.push_back(
      test::awaitThat("the area painted", [] { return areaPainterState().hexes.size() == kAreaHexCount; }));
  script.push_back(test::note("area formation", [] { return std::to_string(road().areaFormation); }));
  script.push_back(test::note("area slot", [] { return std::to_string(road().areaSlot); }));
  script.push_back(test::note("held hexes", [] { return hexListText(road().heldHexes); }));
  script.push_back(test::clickControl(kGoBack));
  script.push_back(test::awaitPage("the areas page again", drawFormationAreasPage));
  appendBackToTheHub(script, "the areas");
}

// The entry of a run-time list whose value is `wanted`; 0 (none) when no entry has it.
template <size_t Size>
int16_t entryOf(const std::array<uint8_t, Size>& values, int wanted) {
  const auto found = std::find(values.begin() + 1, values.end(), wanted);
  return found == values.end() ? 0 : static_cast<int16_t>(found - values.begin());
}

void appendNewListEntryNamed(Script& script, const std::string& what, const char* name) {
  script.push_back(test::check(what + ": the list counted", [] {
    road().listLength = editedOperationsSide().operations.size();
    return true;
  }));
  script.push_back(test::clickControl(kNewRecord));
  script.push_back(test::awaitThat(what + ": made",
                                   [] { return editedOperationsSide().operations.size() == road().listLength + 1; }));
  script.push_back(test::typeBesideLabel("Operation Name", name));
  script.push_back(test::awaitThat(what + ": named",
                                   [name] { return std::string(editOperationsState().nameField.data()) == name; }));
}

// The operation's hexes painted inside its region, two made primary and one
// given the HQ park flag, the plan saved and the hexes handed to the operation.
void appendOperationAreaPainted(Script& script) {
  script.push_back(test::clickControl(kSelectRegions));
  script.push_back(test::awaitPage("the operation area", drawOperationAreaPage));
  script.push_back(test::clickControl(kPaintSelect));
  script.push_back(test::awaitThat("selecting", [] { return mapToolChoice().armedTool == kAreaPaintKey; }));
  appendHexClicks(script, "operation hex", 0, kOperationHexCount);
  appendHexClicks(script, "outside the region", kOutsideHex, kOutsideHex + 1);
  script.push_back(test::awaitThat("the operation's hexes painted",
                                   [] { return operationAreaState().hexes.size() == kOperationHexCount; }));
  script.push_back(test::clickControl(kPrimaryHexesButton));
  script.push_back(test::awaitThat("primary chosen", [] { return mapToolChoice().armedTool == kPrimaryKey; }));
  appendHexClicks(script, "primary hex", 0, 2);
  script.push_back(test::awaitThat("two hexes primary", [] {
    for (size_t held = 0; held < 2; ++held) {
      const AiAreaHex* hex = operationHexAt(held);
      if (hex == nullptr || (hex->flags & kHexClassMask) != kHexClassPrimary) return false;
    }
    return true;
  }));
  script.push_back(test::clickControl(kHqParkButton));
  script.push_back(test::awaitThat("HQ park chosen", [] { return mapToolChoice().armedTool == kHqParkKey; }));
  appendHexClicks(script, "HQ park hex", kHqParkHex, kHqParkHex + 1);
  script.push_back(test::awaitThat("an HQ park flagged", [] {
    const AiAreaHex* hex = operationHexAt(kHqParkHex);
    return hex != nullptr && (hex->flags & kHqPark) != 0;
  }));
  script.push_back(test::clickControl(kSaveOperation));
  script.push_back(test::clickControl(kGoBack));
  script.push_back(test::awaitPage("the operation again", drawEditOperationsPage));
  script.push_back(test::awaitThat(
      "the hexes handed over", [] { return editOperationsState().editCopy.areaHexes.size() == kOperationHexCount; }));
}

// The side and base of the plan that the area's formation has.
ScriptStep findTheFormationsBase(const std::string& name) {
  return test::check(name, [] {
    for (int16_t side = 1; side <= 2; ++side) {
      const std::vector<AiBaseRecord>& bases = gameGlobals().aiSideBlocks[static_cast<size_t>(side)].bases;
      for (size_t base = 0; base < bases.size(); ++base) {
        if (bases[base].formationIndex != road().areaFormation) continue;
        road().planSide = side;
        road().planBase = static_cast<int16_t>(base);
        return true;
      }
    }
    return false;
  });
}

// On the plans page, the side of the area's formation chosen and a card made.
void appendCardMade(Script& script) {
  script.push_back(test::clickControl(kAiButton));
  script.push_back(test::awaitPage("the plans page", drawAiOperationsPage));
  script.push_back(findTheFormationsBase("the area's formation has a base"));
  appendClickOn(script, "the formation's side",
                [] { return road().planSide == 1 ? kAiAxisSideButton : kAiAlliedSideButton; });
  script.push_back(test::awaitThat("the side shown", [] { return aiOperationsState().side == road().planSide; }));
  script.push_back(test::clickControl(kOpportunityCards));
  script.push_back(test::awaitPage("the cards", drawEditOperationsPage));
  appendNewListEntryNamed(script, "card", kCardName);
  script.push_back(test::clickControl(kGoBack));
  script.push_back(test::awaitPage("the plans page again", drawAiOperationsPage));
}

// The formation's base chosen and an operation made for it, its hexes
// painted; the plan is saved from the operation area page alone.
void appendOperationMade(Script& script) {
  script.push_back(findTheFormationsBase("the base found after the cards"));
  appendClickOn(script, "the formation's base", [] {
    for (int16_t slot = 0; slot < kListColumnSlots; ++slot) {
      if (recordInListSlot(aiOperationsState().listPage, slot) == road().planBase) {
        return static_cast<int16_t>(kFirstListSlotId + slot);
      }
    }
    return kNoSuchControl;
  });
  script.push_back(
      test::awaitThat("the base chosen", [] { return aiOperationsState().currentBase == road().planBase; }));
  script.push_back(test::clickControl(kEditOperations));
  script.push_back(test::awaitPage("the operations", drawEditOperationsPage));
  appendNewListEntryNamed(script, "operation", kOperationName);
  script.push_back(test::chooseFromListField(
      "with the historic variant", [] { return test::listFieldOf(&editOperationsState().variantChoice); },
      [] { return entryOf(editOperationsState().variantValues, kHistoricVariant + 1); }));
  script.push_back(test::awaitThat("the variant shown",
                                   [] { return editOperationsState().editCopy.withVariant == kHistoricVariant + 1; }));
  script.push_back(test::chooseFromListField(
      "in the area's region", [] { return test::listFieldOf(&editOperationsState().regionChoice); },
      [] { return entryOf(editOperationsState().regionValues, road().areaSlot); }));
  script.push_back(
      test::awaitThat("the region shown", [] { return editOperationsState().editCopy.spare5 == road().areaSlot; }));
  script.push_back(test::note("plan side", [] { return std::to_string(road().planSide); }));
  script.push_back(test::note("plan base", [] { return std::to_string(road().planBase); }));
  appendOperationAreaPainted(script);
  script.push_back(test::clickControl(kGoBack));
  script.push_back(test::awaitPage("the plans page once more", drawAiOperationsPage));
  appendBackToTheHub(script, "the plans");
}

Script designerScript() {
  Script script;
  test::appendEditingBrenndorf(script);
  appendUnitGivenAFormation(script);
  appendCountryRuleChanged(script);
  appendTableCellChanged(script);
  appendAreaPainted(script);
  appendCardMade(script);
  appendOperationMade(script);
  script.push_back(test::note("folder", [] { return folders().scenarioFolder; }));
  script.push_back(test::clickControl(kSaveScenario));
  script.push_back(test::awaitThat("saved", [] { return screenState().table != nullptr && !isPromptOpen(); }));
  return script;
}

// The indexes of the records that differ, or that only one list holds.
template <typename Record, typename Same>
std::vector<size_t> differingRecords(const std::vector<Record>& is, const std::vector<Record>& was, Same same) {
  std::vector<size_t> differing;
  for (size_t index = 0; index < std::max(is.size(), was.size()); ++index) {
    if (index >= is.size() || index >= was.size() || !same(is[index], was[index])) differing.push_back(index);
  }
  return differing;
}

template <typename Record>
std::vector<size_t> differingRecords(const std::vector<Record>& is, const std::vector<Record>& was) {
  return differingRecords(is, was, std::equal_to<Record>());
}

// The hexes whose cells differ; (-1, -1) first when the maps' sizes differ.
std::vector<Hex> differingHexes(const HexMap& is, const HexMap& was) {
  std::vector<Hex> hexes;
  if (is.size() != was.size() || (!is.empty() && is.front().size() != was.front().size())) hexes.push_back({-1, -1});
  for (size_t column = 0; column < std::min(is.size(), was.size()); ++column) {
    for (size_t row = 0; row < std::min(is[column].size(), was[column].size()); ++row) {
      if (!(is[column][row] == was[column][row])) {
        hexes.push_back({static_cast<int16_t>(column), static_cast<int16_t>(row)});
      }
    }
  }
  return hexes;
}

// The pages the run visits, as the in-process visit opens them.
constexpr test::PageVisit kUnitsVisit{"Units", kUnitsScreen, openUnitsPage};
constexpr test::PageVisit kCountryVisit{"Country Data", kCountrySideDataScreen, openCountrySideDataPage};
constexpr test::PageVisit kTablesVisit{"CRT's", kCombatTablesScreen, openCombatTablesPage};
constexpr test::PageVisit kAreasVisit{"Area of Op's", kFormationAreasScreen, openFormationAreasPage};
constexpr test::PageVisit kPlansVisit{"AI", kAiOperationsScreen, openAiOperationsPage};
constexpr test::PageVisit kOperationsVisit{"Edit Operations", kEditOperationsScreen, openEditOperationsPage};

// What a saved battle holds, as the program's loaders read it.
struct SavedBattle {
  GameDatabase database;
  std::vector<FormationAreaRecord> areas;
  std::array<AiSideBlock, kSideSlots> plans;
};

void readSavedBattle(const fs::path& gameFolder, SavedBattle& saved) {
  ASSERT_NO_FATAL_FAILURE(test::openBattleForEditing(gameFolder));
  ASSERT_NE(loadAiFiles(activeScenario().aiFileName), 0) << activeScenario().aiFileName;
  saved = {gameDatabase(), gameGlobals().formationAreas, gameGlobals().aiSideBlocks};
}

// Where the run went on its pages: the unit shown, the plan's side and base.
struct RunPlaces {
  int16_t unit = 0;
  int16_t side = 0;
  int16_t base = 0;
};

// From the plans page, its button's list of operations opened and left.
void visitEditOperations(test::DemoView& view, const test::RecordingScreen& screen, int16_t button) {
  ASSERT_NO_FATAL_FAILURE(test::pressOnPage(view, button));
  ASSERT_NO_FATAL_FAILURE(test::openPageOver(view, kOperationsVisit));
  ASSERT_NO_FATAL_FAILURE(test::leavePage(view, screen, kOperationsVisit));
  ASSERT_NO_FATAL_FAILURE(test::openPageOver(view, kPlansVisit));
}

// The battle of the game folder as a first visit of the run's pages without
// an edit, and a save, leave it: the pages opened in this process as their
// requests open them, the plans page showing the run's side and base.
void saveUneditedVisit(const fs::path& gameFolder, const RunPlaces& places) {
  test::DemoView view;
  ASSERT_TRUE(view.ready()) << view.failure();
  test::RecordingScreen screen;
  test::forgetEveryPage();
  ASSERT_NO_FATAL_FAILURE(test::openBattleForEditing(gameFolder));
  // The units page steps to the run's unit: selecting a headquarters is an
  // edit of its own.
  ASSERT_NO_FATAL_FAILURE(test::openPageFromHub(view, kUnitsVisit));
  ASSERT_NO_FATAL_FAILURE(test::pressOnPage(view, kEditor));
  for (size_t step = 0; step < gameDatabase().units.size() && unitsPageState().currentUnit != places.unit; ++step) {
    ASSERT_NO_FATAL_FAILURE(test::pressOnPage(view, kNextUnit));
  }
  ASSERT_EQ(unitsPageState().currentUnit, places.unit);
  ASSERT_NO_FATAL_FAILURE(test::leavePage(view, screen, kUnitsVisit));
  for (const test::PageVisit& page : {kCountryVisit, kTablesVisit, kAreasVisit}) {
    ASSERT_NO_FATAL_FAILURE(test::openPageFromHub(view, page));
    ASSERT_NO_FATAL_FAILURE(test::leavePage(view, screen, page));
  }
  ASSERT_NO_FATAL_FAILURE(test::openPageFromHub(view, kPlansVisit));
  ASSERT_NO_FATAL_FAILURE(test::pressOnPage(view, places.side == 1 ? kAiAxisSideButton : kAiAlliedSideButton));
  ASSERT_NO_FATAL_FAILURE(visitEditOperations(view, screen, kOpportunityCards));
  if (aiOperationsState().currentBase != places.base) {
    int16_t slot = 0;
    while (slot < kListColumnSlots && recordInListSlot(aiOperationsState().listPage, slot) != places.base) ++slot;
    ASSERT_NO_FATAL_FAILURE(test::pressOnPage(view, static_cast<int16_t>(kFirstListSlotId + slot)));
  }
  ASSERT_EQ(aiOperationsState().currentBase, places.base);
  ASSERT_NO_FATAL_FAILURE(visitEditOperations(view, screen, kEditOperations));
  ASSERT_NO_FATAL_FAILURE(test::leavePage(view, screen, kPlansVisit));
  test::openHubDrawn(view);
  ASSERT_EQ(saveScenarioData(), 1);
  ASSERT_EQ(saveAiFiles(activeScenario().aiFileName), 1);
  test::forgetEveryPage();
}

int factNumber(const ScriptReport& run, const std::string& key) {
  const std::optional<std::string> value = test::factOf(run, key);
  EXPECT_TRUE(value.has_value()) << key;
  return value ? std::stoi(*value) : -1;
}

const AiOperationRecord* operationNamed(const AiSideBlock& block, const std::string& name) {
  const auto found = std::ranges::find(block.operations, name, &AiOperationRecord::operationName);
  return found != block.operations.end() ? &*found : nullptr;
}

class EditorPlansPlayTest : public test::DemoPlayTest {
protected:
  void SetUp() override {
    DemoPlayTest::SetUp();
    installEditorScreenOpeners();
  }
  // The pages' state and the data set the reference visit and the reads leave.
  void TearDown() override {
    test::forgetEveryPage();
    resetGameGlobals();
    resetScenarioLoadedWord();
    installEditorScreens(nullptr);
    DemoPlayTest::TearDown();
  }
};

TEST_F(EditorPlansPlayTest, AFormationsAreaOperationAndCardAreMadeThroughTheWindowAndSavedTheRestAsAVisitLeavesIt) {
  const test::EmailPlayer designer{gameFolder(), gameFolder() / "inbox", {}};
  const ScriptReport run = test::runScript(designer, {}, designerScript());
  test::expectScriptReached(run, "saved");
  ASSERT_EQ(test::factOf(run, "folder"), (gameFolder() / "Scenarios" / "Brenndorf").string());

  // The saved battle and its plan read again by the program's own loaders.
  SavedBattle edited;
  ASSERT_NO_FATAL_FAILURE(readSavedBattle(gameFolder(), edited));
  const auto unit = static_cast<size_t>(factNumber(run, "unit"));
  ASSERT_LT(unit, edited.database.units.size());
  EXPECT_EQ(edited.database.units[unit].formationIndex, factNumber(run, "unit formation"));
  EXPECT_EQ(edited.database.countries[0].moveRoad, kRoadMovement);
  const auto table = static_cast<size_t>(factNumber(run, "table"));
  const auto column = static_cast<size_t>(factNumber(run, "table column"));
  ASSERT_LT(table, edited.database.crts.size());
  EXPECT_EQ(edited.database.crts[table].attackerResults.at(column)[0], kAttackerThreeLosses);

  const int16_t area =
      findFormationArea(factNumber(run, "area formation"), factNumber(run, "area slot"), kHistoricVariant, false);
  ASSERT_GE(area, 0);
  const FormationAreaRecord& painted = edited.areas[static_cast<size_t>(area)];
  EXPECT_EQ(painted.active, kAreaActive);
  const std::vector<Hex> held = hexesOfText(test::factOf(run, "held hexes").value_or(""));
  ASSERT_EQ(held.size(), kHeldRun);
  std::vector<Hex> paintedHexes;
  for (const AreaHex& hex : painted.hexes) paintedHexes.push_back({hex.column, hex.row});
  EXPECT_EQ(paintedHexes, std::vector<Hex>(held.begin(), held.begin() + kAreaHexCount));

  const auto side = static_cast<size_t>(factNumber(run, "plan side"));
  ASSERT_LT(side, edited.plans.size());
  AiSideBlock& plan = edited.plans[side];
  const AiOperationRecord* operation = operationNamed(plan, kOperationName);
  ASSERT_NE(operation, nullptr);
  EXPECT_EQ(operation->withVariant, kHistoricVariant + 1);
  EXPECT_EQ(operation->spare5, factNumber(run, "area slot"));
  // Painted in order: two primary hexes, then one with the HQ park flag; the
  // hex outside the region was never taken.
  const std::vector<AiAreaHex> expected = {
      {kHexClassPrimary, static_cast<uint8_t>(held[0].column), static_cast<uint8_t>(held[0].row)},
      {kHexClassPrimary, static_cast<uint8_t>(held[1].column), static_cast<uint8_t>(held[1].row)},
      {kHqPark, static_cast<uint8_t>(held[kHqParkHex].column), static_cast<uint8_t>(held[kHqParkHex].row)}};
  EXPECT_EQ(operation->areaHexes, expected);
  ASSERT_NE(operationNamed(plan, kCardName), nullptr);

  // Every record not edited as a first visit of the same pages without an
  // edit, and a save, leave it on a fresh copy of the kit's game folder.
  test::TempFolder fresh;
  ASSERT_EQ(test::copyKitGameFolder(fresh.path()), "");
  const RunPlaces places{.unit = static_cast<int16_t>(unit),
                         .side = static_cast<int16_t>(side),
                         .base = static_cast<int16_t>(factNumber(run, "plan base"))};
  ASSERT_NO_FATAL_FAILURE(saveUneditedVisit(fresh.path(), places));
  SavedBattle visited;
  ASSERT_NO_FATAL_FAILURE(readSavedBattle(fresh.path(), visited));
  ASSERT_NE(visited.database.crts.at(table).attackerResults.at(column)[0], kAttackerThreeLosses);
  ASSERT_NE(visited.database.countries[0].moveRoad, kRoadMovement);
  // The edited records, and those the edits change with them (the unit's
  // two formations, whose entries list it, and the area's formation, which
  // links its areas), left out of the comparison.
  for (const int formation : {factNumber(run, "unit's formation before"), factNumber(run, "unit formation"),
                              factNumber(run, "area formation")}) {
    visited.database.formations.at(static_cast<size_t>(formation)) =
        edited.database.formations.at(static_cast<size_t>(formation));
  }
  visited.database.units.at(unit) = edited.database.units[unit];
  visited.database.countries[0] = edited.database.countries[0];
  visited.database.crts[table] = edited.database.crts[table];
  edited.areas.erase(edited.areas.begin() + area);
  std::erase_if(plan.operations, [](const AiOperationRecord& made) {
    return made.operationName == kOperationName || made.operationName == kCardName;
  });
  plan.head.operationCount = static_cast<int16_t>(plan.operations.size());

  const GameDatabase& was = visited.database;
  const GameDatabase& is = edited.database;
  const std::vector<size_t> none;
  EXPECT_EQ(differingHexes(is.hexMap, was.hexMap), std::vector<Hex>{}) << "map";
  EXPECT_EQ(differingRecords(is.unknownTypes, was.unknownTypes), none) << "unknown types";
  EXPECT_EQ(differingRecords(is.units, was.units), none) << "units";
  EXPECT_EQ(differingRecords(is.objectives, was.objectives), none) << "objectives";
  EXPECT_EQ(differingRecords(is.supplySources, was.supplySources), none) << "supply sources";
  EXPECT_EQ(differingRecords(is.reinforcements, was.reinforcements), none) << "reinforcements";
  EXPECT_EQ(differingRecords(is.formations, was.formations), none) << "formations";
  EXPECT_EQ(differingRecords(is.strongPoints, was.strongPoints), none) << "strong points";
  EXPECT_EQ(differingRecords(is.bridges, was.bridges), none) << "bridges";
  EXPECT_EQ(differingRecords(is.crts, was.crts), none) << "combat tables";
  EXPECT_EQ(differingRecords(is.aiRegions, was.aiRegions), none) << "computer regions";
  EXPECT_TRUE(is.terrainTypes == was.terrainTypes);
  EXPECT_TRUE(is.omas == was.omas);
  EXPECT_TRUE(is.sideRules == was.sideRules);
  EXPECT_TRUE(is.countries == was.countries);
  EXPECT_TRUE(is.gameStrings == was.gameStrings);
  EXPECT_EQ(differingRecords(edited.areas, visited.areas), none) << "areas of operation";
  for (size_t slot = 0; slot < edited.plans.size(); ++slot) {
    const AiSideBlock& made = edited.plans[slot];
    const AiSideBlock& left = visited.plans[slot];
    EXPECT_TRUE(made.head == left.head) << "plan of side " << slot;
    EXPECT_EQ(differingRecords(made.bases, left.bases), none) << "bases of side " << slot;
    EXPECT_EQ(differingRecords(made.operations, left.operations), none) << "operations of side " << slot;
    EXPECT_EQ(made.sideText, left.sideText) << "plan of side " << slot;
  }

  // The battle the designer saved, played by the computer on both sides to
  // its end, as vostrel-autoplay plays it.
  std::string failure;
  ASSERT_TRUE(autoplay::loadDemoScenario(gameFolder().string(), "", failure)) << failure;
  EXPECT_TRUE(autoplay::playWholeGame(3, {}).finished);
}

}  // namespace
}  // namespace vostrel::editor_plans_play_test
