#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/records/scenario_rect.h"

namespace vostrel {

// Data files fingerprinted per scenario, one slot each.
inline constexpr int kDataFileSlots = 25;
inline constexpr int kScenarioTableEntries = 22;

// The description of the active scenario: where it lies in its battle's map,
// how it is played and which files and pictures belong to it.
struct ScenarioInfo {
  int16_t scenarioWord = 0;
  // The scenario's area inside the battle map; 0 stands for the map's edge.
  uint8_t areaRight = 0;
  uint8_t areaBottom = 0;
  uint8_t areaLeft = 0;
  uint8_t areaTop = 0;
  uint8_t firstSide = 0;  // 0 none, 1 Axis, 2 Allied
  uint8_t reserved1 = 0;
  uint8_t turnCount = 0;
  uint8_t prepared = 0;  // set once the turns have begun, so a loaded game is not prepared again
  uint8_t mapColumns = 0;
  uint8_t mapRows = 0;
  std::array<uint8_t, 2> reserved2{};
  // The play area; the end column and end row are exclusive.
  uint8_t playEndColumn = 0;
  uint8_t playEndRow = 0;
  uint8_t playFirstColumn = 0;
  uint8_t playFirstRow = 0;
  std::array<uint8_t, 2> reserved3{};
  std::array<uint32_t, kDataFileSlots> fileChecksums{};
  std::array<uint32_t, kDataFileSlots> fileSizes{};
  std::array<int32_t, kScenarioTableEntries> scenarioTable{};
  std::array<uint8_t, 3> reserved4{};
  uint8_t alliedTurnPicture = 0;
  uint8_t axisTurnPicture = 0;
  uint8_t badWeatherPicture = 0;
  uint8_t goodWeatherPicture = 0;
  uint8_t overprintPicture = 0;
  uint8_t axisRecommendedAi = 0;  // 0 none, 1..4 computer .. computer max, 5 no recommendation
  uint8_t alliedRecommendedAi = 0;
  uint8_t windowOffsetColumn = 0;
  uint8_t windowOffsetRow = 0;
  int16_t scenarioWord2 = 0;
  // Until a description is read the scenario counts as its own battle.
  int16_t ownPictures = 1;
  int16_t windowed = 0;
  std::array<int16_t, 2> scenarioWords{};
  std::array<int16_t, 11> scenarioWords2{};

  std::string scenarioSubfolder;
  std::string scenarioName;
  std::string bigMapName = "bigmap";
  std::string badBigMapName = "bigmapbad";
  std::string scenarioText4;
  std::string stratMapName;
  std::string mapOverlayName;
  std::string aiFileName;
  std::string scenarioText8;
  std::string scenarioText9;
  std::string goodWeatherName;
  std::string badWeatherName;
  std::string axisTurnName;
  std::string alliedTurnName;

  bool operator==(const ScenarioInfo&) const = default;
};

constexpr ScenarioRect playRect(const ScenarioInfo& info) {
  return ScenarioRect{.firstColumn = info.playFirstColumn,
                      .endColumn = info.playEndColumn,
                      .firstRow = info.playFirstRow,
                      .endRow = info.playEndRow};
}

}  // namespace vostrel
