#include <cstddef>
#include <vector>

#include "game/view/objective_labels.h"
#include "kit/art/font_art.h"
#include "kit/demo_battle/demo_battle.h"
#include "kit/demo_battle/demo_battle_parts.h"
#include "kit/scenario_pieces.h"

namespace vostrel::kit::demo {

namespace {

// ---- Objectives --------------------------------------------------------------------

// Town markers: 1..6 are Allied icons, 7..12 Axis icons; hills show none.
constexpr uint8_t kAlliedTown = 1;
constexpr uint8_t kAxisTown = 7;
constexpr uint8_t kNoTownMarker = 0;

// A name stands right of its place as the game puts it, or, where the river
// or the next town's name lies there, left of it as the editor may move it.
enum class LabelSide : uint8_t { east, west };

struct ObjectiveSpec {
  const char* name;
  uint8_t column;
  uint8_t row;
  uint8_t owner;
  uint8_t points;
  uint8_t townMarker;
  LabelSide labelSide = LabelSide::east;
};

// In the order of DemoObjective.
const std::vector<ObjectiveSpec>& objectiveSpecs() {
  static const std::vector<ObjectiveSpec> specs = {
      {"Brenndorf", 18, 14, kSideAxis, 10, kAxisTown, LabelSide::west},
      {"Ostbruck", 20, 14, kSideAllied, 15, kAlliedTown},
      {"Marlingen", 30, 14, kSideAllied, 25, kAlliedTown}, {"Kessel", 10, 14, kSideAxis, 10, kAxisTown},
      {"Eisenfeld", 10, 8, kSideAxis, 5, kAxisTown},       {"Hagen", 30, 8, kSideAllied, 10, kAlliedTown},
      {"Muhlbach", 20, 22, kSideAllied, 5, kAlliedTown},   {"Hill 312", 15, 10, kSideAxis, 5, kNoTownMarker},
      {"Ridge 240", 26, 17, kSideAllied, 5, kNoTownMarker}, {"Kaledian Post", 20, 8, kSideAllied, 5, kNoTownMarker}};
  return specs;
}

// Both sides score each turn they hold the place, over the whole battle.
void setScoring(ScoringSchedule& schedule, uint8_t points) {
  schedule[0][0] = 1;
  schedule[1][0] = kDemoTurnCount;
  schedule[2][0] = static_cast<uint8_t>(points / 5);
}

ObjectiveRecord makeObjective(const ObjectiveSpec& spec) {
  ObjectiveRecord objective;
  objective.name = spec.name;
  objective.column = spec.column;
  objective.row = spec.row;
  LabelPosition label = objectiveLabelBesideHex(spec.column, spec.row);
  // West: the name ends where the hex begins.
  if (spec.labelSide == LabelSide::west) {
    label.x = hexPixelX(spec.column) - art::bitmapTextWidth(objective.nameFont, spec.name);
  }
  objective.pixelX = static_cast<int16_t>(label.x);
  objective.pixelY = static_cast<int16_t>(label.y);
  objective.owner = spec.owner;
  objective.townMarker = spec.townMarker;
  objective.capturePoints[0] = spec.points;
  objective.namePriority = spec.points >= 15 ? 1 : 0;
  objective.aiAdvice = spec.points >= 15 ? 2 : 1;
  setScoring(objective.axisSchedule, spec.points);
  setScoring(objective.alliedSchedule, spec.points);
  return objective;
}

// ---- Supply --------------------------------------------------------------------------

// Each kind draws its six marker pictures from its own row of the side sheet:
// normal, not operating, dump countdown, enemy view operating, enemy view not
// operating, operating for the other side.
uint8_t firstMarkerOfKind(uint8_t kind) {
  switch (kind) {
    case kSupplyKindDump: return 9;
    case kSupplyKindDropZone: return 17;
    default: return 1;
  }
}

SupplySourceRecord makeMarkedSource(const char* name, uint8_t kind, uint8_t side, uint8_t country, uint8_t column,
                                    uint8_t row) {
  SupplySourceRecord source = makeSupplySource(name, kind, side, country, column, row);
  source.pictureColumn = column;
  source.pictureRow = row;
  const uint8_t marker = firstMarkerOfKind(kind);
  source.picture = marker;
  source.pictureNotWorking = static_cast<uint8_t>(marker + 1);
  source.pictureAsDump = static_cast<uint8_t>(marker + 2);
  source.pictureNormal = static_cast<uint8_t>(marker + 3);
  source.pictureStopped = static_cast<uint8_t>(marker + 4);
  source.pictureCaptured = static_cast<uint8_t>(marker + 5);
  source.opType = kMoveClassWheel;
  return source;
}

SupplySourceRecord makeDump(const char* name, uint8_t side, uint8_t column, uint8_t row) {
  SupplySourceRecord dump = makeMarkedSource(name, kSupplyKindDump, side, kNoCountry, column, row);
  dump.whenCaptured = 1;  // destroyed
  dump.enemyDistance = 2;
  dump.dumpTurns = 8;
  return dump;
}

SupplySourceRecord makeDropZone() {
  SupplySourceRecord zone = makeMarkedSource("Kaledian Drop Zone", kSupplyKindDropZone, kSideAllied, kKaledia, 24, 19);
  zone.arrivalTurn = 4;
  zone.scatterRadius = 1;
  zone.unitRadius = 2;
  zone.landingStatus = 2;  // half move, full combat
  zone.landingArea = 2;  // friendly hexes only
  zone.attrition = 5;
  zone.dumpOnly = 1;
  return zone;
}

// ---- Reinforcement entries --------------------------------------------------------------

struct EntrySpec {
  const char* name;
  uint8_t country;
  AreaHex entry;
  AreaHex alternate;  // used while the entry is closed
  AreaHex objective;  // losing it closes the entry; (0, 0) none
};

ReinforcementRecord makeEntry(const EntrySpec& spec) {
  ReinforcementRecord entry = makeReinforcement(spec.name, spec.country, spec.entry, spec.alternate, spec.objective);
  entry.terminateRange = 2;
  entry.jumpDelay = 1;
  return entry;
}

// ---- Bridges and strong points ------------------------------------------------------------

// A bridge over the river's south-east hexside in `row`.
BridgeRecord makeBridge(const char* name, uint8_t row, uint8_t blowChance, uint8_t onCapture) {
  const NeighbourHex across = neighbourOf(kDemoRiverColumn, row, kDirectionSouthEast);
  BridgeRecord bridge;
  bridge.name = name;
  bridge.endColumn = kDemoRiverColumn;
  bridge.endRow = row;
  bridge.hexside = kDirectionSouthEast;
  bridge.endColumn2 = static_cast<uint8_t>(across.column);
  bridge.endRow2 = static_cast<uint8_t>(across.row);
  bridge.hexside2 = static_cast<uint8_t>(oppositeDirection(kDirectionSouthEast));
  bridge.blowChance = blowChance;
  bridge.onCapture = onCapture;
  return bridge;
}

struct StrongPointSpec {
  const char* name;
  uint8_t country;
  uint8_t column;
  uint8_t row;
  StepBytes defence;  // from the last step to the whole, as the units' steps
  uint8_t victoryPoints;
  uint8_t picture;
  AreaHex release;
  uint8_t advice;
  uint8_t placeOnTurn;  // 0 built at the start; else not placed until its country puts it down on that turn
};

StrongPointRecord makeStrongPoint(const StrongPointSpec& spec) {
  StrongPointRecord strongPoint;
  strongPoint.name = spec.name;
  strongPoint.country = spec.country;
  strongPoint.side = gameDatabase().countries[spec.country].side;
  strongPoint.column = spec.column;
  strongPoint.row = spec.row;
  strongPoint.stepDefence = spec.defence;
  for (int step = 0; step < kStrongPointSteps; ++step) {
    if (spec.defence[step] == 0) continue;
    strongPoint.stepStates[step] = 1;
    strongPoint.topStepIndex = static_cast<uint8_t>(step);
  }
  strongPoint.victoryPoints = spec.victoryPoints;
  strongPoint.picture = spec.picture;
  strongPoint.releaseColumn = spec.release.column;
  strongPoint.releaseRow = spec.release.row;
  strongPoint.supplySource = 1;  // combat supply for its garrison
  strongPoint.dfDefense = 5;
  strongPoint.combatCrt = 2;
  strongPoint.aiAdvice = spec.advice;
  strongPoint.placeOnTurn = spec.placeOnTurn;
  return strongPoint;
}

// ---- OMAs ------------------------------------------------------------------------------------

constexpr uint8_t kOmaReinforcementOnly = 1;
constexpr uint8_t kOmaExitOnly = 3;
constexpr uint8_t kOmaArrivalByRoad = 1;
constexpr uint8_t kOmaArrivalByRail = 2;

// Three entry positions at the map's edge: the highway, the railway and the southern road.
void buildAssemblyOma(OmaRecord& oma, const char* name, uint8_t column) {
  oma.name = name;
  oma.positionColumn = {column, column, column};
  oma.positionRow = {kDemoMainRoadRow, kDemoRailwayRow, kDemoSouthRoadRow};
  oma.positionArrival = {kOmaArrivalByRoad, kOmaArrivalByRail, kOmaArrivalByRoad};
  oma.omaType = kOmaReinforcementOnly;
  oma.active = 1;
  oma.startTurn = 1;
  oma.stopTurn = kDemoTurnCount;
  oma.hqKiaDelay = 2;
  oma.unitKiaDelay = 1;
  oma.pictureActive = 7;
  oma.pictureNotWorking = 8;
  oma.terminateRange = 2;
}

// Only the units of the formation with the command patch `exitFormation` may leave by it.
void buildExitOma(OmaRecord& oma, const char* name, AreaHex position, uint8_t picture, uint8_t exitFormation) {
  oma.name = name;
  oma.exitFormation = exitFormation;
  oma.positionColumn[0] = position.column;
  oma.positionRow[0] = position.row;
  oma.positionArrival[0] = kOmaArrivalByRoad;
  oma.omaType = kOmaExitOnly;
  oma.active = 1;
  oma.startTurn = 8;
  oma.stopTurn = kDemoTurnCount;
  oma.scheduleStart[0] = 8;
  oma.scheduleStop[0] = kDemoTurnCount;
  oma.schedulePoints[0] = 2;
  oma.maxExitSteps = 12;
  oma.pictureActive = picture;
  oma.pictureNotWorking = static_cast<uint8_t>(picture + 1);
}

// ---- Formation areas -------------------------------------------------------------------------

FormationAreaRecord makeFormationArea(uint8_t formationKey, int firstColumn, int lastColumn, int firstRow,
                                      int lastRow, DemoObjective enemyObjective, DemoObjective friendlyObjective) {
  FormationAreaRecord area;
  area.formationId = demoFormation(formationKey).uniqueId;
  area.formationIndex = static_cast<int16_t>(formationKey - 1);
  forEachHexIn(firstColumn, lastColumn, firstRow, lastRow, [&](int column, int row) {
    area.hexes.push_back({static_cast<uint8_t>(column), static_cast<uint8_t>(row)});
  });
  area.hexCount = static_cast<int16_t>(area.hexes.size());
  area.areaSlot = 1;
  area.startTurn = 1;
  area.stopTurn = kDemoTurnCount;
  area.active = 1;
  area.priority = 1;
  area.enemyObjectives = {enemyObjective, -1, -1};
  area.friendlyObjectives = {friendlyObjective, -1, -1};
  return area;
}

// The east end of the Rail Bridge, which the Ostrelian mountain battalion can
// reach on the first turn: taking it makes Kaledia surrender while Westmark
// fights on. Varnia gives up only when the Allies hold its three
// strongholds west of the river together.
void setSurrenderRules() {
  constexpr uint8_t kWillSurrender = 1;
  constexpr uint8_t kAllHeldSurrender = 2;
  auto& objectives = gameDatabase().objectives;
  objectives[kKaledianPost].capturedCountry = kKaledia + 1;
  objectives[kKaledianPost].capturedAction = kWillSurrender;
  for (const DemoObjective stronghold : {kBrenndorf, kKessel, kHill312}) {
    objectives[stronghold].capturedCountry = kVarnia + 1;
    objectives[stronghold].capturedAction = kAllHeldSurrender;
  }
}

}  // namespace

SupplySourceRecord makeDemoRailhead(const char* name, uint8_t side, uint8_t column, uint8_t row) {
  SupplySourceRecord railhead = makeMarkedSource(name, kSupplyKindSource, side, kNoCountry, column, row);
  railhead.burstOps = 6;
  railhead.freeBurst = 4;  // free on roads and railways
  return railhead;
}

void buildDemoObjectives() {
  for (const ObjectiveSpec& spec : objectiveSpecs()) gameDatabase().objectives.push_back(makeObjective(spec));
  ObjectiveRecord& marlingen = gameDatabase().objectives[kMarlingen];
  marlingen.aaDefenseSide = kSideAllied;
  marlingen.aaRange = 2;
  marlingen.replacementPoints[0] = 2;
  marlingen.replacementCountry[0] = kVarnia;
  // Kessel's flak covers the Axis rear, so the Axis has a guarded area too.
  ObjectiveRecord& kessel = gameDatabase().objectives[kKessel];
  kessel.aaDefenseSide = kSideAxis;
  kessel.aaRange = 2;
  setSurrenderRules();
}

void buildDemoSupplySources() {
  gameDatabase().supplySources = {makeDemoRailhead("Westbahn Railhead", kSideAxis, 1, kDemoRailwayRow),
                                  makeDump("Kessel Depot", kSideAxis, 11, kDemoMainRoadRow),
                                  makeDemoRailhead("Marlingen Railhead", kSideAllied, 38, kDemoRailwayRow),
                                  makeDump("Ostbruck Dump", kSideAllied, 25, 13), makeDropZone()};
}

void buildDemoReinforcementEntries() {
  const std::vector<EntrySpec> specs = {
      {"West Highway", kVarnia, {1, kDemoMainRoadRow}, {1, kDemoSouthRoadRow}, {10, kDemoMainRoadRow}},
      {"West Railway", kVarnia, {1, kDemoRailwayRow}, {1, kDemoMainRoadRow}, {10, kDemoRailwayRow}},
      {"West Lane", kVarnia, {1, kDemoSouthRoadRow}, {1, kDemoMainRoadRow}, {}},
      {"North Road", kOstrelia, {kDemoWestRoadColumn, 1}, {1, kDemoRailwayRow}, {10, kDemoRailwayRow}},
      {"East Highway", kWestmark, {38, kDemoMainRoadRow}, {38, kDemoSouthRoadRow}, {30, kDemoMainRoadRow}},
      {"South-East Road", kWestmark, {38, kDemoSouthRoadRow}, {38, kDemoMainRoadRow}, {30, kDemoSouthRoadRow}}};
  for (const EntrySpec& spec : specs) gameDatabase().reinforcements.push_back(makeEntry(spec));
}

void buildDemoBridges() {
  gameDatabase().bridges = {makeBridge("Rail Bridge", kDemoRailwayRow, 4, 0),
                            makeBridge("Brenndorf Bridge", kDemoMainRoadRow, 3, 2),
                            makeBridge("Mill Bridge", kDemoSouthRoadRow, 5, 3)};
}

// The Ostbruck bunker bars the main road beyond the Brenndorf crossing and
// must fall; the mill bunker is better left behind than stormed. Westmark's
// engineers have two field works ready to put down behind the river on the
// second turn.
void buildDemoStrongPoints() {
  const std::vector<StrongPointSpec> specs = {
      {"Rail Blockhouse", kVarnia, 19, kDemoRailwayRow, {3, 5}, 8, 1, {18, 8}, kStrongPointAdviceNormal, 0},
      {"Ostbruck Bunker", kWestmark, 20, kDemoMainRoadRow, {4, 6}, 10, 1, {21, 13}, kStrongPointAdviceImportant, 0},
      {"Mill Bunker", kWestmark, 20, kDemoSouthRoadRow, {3, 4}, 6, 2, {21, 22}, kStrongPointAdviceDoNotAttack, 0},
      {"Ridge Redoubt", kWestmark, 0, 0, {2, 4}, 4, 2, {}, kStrongPointAdviceNormal, 2},
      {"Marlingen Field Works", kWestmark, 0, 0, {3}, 3, 2, {}, kStrongPointAdviceNormal, 2}};
  for (const StrongPointSpec& spec : specs) gameDatabase().strongPoints.push_back(makeStrongPoint(spec));
}

void buildDemoOmas() {
  auto& omas = gameDatabase().omas;
  buildAssemblyOma(omas[kSideAxis][kDemoAssemblyOma], "Western Assembly", 1);
  buildAssemblyOma(omas[kSideAllied][kDemoAssemblyOma], "Eastern Assembly", 38);
  // The Ostrelian brigade may go home by its own road north.
  buildExitOma(omas[kSideAxis][kDemoExitOma], "Northern Exit", {kDemoWestRoadColumn, 1}, 15,
               demoFormation(kAxisMountainBrigade).commandPatch);
  buildExitOma(omas[kSideAllied][kDemoExitOma], "Southern Exit", {kDemoEastRoadColumn, kDemoMapRows - 2}, 23, 0);
}

void buildDemoRegions() {
  struct RegionSpec {
    const char* name;
    uint8_t row;
  };
  const std::vector<RegionSpec> specs = {
      {"Rail Bridge", kDemoRailwayRow}, {"Brenndorf Crossing", kDemoMainRoadRow}, {"Mill Crossing", kDemoSouthRoadRow}};
  for (const RegionSpec& spec : specs) {
    AiRegionRecord region;
    region.regionName = spec.name;
    region.regionColumn = kDemoRiverColumn;
    region.regionRow = spec.row;
    region.regionNumber = static_cast<uint8_t>(gameDatabase().aiRegions.size() + 1);
    gameDatabase().aiRegions.push_back(region);
  }
}

// A division keeps to its area of operations, so each area holds the
// division's own objectives and every hex its operations name: the
// grenadiers from Kessel to beyond Ostbruck, the Axis armour, which guards
// Brenndorf, down the highway to Marlingen and Hagen, the Allied infantry
// along the river and over it to Hill 312 and Kessel, the Allied armour,
// which guards Ostbruck, from its entry on the east edge down to Muhlbach
// and west to Kessel and Eisenfeld.
void buildDemoFormationAreas() {
  gameGlobals().formationAreas = {
      makeFormationArea(kAxisInfantryDivision, 10, 23, 11, 22, kOstbruck, kBrenndorf),
      makeFormationArea(kAxisArmouredDivision, 11, 31, 8, 17, kOstbruck, kBrenndorf),
      makeFormationArea(kAlliedInfantryDivision, 10, 27, 5, 24, kBrenndorf, kOstbruck),
      makeFormationArea(kAlliedArmouredDivision, 9, 38, 7, 23, kBrenndorf, kOstbruck)};
}

}  // namespace vostrel::kit::demo
