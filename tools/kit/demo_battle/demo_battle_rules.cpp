#include <algorithm>
#include <string>
#include <vector>

#include "kit/demo_battle/demo_battle.h"
#include "kit/demo_battle/demo_battle_parts.h"

namespace vostrel::kit::demo {

namespace {

// Combat results tables by 1-based number.
constexpr uint8_t kOpenGroundCrt = 1;
constexpr uint8_t kCloseTerrainCrt = 2;

// ---- Terrain types --------------------------------------------------------------------

// What a hex terrain gives the units in it.
struct TerrainCover {
  uint8_t hiddenBonus = 0;  // hexes added to the distance at which they are spotted
  uint8_t antiTank = 0;
  uint8_t indirectFire = 0;  // taken off the die of fire into the hex
};

struct TerrainLook {
  uint8_t type;
  const char* name;
  TerrainClassBytes costGood;  // supply, leg, horse, wheel, track, motorised leg
  TerrainClassBytes costBad;
  uint32_t colour;  // 0xRRGGBB of its swatch and of the big map
  uint8_t crt;
  TerrainCover cover = {};
};

const std::vector<TerrainLook>& terrainLooks() {
  static const std::vector<TerrainLook> looks = {
      {kTerrainClear, "Clear", {3, 3, 3, 3, 3, 3}, {5, 5, 5, 6, 6, 5}, 0xB4C878, kOpenGroundCrt},
      {kTerrainWoods, "Woods", {6, 6, 7, 9, 8, 7}, {8, 8, 9, 12, 12, 10}, 0x3C7832, kCloseTerrainCrt, {2, 2, 1}},
      {kTerrainTown, "Town", {3, 3, 3, 2, 3, 2}, {4, 4, 4, 3, 4, 3}, 0xB4AAA0, kCloseTerrainCrt, {1, 1, 2}},
      {kTerrainHills, "Hills", {6, 6, 6, 8, 8, 7}, {8, 8, 8, 12, 12, 10}, 0xC8A064, kCloseTerrainCrt, {0, 1, 1}},
      {kTerrainMinorRiver, "Minor River", {4, 4, 4, 6, 6, 5}, {6, 6, 6, 9, 9, 8}, 0x5A8CDC, 0},
      {kTerrainMajorRiver, "Major River", {8, 8, 8, 12, 12, 10}, {10, 10, 10, 15, 15, 12}, 0x3C6EC8, 0},
      {kTerrainMinorRoad, "Minor Road", {2, 2, 2, 2, 2, 2}, {3, 3, 3, 3, 3, 3}, 0xD29B50, 0},
      {kTerrainMajorRoad, "Major Road", {1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2}, 0xB43C28, 0},
      {kTerrainRailway, "Railroad", {3, 3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3}, 0x282828, 0},
      {kTerrainLesserRoad, "Lesser Road", {3, 3, 3, 3, 3, 3}, {4, 4, 4, 5, 5, 4}, 0xC8B48C, 0},
      {kTerrainCliffSide, "Cliff Side", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0x645A50, 0}};
  return looks;
}

// A type the battle does not use keeps an empty name: the editor lists it
// as not used. Type 0 and the lanes keep names of their own.
std::string unusedTerrainName(int type) {
  if (type == kTerrainNone) return "Illegal Terrain";
  if (type >= kTerrainFirstLane && type <= kTerrainLastLane) {
    return "Sea Lane " + std::to_string(type - kTerrainFirstLane + 1);
  }
  return "";
}

void buildTerrainType(TerrainTypeRecord& terrain, const TerrainLook& look) {
  terrain.name = look.name;
  terrain.moveCostGood = look.costGood;
  terrain.moveCostBad = look.costBad;
  // Both sides fight on the same tables: the second side's are read while
  // the Allies move.
  terrain.crtGood = look.crt;
  terrain.crtBad = look.crt;
  terrain.crtGoodSide2 = look.crt;
  terrain.crtBadSide2 = look.crt;
  terrain.red = static_cast<uint8_t>(look.colour >> 16);
  terrain.green = static_cast<uint8_t>(look.colour >> 8);
  terrain.blue = static_cast<uint8_t>(look.colour);
  terrain.hiddenBonus = look.cover.hiddenBonus;
  terrain.antiTankGood = look.cover.antiTank;
  terrain.antiTankBad = look.cover.antiTank;
  terrain.indirectFireModifier = look.cover.indirectFire;
  terrain.aiDesirability = look.crt == kCloseTerrainCrt ? 2 : 1;
  terrain.enemyControlPenalty = 2;
  terrain.enemyControlPenalty2 = 1;
  terrain.residueChance = 2;
}

// The hexside rules of rivers and cliffs.
void buildHexsideRules(std::array<TerrainTypeRecord, kTerrainTypeCount>& terrains) {
  TerrainTypeRecord& majorRiver = terrains[kTerrainMajorRiver];
  for (const uint8_t moveClass : {kMoveClassSupply, kMoveClassWheel, kMoveClassTrack, kMoveClassMech}) {
    majorRiver.moveIllegalGood[moveClass] = 1;
    majorRiver.moveIllegalBad[moveClass] = 1;
  }
  majorRiver.combatResultGood = 1;  // attackers across it are halved
  majorRiver.combatResultBad = 1;
  majorRiver.noZocGood = 1;
  majorRiver.noZocBad = 1;
  terrains[kTerrainMinorRiver].combatResultBad = 1;
  terrains[kTerrainCliffSide].moveIllegalGood.fill(1);
  terrains[kTerrainCliffSide].moveIllegalBad.fill(1);
  terrains[kTerrainCliffSide].combatResultGood = 2;
  terrains[kTerrainCliffSide].combatResultBad = 2;
}

// ---- Combat results tables -------------------------------------------------------------

// Column c (0..12) stands for odds level c + 1: 1-3, 1-2, 1-1.5, 1-1, 1.5-1,
// 2-1, 3-1, then 4-1 up to 9-1. Losses follow odds and row: the defender
// loses more, the attacker less, the further right and down a result lies;
// `cover` moves the defender's losses one column to the left per point.
CrtRecord makeCrt(const char* name, int16_t tableId, int cover, uint8_t tableType) {
  CrtRecord table;
  table.name = name;
  table.tableId = tableId;
  table.tableType = tableType;
  for (int column = 0; column < kCrtOddsLevels; ++column) {
    for (int row = 0; row < kCrtRows; ++row) {
      const int defender = std::clamp((column - cover + row - 5) / 3, 0, 3);
      const int attacker = std::clamp((10 - column - row) / 4, 0, 3);
      table.defenderResults[column][row] = static_cast<uint8_t>(column - cover >= 11 && row >= 8 ? 4 : defender);
      table.attackerResults[column][row] = static_cast<uint8_t>(attacker);
    }
    const int oddsLevel = column + 1;
    table.columnOdds[column] = static_cast<uint8_t>(oddsLevel);
    table.overrunThreshold[column] = static_cast<uint8_t>(oddsLevel >= 10 ? 16 - oddsLevel : 0);
    table.retreatLikelihood[column] = static_cast<uint8_t>(oddsLevel <= 3 ? 7 : std::max(2, 8 - oddsLevel / 2));
  }
  table.minimumOdds = 1;
  table.optimumOdds = static_cast<uint8_t>(7 + cover);
  table.tacticalShift = static_cast<uint8_t>(cover);
  table.residueStandard = 5;
  table.residueOnOverrun = 3;
  table.twoDiceSteps = 6;
  return table;
}

// ---- Unknown unit types ---------------------------------------------------------------------

// Ten alternatives around a typical unit's steps (from the last step to the
// whole, as the units list them), the middle ones most likely.
UnknownTypeRecord makeUnknownType(const char* name, uint32_t typeId, const StepBytes& attack,
                                  const StepBytes& defence) {
  UnknownTypeRecord unknown;
  unknown.name = name;
  unknown.typeId = typeId;
  for (int alternative = 0; alternative < kUnknownTypeRows; ++alternative) {
    const int spread = alternative / 2 - 2;  // -2 .. +2
    for (int step = 0; step < kUnknownTypeSteps; ++step) {
      if (defence[step] == 0) continue;
      unknown.attackStrengths[step][alternative] = static_cast<uint8_t>(std::max(1, attack[step] + spread));
      unknown.defenceStrengths[step][alternative] = static_cast<uint8_t>(std::max(1, defence[step] + spread));
    }
  }
  unknown.rowChance = {1, 1, 2, 2, 3, 3, 2, 2, 2, 2};  // in steps of 5 %, 20 in all
  unknown.defenceRowChance = unknown.rowChance;
  unknown.dfAttackChance = {0, 0, 2, 4, 8, 4, 2};
  unknown.dfDefenseChance = {0, 0, 2, 4, 8, 4, 2};
  unknown.tankAttackChance = {14, 4, 2, 0, 0};
  unknown.antiTankShockChance = {10, 6, 4, 0, 0};
  unknown.sapperShockChance = {16, 4, 0, 0, 0};
  unknown.stepLossChance = {14, 4, 2, 0};
  return unknown;
}

}  // namespace

void buildDemoTerrainTypes() {
  auto& terrains = gameDatabase().terrainTypes;
  for (int type = 0; type < kTerrainTypeCount; ++type) terrains[type].name = unusedTerrainName(type);
  for (const TerrainLook& look : terrainLooks()) buildTerrainType(terrains[look.type], look);
  buildHexsideRules(terrains);
}

void buildDemoCrts() {
  gameDatabase().crts = {makeCrt("Open Ground", 1, 0, 0), makeCrt("Close Terrain", 2, 2, 0),
                         makeCrt("No Combat Units", 3, 0, 1)};
}

void buildDemoUnknownTypes() {
  gameDatabase().unknownTypes = {
      makeUnknownType("Unidentified Infantry", 1, {2, 4, 5, 7}, {3, 5, 6, 8}),
      makeUnknownType("Unidentified Armour", 2, {3, 5, 8, 11}, {3, 5, 7, 9})};
}

}  // namespace vostrel::kit::demo
