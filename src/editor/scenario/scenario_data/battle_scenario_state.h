#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "data/records/record_constants.h"
#include "data/records/scenario_info.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "editor/scenario/scenario_data/bound_text_field.h"

namespace vostrel {

// The battle and scenario data page's sub-pages: "Game Information",
// "Scenario Information", "Scenario Data", "Create New Scenario" and
// "Additional Data"; sub-page n shows the fields of control page n + 1.
inline constexpr int16_t kBattleScenarioSubPages = 5;
inline constexpr int16_t kCreateScenarioSubPage = 3;
inline constexpr size_t kScenarioPageLineLength = 320;
inline constexpr size_t kScenarioPageCaptionLength = 64;

using ScenarioPageLine = std::array<char, kScenarioPageLineLength>;
using ScenarioPageCaption = std::array<char, kScenarioPageCaptionLength>;

// The texts the page edits, each over its stored text.
struct BattleScenarioTexts {
  BoundTextField gameName;
  BoundTextField axisGameName;
  BoundTextField alliedGameName;
  std::array<BoundTextField, kCountryCount> countryGameNames;
  BoundTextField resourceFolder;
  BoundTextField mapFolder;
  BoundTextField scenarioName;
  BoundTextField goodWeatherName;
  BoundTextField badWeatherName;
  BoundTextField axisTurnName;
  BoundTextField alliedTurnName;
  BoundTextField stratMapName;
};

// The page's information lines, built when it opens.
struct BattleScenarioLines {
  ScenarioPageLine dataFrom{};
  ScenarioPageLine battleFolder{};
  ScenarioPageLine battleName{};
  ScenarioPageLine currentFolder{};
  ScenarioPageLine mapSize{};
  ScenarioPageLine folderName{};
  ScenarioPageLine scenarioMapSize{};
  ScenarioPageLine scenarioFolderName{};
  // The side and country captions, shared by two sub-pages.
  ScenarioPageCaption axis{};
  ScenarioPageCaption allied{};
  std::array<ScenarioPageCaption, kCountryCount> countries{};
};

struct BattleScenarioState {
  int16_t subPageNumber = 1;  // the control page shown, 1..5
  int16_t subPageIndex = -1;  // -1 until the page first showed a sub-page
  int16_t nextSubPage = -1;
  int16_t previousSubPage = -1;
  int16_t listOffset = 0;
  int16_t listCount = 0;
  std::array<int16_t, kListColumnSlots> rowSubPages{};  // -1 for a row without one
  ScenarioInfo scenarioSnapshot;
  int16_t snapshotTaken = 0;
  uint8_t mapTypeCopy = 0;
  uint8_t playTypeCopy = 0;
  std::array<char, kScenarioPageTextLength + 1> newScenarioName{};
  std::array<char, kScenarioPageTextLength + 1> newScenarioFolder{};
  std::string plainScenarioText4;  // the scrambled text, plain
  bool scenarioMapsPresent = false;
  int16_t drawnOnce = 0;
  BattleScenarioTexts texts;
  BattleScenarioLines lines;
};

BattleScenarioState& battleScenarioState();
// The page as at program start (tests).
void resetBattleScenarioState();

// Copies a text into a fixed line, cut to fit.
void setScenarioPageLine(std::span<char> line, const std::string& text);

}  // namespace vostrel
