#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "kit/demo_battle/demo_battle.h"
#include "kit/demo_battle/demo_battle_parts.h"

namespace vostrel::kit::demo {

namespace {

constexpr uint8_t kAssault = 0;
constexpr uint8_t kProbe = 1;
constexpr uint8_t kDefend = 2;

// Objective triggers: every listed objective must be met, or any one.
constexpr uint8_t kAllObjectives = 0;
constexpr uint8_t kAnyObjective = 1;
// Cohesion rules: the formation must stand at its optimum or better, or be worn out.
constexpr uint8_t kAtOptimum = 1;
constexpr uint8_t kWornOut = 2;
constexpr uint8_t kRepairWithSupport = 2;
constexpr uint8_t kEveryoneBlow = 3;
constexpr uint8_t kBlowWithSupport = 4;
constexpr uint8_t kReleaseStrongPoints = 1;
// The variant of the historic battle: force option 0, stored as option + 1.
constexpr uint8_t kHistoricVariant = 1;

// Odds indexes, the scale of the combat tables' odds columns: 1 "1 - 3",
// 2 "1 - 2", 3 "1 - 1.5", 4 "1 - 1", 5 "1.5 - 1", 6 "2 - 1", 7 "3 - 1" .. 24 "20 - 1".
constexpr uint8_t kOddsOneAndAHalfToOne = 5;
constexpr uint8_t kOddsTwoToOne = 6;
constexpr uint8_t kOddsThreeToOne = 7;

// How units coming ashore fight: the least odds of their first battle (0 the
// computer's usual), and whether they take and hold the key and vital hexes
// round their landing first.
constexpr uint8_t kDefensiveLanding = 1;
struct LandingPlan {
  uint8_t odds = 0;
  uint8_t style = 0;
};

// The formation's infantry leaves delay detachments behind as it goes.
constexpr uint8_t kLayDetachments = 1;

// The formations whose units an attacking operation may take along besides
// its own: those up its chain of command, those below it, both, or any.
constexpr uint8_t kAllSuperior = 1;
constexpr uint8_t kAllSubordinate = 2;
constexpr uint8_t kSubordinateAndSuperior = 3;
constexpr uint8_t kEveryonePossible = 4;
// The area hexes close combat may strike: any, or those of at least a class
// (primary ranks above secondary above tertiary), or the key defensive hexes only.
constexpr uint8_t kAllAreaHexes = 0;
constexpr uint8_t kTertiaryHexesUp = 1;
constexpr uint8_t kSecondaryHexesUp = 2;
constexpr uint8_t kPrimaryHexesUp = 3;
constexpr uint8_t kKeyHexesOnly = 4;
// The attack is chosen by the area's classes and key hexes before the odds.
constexpr uint8_t kRegionStructured = 1;
// Tactical shifts: where they are legal, on key targets, on key targets and more.
constexpr uint8_t kSpecialAttackLegal = 1;
constexpr uint8_t kSpecialAttackKey = 2;
constexpr uint8_t kSpecialAttackKeyPlus = 3;
// The formation's units may move to attack in the attacks left at the turn's end.
constexpr uint8_t kMoveAttackAtTurnEnd = 1;
// The formation's guns join the side's area fire.
constexpr uint8_t kAreaFire = 2;

// Fire support before an attack, per kind: 0 never, 1 at any target, 2 and
// 3 at targets of at least that many steps.
struct FireSupport {
  uint8_t artillery = 0;
  uint8_t airStrike1 = 0;
  uint8_t airStrike2 = 0;
};

// How an attacking operation fights: whom it takes along, where it strikes,
// how it chooses and what fire it calls in on units and on strong points.
struct AttackPlan {
  uint8_t supportRule = 0;
  uint8_t areaRule = kAllAreaHexes;
  uint8_t attackType = 0;
  uint8_t specialAttack = 0;
  uint8_t endRule = 0;
  FireSupport onUnits{};
  FireSupport onStrongPoints{};
};

void setAttackPlan(AiOperationRecord& operation, const AttackPlan& plan) {
  operation.ccSupportRule = plan.supportRule;
  operation.ccAttackRule = plan.areaRule;
  operation.attackTypeRule = plan.attackType;
  operation.specialAttackUnits = plan.specialAttack;
  operation.closeCombatEndRule = plan.endRule;
  operation.artilleryUnits = plan.onUnits.artillery;
  operation.airStrike1Units = plan.onUnits.airStrike1;
  operation.airStrike2Units = plan.onUnits.airStrike2;
  operation.artilleryStrongPoints = plan.onStrongPoints.artillery;
  operation.airStrike1StrongPoints = plan.onStrongPoints.airStrike1;
  operation.airStrike2StrongPoints = plan.onStrongPoints.airStrike2;
}

// A block of hexes of an operation's area and what the operation does there.
struct AreaBlock {
  int firstColumn;
  int lastColumn;
  int firstRow;
  int lastRow;
  AiAreaHexFlags flags;
};

AiAreaHex& areaHexAt(AiOperationRecord& operation, int column, int row) {
  for (AiAreaHex& hex : operation.areaHexes) {
    if (hex.column == column && hex.row == row) return hex;
  }
  return operation.areaHexes.emplace_back(AiAreaHex{0, static_cast<uint8_t>(column), static_cast<uint8_t>(row)});
}

// A hex named by several blocks takes the flags of all of them; a vital hex
// is a key hex as well, as the editor marks it.
void addArea(AiOperationRecord& operation, const std::vector<AreaBlock>& blocks) {
  for (const AreaBlock& block : blocks) {
    forEachHexIn(block.firstColumn, block.lastColumn, block.firstRow, block.lastRow, [&](int column, int row) {
      AiAreaHex& hex = areaHexAt(operation, column, row);
      hex.flags |= block.flags;
      if ((block.flags & kVitalDefensiveHex) != 0) setVitalDefensiveHex(hex, true);
    });
  }
  operation.areaHexCount = static_cast<int16_t>(operation.areaHexes.size());
}

void setObjectives(AiObjectiveSlots& slots, const std::vector<int16_t>& objectives) {
  for (size_t slot = 0; slot < slots.size() && slot < objectives.size(); ++slot) slots[slot] = objectives[slot];
}

// Every operation attacks at the same odds.
void setCommonSettings(AiOperationRecord& operation, const char* name, uint8_t activity) {
  operation.operationName = name;
  operation.activityLevel = activity;
  operation.optimumAttackOdds = kOddsThreeToOne;
  operation.minimumAttackOdds = kOddsOneAndAHalfToOne;
  operation.operationLine1 = activity == kDefend ? "Hold the line" : "Take the objective";
}

// ---- Formation operations ----------------------------------------------------------

// How a formation's operation is offered: as its default, which any game may
// choose and which loses to every other operation that qualifies, or as part
// of the historic battle's plan, chosen only in a game of that variant.
enum class Offer : uint8_t { formationDefault, historic };

// The steps a defending operation wants standing on each of its key and
// vital hexes; a vital hex, also key, wants the larger garrison.
struct Garrison {
  uint8_t keyHexSteps = 0;
  uint8_t vitalHexSteps = 0;
};

// Per OMA record of the side: 0 no instruction, 2 enter the map where the
// computer judges best, n + 2 move on to OMA n (as the screens number them).
using OmaInstructions = std::array<uint8_t, kOmasPerSide>;
constexpr uint8_t kReinforceMap = 2;
constexpr uint8_t moveToOma(int displayNumber) { return static_cast<uint8_t>(displayNumber + 2); }

struct FormationOperationSpec {
  const char* name;
  uint8_t formationKey;
  Offer offer;
  uint8_t activity;
  uint8_t priority;  // 0 acts first .. 4 last
  uint8_t startTurn = 0;  // 0: no limit
  uint8_t stopTurn = 0;
  std::vector<int16_t> enemyObjectives{};
  uint8_t enemyTrigger = kAllObjectives;
  std::vector<int16_t> friendlyObjectives{};
  uint8_t friendlyTrigger = kAllObjectives;
  // Limits on Allied minus Axis points, the margin may not rise above
  // aboveVp nor fall below belowVp; 0: no limit.
  int16_t aboveVp = 0;
  int16_t belowVp = 0;
  uint8_t totalCohesionRule = 0;
  uint8_t directCohesionRule = 0;
  uint8_t mlrLimit = 0;  // main-line hexes that may be lost
  uint8_t opportunityValue = 0;
  uint8_t retentionValue = 0;
  uint8_t crisisValue = 0;
  uint8_t bridgeAction = 0;
  uint8_t releaseOrder = 0;
  Garrison garrison{};  // read only while the operation defends
  AttackPlan attack{};  // read only while the operation assaults or probes
  uint8_t fireOption = 0;
  OmaInstructions omaInstructions{};
  LandingPlan landing{};
  uint8_t detachmentRule = 0;
  std::vector<AreaBlock> area{};
};

AiOperationRecord makeFormationOperation(const FormationOperationSpec& spec) {
  AiOperationRecord operation;
  setCommonSettings(operation, spec.name, spec.activity);
  operation.formationIndex = static_cast<uint8_t>(spec.formationKey - 1);
  operation.formationId = static_cast<int16_t>(demoFormation(spec.formationKey).uniqueId);
  const bool historic = spec.offer == Offer::historic;
  operation.operationFlags = historic ? 0 : kOperationIsFormationDefault;
  operation.withVariant = historic ? kHistoricVariant : 0;
  operation.priority = spec.priority;
  operation.startTurn = spec.startTurn;
  operation.stopTurn = spec.stopTurn;
  setObjectives(operation.enemyObjectives, spec.enemyObjectives);
  operation.enemyObjectiveTrigger = spec.enemyTrigger;
  setObjectives(operation.friendlyObjectives, spec.friendlyObjectives);
  operation.friendlyObjectiveTrigger = spec.friendlyTrigger;
  operation.aboveVp = spec.aboveVp;
  operation.belowVp = spec.belowVp;
  operation.totalCohesionRule = spec.totalCohesionRule;
  operation.directCohesionRule = spec.directCohesionRule;
  operation.mlrLimit = spec.mlrLimit;
  operation.opportunityValue = spec.opportunityValue;
  operation.retentionValue = spec.retentionValue;
  operation.crisisValue = spec.crisisValue;
  operation.bridgeAction = spec.bridgeAction;
  operation.releaseOrder = spec.releaseOrder;
  operation.keyHexSteps = spec.garrison.keyHexSteps;
  operation.vitalHexSteps = spec.garrison.vitalHexSteps;
  setAttackPlan(operation, spec.attack);
  operation.ifOption = spec.fireOption;
  operation.omaInstructions = spec.omaInstructions;
  operation.invasionOdds = spec.landing.odds;
  operation.invasionStyle = spec.landing.style;
  operation.detachmentRule = spec.detachmentRule;
  addArea(operation, spec.area);
  return operation;
}

// ---- Opportunity cards ---------------------------------------------------------------

// What a card does ("Card Protocol").
enum CardType : uint8_t {
  kCardOccupy,
  kCardAttack,
  kCardAttackAndClear,
  kCardTransportToKey,
  kCardBridgingAction,
  kCardIndirectStrike,
  kCardAttackNoForts,
  kCardAttackAndClearRegional,
  kCardInterdiction,
  kCardProbeAttack,
};

// When a card is played: a normal card only by chance, once its roll of 1 to
// 100 plus its value tops 99, and then no other card of that card phase; a
// scripted card in the first card phase of the turn, the second (after the
// formations have moved) or both, before any normal card; an artillery card,
// which fires the side's best gun wherever it is, before those.
enum ScriptType : uint8_t {
  kNormalCard,
  kScriptPhase1,
  kScriptPhase2,
  kScriptBothPhases,
  kArtilleryPhase1,
  kArtilleryPhase2,
  kArtilleryBothPhases,
};

// "At End": the units the card used are done for the turn.
constexpr uint8_t kTerminateTurn = 1;
// "Attacking Units": the card takes combat units only.
constexpr uint8_t kCombatUnitsOnly = 3;
// Bridge actions of a bridging card: blow whatever bridge any unit can reach.
constexpr uint8_t kEveryoneBlowsBridges = 3;
// A transport card carries its units by lorry.
constexpr uint8_t kByTrucks = 1;

struct TransportPlan {
  uint8_t count = 0;
  uint8_t mode = 0;
};

// How an artillery card's gun is chosen: may it move (0 freely, 1 as a
// probe, 2 not at all), may it roll the double die (1: single die only), may
// the heavy guns fire, and whether it only fires at single-step targets.
struct ArtilleryRules {
  uint8_t movement = 0;
  uint8_t singleDie = 0;
  uint8_t heavyGuns = 0;
  uint8_t singleStepTargets = 0;
};

struct CardSpec {
  const char* name;
  uint8_t activity;
  uint8_t type = kCardOccupy;  // an artillery card keeps the default: its script type decides
  uint8_t script = kNormalCard;
  uint8_t value = 0;  // the card's opportunity value
  uint8_t startTurn = 0;
  uint8_t stopTurn = 0;
  std::vector<int16_t> enemyObjectives{};
  std::vector<int16_t> friendlyObjectives{};
  uint8_t mlrLimit = 0;  // main-line hexes of the area that may be out of the side's hands
  // 0: units of the whole side; n: only those of the side's n-th country.
  uint8_t countrySelection = 0;
  uint8_t endRule = 0;
  uint8_t attackingUnits = 0;
  uint8_t unitsPerHex = 0;  // 0: the side's stacking limit
  uint8_t digIn = 0;
  uint8_t bridgeAction = 0;
  TransportPlan transport{};
  // The fire an indirect strike calls in on units and on strong points.
  FireSupport onUnits{};
  FireSupport onStrongPoints{};
  ArtilleryRules artillery{};
  InterdictionRequest airInterdictionAim{};  // column, row; 0, 0 none
  std::vector<AreaBlock> area{};
};

AiOperationRecord makeCard(const CardSpec& spec) {
  AiOperationRecord card;
  setCommonSettings(card, spec.name, spec.activity);
  card.formationIndex = kOpportunityCardFormation;
  card.operationFlags = 0;
  card.operationType = spec.type;
  card.scriptType = spec.script;
  card.opportunityValue = spec.value;
  card.priority = spec.activity == kAssault ? 0 : 2;
  card.startTurn = spec.startTurn;
  card.stopTurn = spec.stopTurn;
  setObjectives(card.enemyObjectives, spec.enemyObjectives);
  setObjectives(card.friendlyObjectives, spec.friendlyObjectives);
  card.mlrLimit = spec.mlrLimit;
  card.countrySelection = spec.countrySelection;
  card.endRule = spec.endRule;
  card.attackingUnitsRule = spec.attackingUnits;
  card.occupationRule = spec.unitsPerHex;
  card.diggingRule = spec.digIn;
  card.bridgeAction = spec.bridgeAction;
  card.transportCount = spec.transport.count;
  card.transportMode = spec.transport.mode;
  card.artilleryUnits = spec.onUnits.artillery;
  card.airStrike1Units = spec.onUnits.airStrike1;
  card.airStrike2Units = spec.onUnits.airStrike2;
  card.artilleryStrongPoints = spec.onStrongPoints.artillery;
  card.airStrike1StrongPoints = spec.onStrongPoints.airStrike1;
  card.airStrike2StrongPoints = spec.onStrongPoints.airStrike2;
  card.artilleryMovementRule = spec.artillery.movement;
  card.artilleryDieRule = spec.artillery.singleDie;
  card.heavyArtilleryRule = spec.artillery.heavyGuns;
  card.artilleryTargetRule = spec.artillery.singleStepTargets;
  card.interdictAir1 = spec.airInterdictionAim;
  addArea(card, spec.area);
  return card;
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

// Both ends of the named bridges carry the bridge mark, wherever the bridge
// table puts them, for the operation's bridge rule to mend or blow them.
std::vector<AreaBlock> bridgeEnds(std::initializer_list<std::string_view> names) {
  std::vector<AreaBlock> ends;
  for (const BridgeRecord& bridge : gameDatabase().bridges) {
    if (std::find(names.begin(), names.end(), bridge.name) == names.end()) continue;
    ends.push_back({bridge.endColumn, bridge.endColumn, bridge.endRow, bridge.endRow, kBridgeActionHere});
    ends.push_back({bridge.endColumn2, bridge.endColumn2, bridge.endRow2, bridge.endRow2, kBridgeActionHere});
  }
  return ends;
}

// The hexes of the side's exit OMA through which its units leave the map.
std::vector<AreaBlock> exitPositions(uint8_t side) {
  std::vector<AreaBlock> exits;
  const OmaRecord& oma = gameDatabase().omas[side][kDemoExitOma];
  for (int position = 0; position < kOmaPositions; ++position) {
    const int column = oma.positionColumn[static_cast<size_t>(position)];
    const int row = oma.positionRow[static_cast<size_t>(position)];
    if (column != 0 && row != 0) exits.push_back({column, column, row, row, kExitUnitsHere});
  }
  return exits;
}

template <typename Block>
std::vector<Block> joined(std::vector<Block> first, const std::vector<Block>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The corps' assault guns wait at the Western Assembly and enter where the
// computer judges best; a corps unit that finds itself at the northern exit
// marches round to the Western Assembly.
OmaInstructions axisCorpsOmaInstructions() {
  OmaInstructions instructions{};
  instructions[kDemoAssemblyOma] = kReinforceMap;
  instructions[kDemoExitOma] = moveToOma(omaDisplayNumber(kDemoAssemblyOma));
  return instructions;
}

// The Axis forces the Brenndorf crossing, or retakes Brenndorf should it
// fall, while its mountain troops take the
// rail bridge's far end and, holding it, march on Hagen along the railway
// and, holding Hagen, down the road to Marlingen; the armour waits, then
// drives on Marlingen once Ostbruck falls while the Allies lead by no more
// than 40 points, or strikes back should Brenndorf or Hill 312 be lost. A
// worn-out Ostrelian brigade goes home by the northern exit once it opens.
std::vector<FormationOperationSpec> axisFormationOperations() {
  const OmaRecord& northernExit = gameDatabase().omas[kSideAxis][kDemoExitOma];
  return {
      {.name = "XII Corps Reserve", .formationKey = kAxisCorps, .offer = Offer::formationDefault,
       .activity = kDefend, .priority = 4, .garrison = {.keyHexSteps = 3},
       .omaInstructions = axisCorpsOmaInstructions(),
       .area = {{9, 13, 11, 17, kSecondary}, {10, 10, 14, 14, kPrimary | kKeyDefensiveHex}, {9, 9, 13, 13, kHqPark}}},
      {.name = "Corps Fire Plan", .formationKey = kAxisCorps, .offer = Offer::historic, .activity = kProbe,
       .priority = 3, .enemyObjectives = {kOstbruck}, .friendlyObjectives = {kKessel},
       .totalCohesionRule = kAtOptimum, .opportunityValue = 4,
       .attack = {.supportRule = kAllSubordinate, .onUnits = {.artillery = 1}, .onStrongPoints = {.artillery = 1}},
       .fireOption = kAreaFire, .omaInstructions = axisCorpsOmaInstructions(),
       .area = {{8, 12, 12, 16, kArtilleryPark}, {8, 8, 14, 14, kHqPark}}},

      // Brenndorf is vital; the weakest regiment keeps to the park behind it.
      {.name = "Hold Brenndorf", .formationKey = kAxisInfantryDivision, .offer = Offer::formationDefault,
       .activity = kDefend, .priority = 2, .garrison = {.keyHexSteps = 4, .vitalHexSteps = 6},
       .area = {{15, 18, 12, 16, kSecondary}, {18, 18, 14, 14, kPrimary | kVitalDefensiveHex},
                {17, 17, 16, 17, kSubStandardPark}, {14, 14, 17, 17, kHqPark}}},
      {.name = "Storm Brenndorf Bridge", .formationKey = kAxisInfantryDivision, .offer = Offer::historic,
       .activity = kAssault, .priority = 0, .startTurn = 1, .stopTurn = 8, .enemyObjectives = {kOstbruck},
       .friendlyObjectives = {kBrenndorf}, .directCohesionRule = kAtOptimum, .retentionValue = 20,
       .bridgeAction = kRepairWithSupport,
       .attack = {.supportRule = kAllSuperior, .areaRule = kPrimaryHexesUp, .attackType = kRegionStructured,
                  .specialAttack = kSpecialAttackKey, .endRule = kMoveAttackAtTurnEnd,
                  .onUnits = {.artillery = 1, .airStrike1 = 2, .airStrike2 = 3},
                  .onStrongPoints = {.artillery = 1, .airStrike1 = 2, .airStrike2 = 3}},
       // The pioneers mend the Brenndorf Bridge, or lay their pontoon below
       // it, where the river has no crossing and the far bank is clear of
       // the Ostbruck bunker.
       .area = joined<AreaBlock>({{17, 22, 12, 16, kPrimary},
                                  {19, 19, 16, 17, kPontoonDeployment},
                                  {15, 16, 15, 16, kArtilleryPark},
                                  {17, 17, 17, 18, kSubStandardPark},
                                  {14, 14, 17, 17, kHqPark}},
                                 bridgeEnds({"Brenndorf Bridge"}))},
      // Should Brenndorf fall, the grenadiers throw everything at it.
      {.name = "Retake Brenndorf", .formationKey = kAxisInfantryDivision, .offer = Offer::historic,
       .activity = kAssault, .priority = 0, .enemyObjectives = {kBrenndorf}, .crisisValue = 60,
       .attack = {.supportRule = kEveryonePossible, .areaRule = kSecondaryHexesUp,
                  .specialAttack = kSpecialAttackKey, .endRule = kMoveAttackAtTurnEnd,
                  .onUnits = {.artillery = 1, .airStrike1 = 1, .airStrike2 = 2},
                  .onStrongPoints = {.artillery = 1}},
       .area = {{14, 19, 12, 17, kSecondary}, {18, 18, 14, 14, kPrimary | kKeyDefensiveHex}}},
      {.name = "Regroup on Kessel", .formationKey = kAxisInfantryDivision, .offer = Offer::historic,
       .activity = kDefend, .priority = 1, .directCohesionRule = kWornOut, .crisisValue = 50,
       .garrison = {.keyHexSteps = 3, .vitalHexSteps = 5},
       .area = {{11, 15, 12, 17, kSecondary}, {13, 13, 14, 14, kPrimary}, {10, 10, 14, 14, kVitalDefensiveHex},
                {12, 12, 16, 16, kHqPark}}},

      {.name = "3rd Armoured in Reserve", .formationKey = kAxisArmouredDivision, .offer = Offer::formationDefault,
       .activity = kDefend, .priority = 3, .area = {{11, 14, 10, 16, kSecondary}, {11, 11, 11, 11, kHqPark}}},
      {.name = "Close up to the River", .formationKey = kAxisArmouredDivision, .offer = Offer::historic,
       .activity = kProbe, .priority = 2, .startTurn = 1, .stopTurn = 3, .opportunityValue = 2,
       .attack = {.supportRule = kSubordinateAndSuperior, .areaRule = kSecondaryHexesUp, .onUnits = {.artillery = 1}},
       .area = {{14, 18, 10, 16, kSecondary}, {17, 18, 12, 13, kPrimary}}},
      {.name = "Drive on Marlingen", .formationKey = kAxisArmouredDivision, .offer = Offer::historic,
       .activity = kAssault, .priority = 0, .startTurn = 4, .stopTurn = kDemoTurnCount,
       .enemyObjectives = {kMarlingen, kHagen}, .enemyTrigger = kAnyObjective,
       .friendlyObjectives = {kOstbruck, kBrenndorf}, .friendlyTrigger = kAllObjectives, .aboveVp = 40,
       .attack = {.supportRule = kEveryonePossible, .areaRule = kTertiaryHexesUp,
                  .specialAttack = kSpecialAttackLegal, .endRule = kMoveAttackAtTurnEnd,
                  .onUnits = {.artillery = 1, .airStrike1 = 2, .airStrike2 = 2},
                  .onStrongPoints = {.artillery = 1, .airStrike1 = 3, .airStrike2 = 3}},
       .area = {{20, 31, 12, 16, kSecondary}, {30, 31, 14, 14, kPrimary}}},
      {.name = "Counterattack Brenndorf", .formationKey = kAxisArmouredDivision, .offer = Offer::historic,
       .activity = kAssault, .priority = 1, .enemyObjectives = {kBrenndorf, kHill312},
       .enemyTrigger = kAnyObjective, .crisisValue = 30,
       .attack = {.supportRule = kAllSuperior, .areaRule = kKeyHexesOnly, .specialAttack = kSpecialAttackKeyPlus,
                  .endRule = kMoveAttackAtTurnEnd, .onUnits = {.artillery = 1, .airStrike1 = 1, .airStrike2 = 2},
                  .onStrongPoints = {.artillery = 1, .airStrike1 = 2}},
       .area = {{15, 19, 10, 16, kSecondary},
                {18, 18, 14, 14, kPrimary | kKeyDefensiveHex},
                {15, 15, 10, 10, kPrimary | kKeyDefensiveHex}}},

      {.name = "Ostrelians Guard the North", .formationKey = kAxisMountainBrigade, .offer = Offer::formationDefault,
       .activity = kDefend, .priority = 4, .garrison = {.keyHexSteps = 3},
       .area = {{12, 16, 4, 8, kSecondary}, {10, 10, 8, 8, kPrimary | kKeyDefensiveHex}, {13, 13, 6, 6, kHqPark}}},
      {.name = "Hold the Rail Bridge", .formationKey = kAxisMountainBrigade, .offer = Offer::historic,
       .activity = kDefend, .priority = 2, .startTurn = 1, .stopTurn = kDemoTurnCount,
       .friendlyObjectives = {kEisenfeld, kHill312}, .friendlyTrigger = kAnyObjective, .mlrLimit = 2,
       .retentionValue = 5, .garrison = {.keyHexSteps = 4},
       .area = {{15, 18, 5, 10, kSecondary},
                {19, 19, 5, 10, kPrimary | kMainLineOfResistance},
                {19, 19, 8, 8, kKeyDefensiveHex},
                {15, 15, 10, 10, kKeyDefensiveHex},
                {16, 16, 6, 7, kArtilleryPark},
                {15, 15, 5, 5, kHqPark}}},
      {.name = "Ostrelians Withdraw North", .formationKey = kAxisMountainBrigade, .offer = Offer::historic,
       .activity = kDefend, .priority = 3, .startTurn = northernExit.startTurn, .stopTurn = northernExit.stopTurn,
       .directCohesionRule = kWornOut, .crisisValue = 20,
       .area = joined<AreaBlock>({{10, 13, 2, 6, kSecondary}, {12, 12, 3, 3, kHqPark}}, exitPositions(kSideAxis))},
      {.name = "Seize the Kaledian Post", .formationKey = kAxisMountainBrigade, .offer = Offer::historic,
       .activity = kAssault, .priority = 1, .startTurn = 1, .stopTurn = 6, .enemyObjectives = {kKaledianPost, kHagen},
       .enemyTrigger = kAllObjectives, .directCohesionRule = kAtOptimum, .opportunityValue = 6,
       .attack = {.supportRule = kEveryonePossible, .endRule = kMoveAttackAtTurnEnd, .onUnits = {.artillery = 1},
                  .onStrongPoints = {.artillery = 2}},
       .area = {{18, 21, 6, 10, kSecondary}, {20, 20, 8, 8, kPrimary}}},
      {.name = "On to Hagen", .formationKey = kAxisMountainBrigade, .offer = Offer::historic,
       .activity = kAssault, .priority = 1, .startTurn = 1, .stopTurn = kDemoTurnCount, .enemyObjectives = {kHagen},
       .friendlyObjectives = {kKaledianPost}, .retentionValue = 5, .crisisValue = 10, .garrison = {.keyHexSteps = 3},
       .attack = {.supportRule = kEveryonePossible, .endRule = kMoveAttackAtTurnEnd, .onUnits = {.artillery = 1}},
       .area = {{20, 31, 6, 10, kSecondary}, {30, 30, 8, 8, kPrimary | kKeyDefensiveHex}}},
      {.name = "Down the Road to Marlingen", .formationKey = kAxisMountainBrigade, .offer = Offer::historic,
       .activity = kAssault, .priority = 1, .startTurn = 1, .stopTurn = kDemoTurnCount,
       .enemyObjectives = {kMarlingen}, .friendlyObjectives = {kHagen}, .retentionValue = 5, .crisisValue = 10,
       .garrison = {.keyHexSteps = 3},
       .attack = {.supportRule = kEveryonePossible, .endRule = kMoveAttackAtTurnEnd, .onUnits = {.artillery = 1}},
       .area = {{28, 32, 8, 15, kSecondary}, {30, 30, 14, 14, kPrimary | kKeyDefensiveHex}}}};
}

// The Allies hold the river with the infantry, which retakes Ostbruck should
// it fall and falls back on Ridge 240 once it is worn out; the loss of the
// Kaledian post alone is no reason to give up the river, and while Ostbruck
// holds the infantry takes the post back. Once the armour has
// come up, a fit infantry division crosses at Brenndorf; the armour
// counterattacks while the Allies lead by 10 points or more, or throws itself
// at a lost crossing; the corps makes its last stand at Marlingen once its
// divisions are spent.
std::vector<FormationOperationSpec> alliedFormationOperations() {
  return {
      // The corps' flak guards the Ostbruck dump.
      {.name = "II Corps Reserve", .formationKey = kAlliedCorps, .offer = Offer::formationDefault,
       .activity = kDefend, .priority = 4, .garrison = {.keyHexSteps = 4},
       .area = {{27, 32, 12, 16, kSecondary}, {30, 30, 14, 14, kKeyDefensiveHex}, {32, 32, 14, 14, kHqPark},
                {27, 27, 10, 10, kArtilleryPark}, {25, 25, 12, 13, kAaDeploymentArea}}},
      {.name = "Corps Artillery", .formationKey = kAlliedCorps, .offer = Offer::historic, .activity = kProbe,
       .priority = 3, .startTurn = 1, .stopTurn = kDemoTurnCount, .enemyObjectives = {kBrenndorf},
       .friendlyObjectives = {kMarlingen, kOstbruck}, .friendlyTrigger = kAnyObjective,
       .attack = {.supportRule = kAllSubordinate, .onUnits = {.artillery = 1}, .onStrongPoints = {.artillery = 1}},
       .fireOption = kAreaFire,
       .area = {{26, 32, 10, 16, kArtilleryPark}, {32, 32, 14, 14, kHqPark}, {25, 25, 12, 13, kAaDeploymentArea}}},
      {.name = "Last Stand at Marlingen", .formationKey = kAlliedCorps, .offer = Offer::historic,
       .activity = kDefend, .priority = 0, .friendlyObjectives = {kMarlingen}, .totalCohesionRule = kWornOut,
       .crisisValue = 40, .garrison = {.keyHexSteps = 4, .vitalHexSteps = 6},
       .area = {{26, 32, 12, 16, kSecondary}, {30, 30, 14, 14, kPrimary | kVitalDefensiveHex},
                {32, 32, 14, 14, kHqPark}}},

      {.name = "4th Infantry Holds Ostbruck", .formationKey = kAlliedInfantryDivision,
       .offer = Offer::formationDefault, .activity = kDefend, .priority = 2, .garrison = {.keyHexSteps = 4},
       .area = {{20, 25, 10, 18, kSecondary}, {20, 20, 14, 14, kPrimary | kKeyDefensiveHex},
                {22, 22, 16, 17, kSubStandardPark}, {26, 26, 15, 15, kHqPark}}},
      // The engineers blow the rail and mill bridges once the enemy closes
      // in; the Brenndorf Bridge is kept for the way back over the river.
      {.name = "Hold the River Line", .formationKey = kAlliedInfantryDivision, .offer = Offer::historic,
       .activity = kDefend, .priority = 1, .startTurn = 1, .stopTurn = kDemoTurnCount,
       .friendlyObjectives = {kOstbruck, kMuhlbach}, .friendlyTrigger = kAnyObjective, .mlrLimit = 4,
       .retentionValue = 10, .bridgeAction = kBlowWithSupport, .garrison = {.keyHexSteps = 3, .vitalHexSteps = 6},
       .area = joined<AreaBlock>({{20, 23, 5, 24, kSecondary},
                                  {20, 20, 5, 24, kPrimary | kMainLineOfResistance},
                                  {20, 20, 14, 14, kVitalDefensiveHex},
                                  {20, 20, 22, 22, kKeyDefensiveHex},
                                  {22, 22, 20, 21, kSubStandardPark},
                                  {24, 24, 13, 15, kArtilleryPark},
                                  {24, 24, 17, 17, kHqPark}},
                                 bridgeEnds({"Rail Bridge", "Mill Bridge"}))},
      // Once the armour has come up, a fit division crosses at Brenndorf
      // while Ostbruck holds behind it.
      {.name = "Cross at Brenndorf", .formationKey = kAlliedInfantryDivision, .offer = Offer::historic,
       .activity = kAssault, .priority = 1, .startTurn = 3, .stopTurn = kDemoTurnCount,
       .enemyObjectives = {kBrenndorf}, .friendlyObjectives = {kOstbruck}, .directCohesionRule = kAtOptimum,
       .retentionValue = 10, .crisisValue = 15,
       .attack = {.supportRule = kEveryonePossible, .areaRule = kSecondaryHexesUp,
                  .specialAttack = kSpecialAttackLegal, .endRule = kMoveAttackAtTurnEnd,
                  .onUnits = {.artillery = 1, .airStrike1 = 2}, .onStrongPoints = {.artillery = 1}},
       .area = {{17, 22, 11, 17, kSecondary}, {18, 18, 14, 14, kPrimary | kKeyDefensiveHex}}},
      // Over the river, it pushes on to Hill 312 and Kessel.
      {.name = "Push on to Hill 312", .formationKey = kAlliedInfantryDivision, .offer = Offer::historic,
       .activity = kAssault, .priority = 1, .startTurn = 4, .stopTurn = kDemoTurnCount,
       .enemyObjectives = {kHill312, kKessel}, .enemyTrigger = kAnyObjective, .friendlyObjectives = {kBrenndorf},
       .retentionValue = 10, .crisisValue = 20,
       .attack = {.supportRule = kEveryonePossible, .areaRule = kSecondaryHexesUp,
                  .specialAttack = kSpecialAttackLegal, .endRule = kMoveAttackAtTurnEnd,
                  .onUnits = {.artillery = 1, .airStrike1 = 2}, .onStrongPoints = {.artillery = 1}},
       .area = {{10, 19, 9, 17, kSecondary}, {15, 15, 10, 10, kPrimary | kKeyDefensiveHex},
                {10, 10, 14, 14, kPrimary | kKeyDefensiveHex}}},
      // Falling back, anyone near a bridge blows it behind them.
      {.name = "Fall Back to Ridge 240", .formationKey = kAlliedInfantryDivision, .offer = Offer::historic,
       .activity = kDefend, .priority = 1, .enemyObjectives = {kOstbruck}, .directCohesionRule = kWornOut,
       .crisisValue = 60,
       .bridgeAction = kEveryoneBlow, .releaseOrder = kReleaseStrongPoints, .garrison = {.keyHexSteps = 4},
       .detachmentRule = kLayDetachments,
       .area = joined<AreaBlock>({{23, 27, 13, 19, kSecondary}, {26, 26, 17, 17, kPrimary | kKeyDefensiveHex},
                                  {26, 26, 15, 15, kHqPark}},
                                 bridgeEnds({"Brenndorf Bridge", "Mill Bridge"}))},

      {.name = "Retake Ostbruck", .formationKey = kAlliedInfantryDivision, .offer = Offer::historic,
       .activity = kAssault, .priority = 1, .enemyObjectives = {kOstbruck}, .crisisValue = 50,
       .attack = {.supportRule = kEveryonePossible, .areaRule = kSecondaryHexesUp,
                  .specialAttack = kSpecialAttackLegal, .endRule = kMoveAttackAtTurnEnd,
                  .onUnits = {.artillery = 1}, .onStrongPoints = {.artillery = 1}},
       .area = {{20, 24, 11, 17, kSecondary}, {20, 20, 14, 14, kPrimary | kKeyDefensiveHex}}},

      {.name = "Retake the Kaledian Post", .formationKey = kAlliedInfantryDivision, .offer = Offer::historic,
       .activity = kAssault, .priority = 1, .enemyObjectives = {kKaledianPost}, .friendlyObjectives = {kOstbruck},
       .crisisValue = 20,
       .attack = {.supportRule = kEveryonePossible, .areaRule = kSecondaryHexesUp,
                  .specialAttack = kSpecialAttackLegal, .endRule = kMoveAttackAtTurnEnd,
                  .onUnits = {.artillery = 1}, .onStrongPoints = {.artillery = 1}},
       .area = {{19, 23, 6, 10, kSecondary}, {20, 20, 8, 8, kPrimary | kKeyDefensiveHex}}},

      {.name = "9th Armoured in Reserve", .formationKey = kAlliedArmouredDivision, .offer = Offer::formationDefault,
       .activity = kDefend, .priority = 3, .garrison = {.keyHexSteps = 3},
       .area = {{27, 33, 9, 15, kSecondary}, {30, 30, 14, 14, kKeyDefensiveHex}, {33, 33, 10, 10, kHqPark}}},
      {.name = "Assemble East of Ostbruck", .formationKey = kAlliedArmouredDivision, .offer = Offer::historic,
       .activity = kProbe, .priority = 3, .startTurn = 1, .stopTurn = 4, .opportunityValue = 3,
       .attack = {.supportRule = kAllSuperior, .areaRule = kPrimaryHexesUp, .onUnits = {.artillery = 1}},
       .area = {{24, 28, 11, 16, kSecondary}, {25, 25, 13, 13, kPrimary}}},
      {.name = "Armoured Counterstroke", .formationKey = kAlliedArmouredDivision, .offer = Offer::historic,
       .activity = kAssault, .priority = 0, .startTurn = 4, .stopTurn = kDemoTurnCount,
       .enemyObjectives = {kBrenndorf}, .friendlyObjectives = {kOstbruck}, .belowVp = 10,
       .totalCohesionRule = kAtOptimum, .retentionValue = 15,
       .attack = {.supportRule = kSubordinateAndSuperior, .areaRule = kTertiaryHexesUp,
                  .specialAttack = kSpecialAttackKey, .endRule = kMoveAttackAtTurnEnd,
                  .onUnits = {.artillery = 1, .airStrike1 = 2, .airStrike2 = 3},
                  .onStrongPoints = {.artillery = 1, .airStrike1 = 2, .airStrike2 = 3}},
       .area = {{17, 28, 11, 17, kSecondary}, {18, 19, 14, 14, kPrimary}}},
      {.name = "Restore the River Line", .formationKey = kAlliedArmouredDivision, .offer = Offer::historic,
       .activity = kAssault, .priority = 1, .enemyObjectives = {kOstbruck, kMuhlbach},
       .enemyTrigger = kAnyObjective, .crisisValue = 30,
       .attack = {.supportRule = kEveryonePossible, .areaRule = kSecondaryHexesUp,
                  .specialAttack = kSpecialAttackLegal, .endRule = kMoveAttackAtTurnEnd,
                  .onUnits = {.artillery = 1, .airStrike1 = 2}, .onStrongPoints = {.artillery = 1}},
       .area = {{20, 24, 12, 23, kSecondary}, {20, 20, 14, 14, kPrimary}, {20, 20, 22, 22, kPrimary}}},
      // With the west bank's towns all in hand it hunts down what is left there.
      {.name = "Sweep the West Bank", .formationKey = kAlliedArmouredDivision, .offer = Offer::historic,
       .activity = kAssault, .priority = 0, .startTurn = 4, .stopTurn = kDemoTurnCount,
       .friendlyObjectives = {kBrenndorf, kKessel, kHill312}, .friendlyTrigger = kAllObjectives,
       .retentionValue = 15, .crisisValue = 10,
       .attack = {.supportRule = kEveryonePossible, .areaRule = kAllAreaHexes, .specialAttack = kSpecialAttackLegal,
                  .endRule = kMoveAttackAtTurnEnd, .onUnits = {.artillery = 1, .airStrike1 = 2},
                  .onStrongPoints = {.artillery = 1}},
       .area = {{9, 19, 7, 20, kSecondary}, {10, 10, 8, 8, kPrimary}}},
      // With both towns of the crossing in hand the armour breaks out west.
      {.name = "Break Out to Kessel", .formationKey = kAlliedArmouredDivision, .offer = Offer::historic,
       .activity = kAssault, .priority = 0, .startTurn = 4, .stopTurn = kDemoTurnCount,
       .enemyObjectives = {kKessel, kEisenfeld, kHill312}, .enemyTrigger = kAnyObjective,
       .friendlyObjectives = {kBrenndorf, kOstbruck}, .retentionValue = 15, .crisisValue = 20,
       .attack = {.supportRule = kSubordinateAndSuperior, .areaRule = kTertiaryHexesUp,
                  .specialAttack = kSpecialAttackKey, .endRule = kMoveAttackAtTurnEnd,
                  .onUnits = {.artillery = 1, .airStrike1 = 2, .airStrike2 = 3},
                  .onStrongPoints = {.artillery = 1, .airStrike1 = 2}},
       .area = {{9, 19, 7, 17, kSecondary}, {10, 10, 14, 14, kPrimary}, {10, 10, 8, 8, kPrimary},
                {15, 15, 10, 10, kPrimary}}},

      {.name = "Kaledians Hold the Drop Zone", .formationKey = kAlliedAirborneBrigade,
       .offer = Offer::formationDefault, .activity = kDefend, .priority = 4, .garrison = {.keyHexSteps = 3},
       .area = {{22, 26, 17, 21, kSecondary}, {26, 26, 17, 17, kKeyDefensiveHex}, {24, 24, 19, 19, kHqPark}}},
      {.name = "Airborne Landing", .formationKey = kAlliedAirborneBrigade, .offer = Offer::historic,
       .activity = kProbe, .priority = 2, .startTurn = 1, .stopTurn = kDemoTurnCount,
       .enemyObjectives = {kHill312}, .friendlyObjectives = {kRidge240, kMuhlbach},
       .friendlyTrigger = kAllObjectives,
       .attack = {.supportRule = kAllSubordinate, .areaRule = kPrimaryHexesUp, .onUnits = {.artillery = 1}},
       .landing = {.odds = kOddsTwoToOne, .style = kDefensiveLanding},
       .area = {{22, 26, 17, 21, kPrimary}, {24, 24, 19, 19, kHqPark}}}};
}

// The Axis guns open on Ostbruck before anything moves; the Ostrelians
// storm the Kaledian post across the rail bridge, and the Axis pours into
// Ostbruck once its bunker has fallen, the troops staying there for the
// turn. Whatever the Allies get over the river is struck at once. In the
// second phase its aircraft interdict the Allied highway behind Ostbruck. By
// chance it digs in on Hill 312 or, rarely, crosses by night
// below the Mill Bridge.
std::vector<CardSpec> axisCards() {
  return {
      {.name = "Corps Barrage", .activity = kProbe, .script = kArtilleryPhase1, .value = 5,
       .artillery = {.movement = 1, .heavyGuns = 1}, .area = {{20, 22, 12, 16, kSecondary}}},
      {.name = "Storm the Kaledian Post", .activity = kAssault, .type = kCardAttack, .script = kScriptPhase1,
       .startTurn = 2, .stopTurn = 6, .enemyObjectives = {kKaledianPost}, .countrySelection = 2,
       .attackingUnits = kCombatUnitsOnly,
       .area = {{19, 22, 7, 10, kPrimary}, {20, 20, 8, 8, kPrimary | kKeyDefensiveHex}}},
      // An attack that leaves strong points alone: while the Ostbruck bunker
      // stands in its area the card would give up at once, so it is played
      // only once the bunker's hex, its main line, is the Axis's, to clear
      // the rest of the town.
      {.name = "Into Ostbruck", .activity = kAssault, .type = kCardAttackNoForts, .script = kScriptBothPhases,
       .endRule = kTerminateTurn,
       .area = {{20, 21, 13, 15, kPrimary}, {20, 20, 14, 14, kPrimary | kKeyDefensiveHex | kMainLineOfResistance}}},
      // Only the west bank: the card is played once the enemy stands on it.
      {.name = "Smash the Bridgehead", .activity = kAssault, .type = kCardAttack, .script = kScriptPhase1,
       .attackingUnits = kCombatUnitsOnly, .area = {{14, 19, 5, 23, kPrimary}}},
      {.name = "Interdict the Highway", .activity = kProbe, .type = kCardInterdiction, .script = kScriptPhase2,
       .airInterdictionAim = {26, 14}, .area = {{24, 28, 13, 15, kSecondary}}},
      {.name = "Dig in on Hill 312", .activity = kDefend, .type = kCardOccupy, .value = 60,
       .friendlyObjectives = {kHill312}, .unitsPerHex = 1, .digIn = 1,
       .area = {{14, 16, 10, 10, kSecondary}, {15, 15, 10, 10, kPrimary | kKeyDefensiveHex}}},
      {.name = "Night Crossing", .activity = kAssault, .type = kCardAttackAndClear, .value = 3, .startTurn = 6,
       .stopTurn = 10, .enemyObjectives = {kMuhlbach}, .area = {{18, 21, 20, 23, kPrimary}}}};
}

// The Allied guns answer in the second phase, on both banks of the river,
// and whenever they are called; their artillery and aircraft pound the west
// bank in the first phase, and after the formations have moved the engineers
// blow the rail and mill bridges while Ostbruck holds and the troops at the
// river strike whatever the enemy has got across, at odds a formation's own
// attacks would not take. Should Ostbruck fall, the troops round it strike
// back before the formations move and again after. Should the Axis get
// across below Ostbruck, the troops on the south bank clear it. By chance
// lorries rush the reserves on the roads to Ostbruck and Muhlbach, or,
// rarely, a probe tries the rail bridge.
std::vector<CardSpec> alliedCards() {
  return {
      {.name = "Medium Guns Fire", .activity = kProbe, .script = kArtilleryPhase2, .value = 5,
       .artillery = {.heavyGuns = 1}, .area = {{17, 21, 6, 23, kSecondary}}},
      {.name = "Field Guns on Call", .activity = kProbe, .script = kArtilleryBothPhases, .value = 3,
       .artillery = {.movement = 2, .singleDie = 1, .singleStepTargets = 1}, .area = {{17, 19, 12, 16, kSecondary}}},
      {.name = "Shell the West Bank", .activity = kProbe, .type = kCardIndirectStrike, .script = kScriptPhase1,
       .countrySelection = 1, .onUnits = {.artillery = 1, .airStrike1 = 2, .airStrike2 = 3},
       .onStrongPoints = {.artillery = 1, .airStrike1 = 2, .airStrike2 = 3},
       .area = {{18, 19, 7, 16, kSecondary}, {18, 18, 14, 14, kPrimary}}},
      {.name = "Blow the Bridges", .activity = kDefend, .type = kCardBridgingAction, .script = kScriptPhase2,
       .startTurn = 1, .stopTurn = 6, .friendlyObjectives = {kOstbruck}, .bridgeAction = kEveryoneBlowsBridges,
       .area = bridgeEnds({"Rail Bridge", "Mill Bridge"})},
      {.name = "Retake Ostbruck", .activity = kAssault, .type = kCardAttack, .script = kScriptBothPhases,
       .enemyObjectives = {kOstbruck}, .attackingUnits = kCombatUnitsOnly,
       .area = {{19, 22, 12, 16, kSecondary}, {20, 20, 14, 14, kPrimary | kKeyDefensiveHex}}},
      // Only the east bank: the card is played once the enemy stands on it.
      {.name = "Throw Back the Crossings", .activity = kAssault, .type = kCardAttack, .script = kScriptPhase2,
       .attackingUnits = kCombatUnitsOnly, .area = {{20, 22, 5, 24, kPrimary}}},
      {.name = "Clear the South Bank", .activity = kAssault, .type = kCardAttackAndClearRegional,
       .script = kScriptBothPhases, .friendlyObjectives = {kMuhlbach},
       .area = {{20, 25, 17, 23, kSecondary}, {20, 20, 22, 22, kPrimary | kKeyDefensiveHex}}},
      // Lorries pick the infantry up on the highway, the south road and the
      // road between them, and set it down in Ostbruck or Muhlbach.
      {.name = "Lorry the Reserves Forward", .activity = kDefend, .type = kCardTransportToKey, .value = 60,
       .transport = {.count = 2, .mode = kByTrucks},
       .area = {{22, 29, 14, 14, kSecondary},
                {30, 30, 14, 22, kSecondary},
                {22, 37, 22, 22, kSecondary},
                {20, 20, 14, 14, kPrimary | kKeyDefensiveHex},
                {20, 20, 22, 22, kPrimary | kKeyDefensiveHex}}},
      {.name = "Probe the Rail Bridge", .activity = kProbe, .type = kCardProbeAttack, .value = 5,
       .area = {{18, 19, 7, 9, kPrimary}}}};
}

void buildSidePlan(uint8_t side, const std::vector<FormationOperationSpec>& operations,
                   const std::vector<CardSpec>& cards, const char* sideText) {
  AiSideBlock& block = gameGlobals().aiSideBlocks[side];
  block.head.defensiveIntegrity = side == kSideAllied ? 6 : 3;
  block.head.computerPlusBonus = 2;
  block.head.computerPlusPlusBonus = 4;
  block.head.sideFlags = kAiSideLoaded;
  for (const FormationOperationSpec& spec : operations) block.operations.push_back(makeFormationOperation(spec));
  for (const CardSpec& spec : cards) block.operations.push_back(makeCard(spec));
  block.bases = sideBases(side);
  block.head.operationCount = static_cast<int16_t>(block.operations.size());
  block.head.baseCount = static_cast<int16_t>(block.bases.size());
  block.sideText = sideText;
}

}  // namespace

void buildDemoAiPlans() {
  buildSidePlan(kSideAxis, axisFormationOperations(), axisCards(), "Force the crossings, then drive on Marlingen.");
  buildSidePlan(kSideAllied, alliedFormationOperations(), alliedCards(),
                "Hold the river until the armour and the airborne arrive.");
}

}  // namespace vostrel::kit::demo
