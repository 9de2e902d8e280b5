#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/ai/ai_region_record.h"
#include "data/records/ai/ai_side_block.h"
#include "data/records/battle_info.h"
#include "data/records/map/bridge_record.h"
#include "data/records/forces/country_record.h"
#include "data/records/crt_record.h"
#include "data/records/forces/formation_area_record.h"
#include "data/records/forces/formation_record.h"
#include "data/records/game_settings.h"
#include "data/records/game_state.h"
#include "data/records/game_string_tables.h"
#include "data/records/map/hex_cell.h"
#include "data/records/history_log.h"
#include "data/movement_cost_grid.h"
#include "data/records/map/objective_record.h"
#include "data/records/forces/oma_record.h"
#include "data/records/record_constants.h"
#include "data/records/forces/reinforcement_record.h"
#include "data/records/scenario_info.h"
#include "data/records/side_rules.h"
#include "data/records/map/strong_point_record.h"
#include "data/records/map/supply_source_record.h"
#include "data/records/map/terrain_type_record.h"
#include "data/records/forces/unit_record.h"
#include "data/records/forces/unknown_type_record.h"

namespace vostrel {

// The whole data set of the loaded scenario and of the game in progress.
// Everything addresses its records by index; -1 means none.
struct GameDatabase {
  HexMap hexMap;
  std::vector<UnknownTypeRecord> unknownTypes;
  std::vector<UnitRecord> units;
  std::vector<ObjectiveRecord> objectives;
  std::vector<SupplySourceRecord> supplySources;
  std::vector<ReinforcementRecord> reinforcements;
  std::vector<FormationRecord> formations;
  std::vector<StrongPointRecord> strongPoints;
  std::vector<BridgeRecord> bridges;
  std::array<TerrainTypeRecord, kTerrainTypeCount> terrainTypes{};
  std::array<std::array<OmaRecord, kOmasPerSide>, kSideSlots> omas{};
  SideRulesBlock sideRules;
  std::array<CountryRecord, kCountryCount> countries{};
  std::vector<CrtRecord> crts;
  std::vector<AiRegionRecord> aiRegions;
  GameStringTables gameStrings;
  HistoryLog history;

  bool operator==(const GameDatabase&) const = default;
};

// The program's folders. Paths keep the program's backslash form.
struct FolderTexts {
  std::string programFolder;
  std::string scenarioFolder;
  std::string battleFolder;
  std::string loadedScenarioFolder;
  std::string loadedBattleFolder;

  bool operator==(const FolderTexts&) const = default;
};

// The single objects around the data set, one each for the whole run, in
// the order they are built.
struct GameGlobals {
  GameDatabase database;
  UnitVariantSet unitVariants;
  FormationVariantSet formationVariants;
  ScenarioInfo activeScenario;
  BattleInfo battle;
  std::array<AiSideBlock, kSideSlots> aiSideBlocks{};
  std::vector<FormationAreaRecord> formationAreas;
  FolderTexts folders;
  GameState gameState;
  GameSettings gameSettings;
  uint16_t axisColour = 0;
  uint16_t alliedColour = 0;
  MovementCostGrid moveGrid;
  // 1 while the scenario editor is in use: the rules then show raw unit
  // values and skip pool accounting and eliminations.
  int16_t editorActive = 0;
  // The text the front-end screens show, and what the rules describe into it.
  std::string sharedTextBuffer;

  // Field by field: a refused load is to leave every field as it was.
  bool operator==(const GameGlobals&) const = default;
};

GameGlobals& gameGlobals();
// Puts every global object back to its state at start-up (tests, a new battle).
void resetGameGlobals();

inline GameDatabase& gameDatabase() { return gameGlobals().database; }
inline GameState& gameState() { return gameGlobals().gameState; }
inline ScenarioInfo& activeScenario() { return gameGlobals().activeScenario; }
inline BattleInfo& battleInfo() { return gameGlobals().battle; }
inline GameSettings& gameSettings() { return gameGlobals().gameSettings; }
// Whether the game in progress is played by e-mail.
inline bool isPlayedByEmail() { return gameSettings().playModeWords[kPlayModeEmailGame] != 0; }
inline FolderTexts& folders() { return gameGlobals().folders; }
inline int16_t& editorActive() { return gameGlobals().editorActive; }
inline std::string& sharedTextBuffer() { return gameGlobals().sharedTextBuffer; }

// The record at `index`, or nullptr when the index names none: indexes come
// from files, orders and scripts, so an index outside the list is no record.
template <typename Record>
Record* recordAt(std::vector<Record>& records, int index) {
  if (index < 0 || static_cast<size_t>(index) >= records.size()) return nullptr;
  return &records[static_cast<size_t>(index)];
}

template <typename Record>
const Record* recordAt(const std::vector<Record>& records, int index) {
  if (index < 0 || static_cast<size_t>(index) >= records.size()) return nullptr;
  return &records[static_cast<size_t>(index)];
}

// The unit record at `index`, or nullptr when the index names none.
inline UnitRecord* unitRecordAt(int index) { return recordAt(gameDatabase().units, index); }

// The cell at (column, row), or nullptr outside the map.
HexCell* hexAt(HexMap& map, int column, int row);

// Identifiers over the global lists, and new records that carry them. No new
// unit is made when every unit id is in use (see nextFreeUnitId in
// records/unit_record.h).
std::optional<uint16_t> nextFreeUnitId();
uint16_t nextFreeFormationId();
uint32_t nextFreeUnknownTypeId();
std::optional<UnitRecord> newUnitRecord();
FormationRecord newFormationRecord();

// Moves the selection (or target) highlight to one hex: every highlighted hex
// loses it and is marked for redrawing; then (column, row) gets both, when both
// are above 0 and the hex is on the map.
void markSelectedHex(int column, int row);
void markTargetHex(int column, int row);

// The side colour words read by the hex drawing: kind 1 Axis, 2 Allied.
void setSideColour(int kind, uint16_t colour);

}  // namespace vostrel
