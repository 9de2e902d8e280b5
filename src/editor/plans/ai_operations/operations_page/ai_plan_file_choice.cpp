/*
 * Saves the current plan, lists the older plans in the scenario folder and loads one of them. The
 * plan name lives both in the page state and in the scenario, and saving and loading keep the two
 * in step. List entries keep the allied suffix, which the load cuts off to get the name shared by
 * a plan's files.
 */
#include "editor/plans/ai_operations/operations_page/ai_plan_file_choice.h"

#include <cstdio>
#include <string>

#include "data/files/ai_plan_files.h"
#include "data/files/scenario_file_io.h"
#include "data/files/stored_paths.h"
#include "data/game_database.h"
#include "editor/plans/ai_operations/operations_page/ai_operations_state.h"
#include "editor/page_grid/fields/name_field.h"
#include "platform/files/file_search.h"
#include "platform/files/host_path.h"
#include "shell/prompts/prompt.h"

namespace vostrel {

namespace {

constexpr std::string_view kSavedAiPlanPattern = "*Allied.ai";
constexpr std::string_view kSavedAiPlanCut = ".ai";

void setAiPlanName(const std::string& name) {
  AiOperationsState& state = aiOperationsState();
  state.planName = name;
  loadNameField(state.planNameField, name);
}

void showAiPlanSaveFailure() {
  std::string folder;
  getScenarioFolder(&folder, nullptr, nullptr);
  const DataFileWriteFailure& failure = lastDataFileWriteFailure();
  showMessagePrompt("Save Failed",
                    shownPathOf(platform::joinProgramPath(folder, failure.fileName)) + ": " + failure.reason);
}

}  // namespace

bool saveAiPlan() {
  AiOperationsState& state = aiOperationsState();
  AiSideBlock& block = gameGlobals().aiSideBlocks[static_cast<size_t>(state.side)];
  // The bonuses go into the side's block before the name is checked, so they are kept there even
  // when the save is refused.
  block.head.computerPlusBonus = state.plusBonus;
  block.head.computerPlusPlusBonus = state.plusPlusBonus;
  if (isAiFileNameUnset()) return false;
  if (!platform::isSingleComponentName(state.planName)) {
    setAiPlanName(kNoAiFileName);
    return false;
  }
  std::string& scenarioName = activeScenario().aiFileName;
  const std::string keptName = scenarioName;
  // Set before the write because the scenario data saved along with the plan carries this name; a
  // failed write puts keptName back.
  scenarioName = state.planName;
  if (saveAiFiles(state.planName) != 0) return true;
  scenarioName = keptName;
  showAiPlanSaveFailure();
  return false;
}

// "Winter_Allied.ai" is listed as "Winter_Allied" and left out if the scenario's plan is "Winter".
// Once 18 names are held, further ones are dropped.
void addSavedAiFileName(std::string_view fileName) {
  AiOperationsState& state = aiOperationsState();
  if (state.savedPlanCount >= kSavedAiPlanChoices) return;
  std::string name(fileName.substr(0, fileName.find(kSavedAiPlanCut)));
  if (name == activeScenario().aiFileName + std::string(kAlliedAiFileSuffix)) return;
  // Cuts the name to 79 characters and ends it with a zero.
  std::snprintf(state.savedPlans.at(static_cast<size_t>(state.savedPlanCount)).data(), kSavedAiPlanNameSize, "%s",
                name.c_str());
  ++state.savedPlanCount;
}

void refreshSavedAiList() {
  AiOperationsState& state = aiOperationsState();
  for (auto& name : state.savedPlans) name.fill('\0');
  state.savedPlanCount = 0;
  std::string folder;
  getScenarioFolder(&folder, nullptr, nullptr);
  for (const std::string& name : platform::findFiles(platform::joinProgramPath(folder, kSavedAiPlanPattern))) {
    addSavedAiFileName(name);
  }
}

// The entry "Winter_Allied" loads the plan "Winter". On failure the page shows the placeholder
// while the scenario's name becomes empty.
void loadSavedAiPlan(std::string_view entry) {
  const std::string name(entry.substr(0, entry.find(kAlliedAiFileSuffix)));
  const bool read = loadAiFiles(name) != 0;
  setAiPlanName(read ? name : std::string(kNoAiFileName));
  activeScenario().aiFileName = read ? name : std::string();
}

}  // namespace vostrel
