#include <string>
#include <vector>

#include "kit/demo_battle/demo_battle.h"
#include "kit/demo_battle/demo_battle_parts.h"

namespace vostrel::kit::demo {

namespace {

constexpr uint8_t kAssault = 0;
constexpr uint8_t kProbe = 1;
constexpr uint8_t kDefend = 2;

// A block of hexes of an operation's area and what the operation does there.
struct AreaBlock {
  int firstColumn;
  int lastColumn;
  int firstRow;
  int lastRow;
  AiAreaHexFlags flags;
};

struct OperationSpec {
  const char* name;
  uint8_t formationKey;  // 0: the side's opportunity card
  uint8_t activity;
  uint8_t startTurn;
  uint8_t stopTurn;
  int16_t enemyObjective;  // -1 none
  int16_t friendlyObjective;
  std::vector<AreaBlock> area;
};

// A hex named by several blocks takes the flags of all of them.
void addArea(AiOperationRecord& operation, const std::vector<AreaBlock>& blocks) {
  for (const AreaBlock& block : blocks) {
    forEachHexIn(block.firstColumn, block.lastColumn, block.firstRow, block.lastRow, [&](int column, int row) {
      for (AiAreaHex& hex : operation.areaHexes) {
        if (hex.column != column || hex.row != row) continue;
        hex.flags |= block.flags;
        return;
      }
      operation.areaHexes.push_back({block.flags, static_cast<uint8_t>(column), static_cast<uint8_t>(row)});
    });
  }
  operation.areaHexCount = static_cast<int16_t>(operation.areaHexes.size());
}

AiOperationRecord makeOperation(const OperationSpec& spec) {
  AiOperationRecord operation;
  operation.operationName = spec.name;
  operation.activityLevel = spec.activity;
  operation.startTurn = spec.startTurn;
  operation.stopTurn = spec.stopTurn;
  operation.enemyObjectives[0] = spec.enemyObjective;
  operation.friendlyObjectives[0] = spec.friendlyObjective;
  operation.optimumAttackOdds = 8;  // 3-1
  operation.minimumAttackOdds = 5;  // 1.5-1
  operation.priority = spec.activity == kAssault ? 0 : 2;
  if (spec.formationKey == 0) {
    operation.formationIndex = kOpportunityCardFormation;
    operation.operationFlags = 0;
    operation.opportunityValue = 3;
  } else {
    operation.formationIndex = static_cast<uint8_t>(spec.formationKey - 1);
    operation.formationId = static_cast<int16_t>(demoFormation(spec.formationKey).uniqueId);
    operation.operationFlags = kOperationIsFormationDefault;
    operation.retentionValue = spec.activity == kDefend ? 3 : 1;
  }
  operation.operationLine1 = spec.activity == kDefend ? "Hold the line" : "Take the objective";
  addArea(operation, spec.area);
  return operation;
}

// One base per formation of the side at its headquarters' starting hex, and
// one for the opportunity cards.
std::vector<AiBaseRecord> sideBases(uint8_t side) {
  std::vector<AiBaseRecord> bases;
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  for (size_t index = 0; index < formations.size(); ++index) {
    const FormationRecord& formation = formations[index];
    if (formation.side != side) continue;
    AiBaseRecord base;
    base.baseName = formation.name + " Base";
    base.formationIndex = static_cast<uint8_t>(index);
    base.formationId = static_cast<int16_t>(formation.uniqueId);
    base.baseCountry = formation.country;
    base.baseSide = side;
    const UnitRecord* hq = recordAt(gameDatabase().units, formation.hqUnit);
    if (hq != nullptr && hq->arrivalTurn == 0) {
      base.baseColumn = hq->column;
      base.baseRow = hq->row;
    }
    bases.push_back(base);
  }
  AiBaseRecord cards;
  cards.baseName = "Opportunity Cards";
  cards.formationIndex = kOpportunityCardFormation;
  cards.baseSide = side;
  bases.push_back(cards);
  return bases;
}

constexpr AiAreaHexFlags kPrimary = kHexClassPrimary;
constexpr AiAreaHexFlags kSecondary = kHexClassSecondary;

std::vector<OperationSpec> axisOperations() {
  return {{"Storm Brenndorf Bridge", kAxisInfantryDivision, kAssault, 1, 8, kOstbruck, kBrenndorf,
           {{17, 22, 12, 16, kPrimary}, {15, 16, 15, 16, kArtilleryPark}, {14, 14, 17, 17, kHqPark}}},
          {"Drive on Marlingen", kAxisArmouredDivision, kAssault, 4, kDemoTurnCount, kMarlingen, kOstbruck,
           {{20, 31, 12, 16, kSecondary}, {30, 31, 14, 14, kPrimary}}},
          {"Hold the Rail Bridge", kAxisMountainBrigade, kDefend, 1, kDemoTurnCount, -1, kEisenfeld,
           {{15, 18, 5, 10, kSecondary},
            {19, 19, 5, 10, kPrimary | kMainLineOfResistance},
            {19, 19, 8, 8, kKeyDefensiveHex}}},
          {"Corps Fire Plan", kAxisCorps, kProbe, 1, kDemoTurnCount, kOstbruck, kKessel,
           {{8, 12, 12, 16, kArtilleryPark}, {8, 8, 14, 14, kHqPark}}},
          {"Night Crossing", 0, kAssault, 6, 10, kMuhlbach, -1, {{18, 21, 20, 23, kPrimary}}}};
}

std::vector<OperationSpec> alliedOperations() {
  return {{"Hold the River Line", kAlliedInfantryDivision, kDefend, 1, kDemoTurnCount, -1, kOstbruck,
           {{20, 23, 5, 24, kSecondary},
            {20, 20, 5, 24, kPrimary | kMainLineOfResistance},
            {20, 20, 14, 14, kVitalDefensiveHex},
            {20, 20, 22, 22, kKeyDefensiveHex}}},
          {"Armoured Counterstroke", kAlliedArmouredDivision, kAssault, 5, kDemoTurnCount, kBrenndorf, kOstbruck,
           {{17, 28, 11, 17, kSecondary}, {18, 19, 14, 14, kPrimary}}},
          {"Airborne Landing", kAlliedAirborneBrigade, kProbe, 4, kDemoTurnCount, kHill312, kRidge240,
           {{22, 26, 17, 21, kPrimary}, {24, 24, 19, 19, kHqPark}}},
          {"Corps Artillery", kAlliedCorps, kProbe, 1, kDemoTurnCount, kBrenndorf, kMarlingen,
           {{26, 32, 10, 16, kArtilleryPark}, {32, 32, 14, 14, kHqPark}}},
          {"Blow the Bridges", 0, kDefend, 1, 6, -1, kOstbruck,
           {{20, 20, 7, 9, kBridgeActionHere},
            {20, 20, 13, 15, kBridgeActionHere},
            {20, 20, 21, 23, kBridgeActionHere}}}};
}

void buildSidePlan(uint8_t side, const std::vector<OperationSpec>& operations, const char* sideText) {
  AiSideBlock& block = gameGlobals().aiSideBlocks[side];
  block.head.defensiveIntegrity = side == kSideAllied ? 6 : 3;
  block.head.computerPlusBonus = 2;
  block.head.computerPlusPlusBonus = 4;
  block.head.sideFlags = kAiSideLoaded;
  for (const OperationSpec& spec : operations) block.operations.push_back(makeOperation(spec));
  block.bases = sideBases(side);
  block.head.operationCount = static_cast<int16_t>(block.operations.size());
  block.head.baseCount = static_cast<int16_t>(block.bases.size());
  block.sideText = sideText;
}

}  // namespace

void buildDemoAiPlans() {
  buildSidePlan(kSideAxis, axisOperations(), "Force the crossings, then drive on Marlingen.");
  buildSidePlan(kSideAllied, alliedOperations(), "Hold the river until the armour and the airborne arrive.");
}

}  // namespace vostrel::kit::demo
