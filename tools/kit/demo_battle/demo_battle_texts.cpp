/*
 * Writes the demo battle's texts, messages and option defaults into the game's string tables, and
 * its map size, played area and names into the scenario and battle descriptions. buildDemoStrings
 * uses only constants from this code, so it can run at any point. buildDemoDescriptions fills the
 * scenario first and then copies the played area from it into the battle. It also reads side and
 * country names from the side rules, so buildDemoSides and buildDemoCountries have to run before
 * it.
 */
#include <string>
#include <vector>

#include "kit/demo_battle/demo_battle.h"
#include "kit/demo_battle/demo_battle_parts.h"

namespace vostrel::kit::demo {

namespace {

// Fourteen titles, one per turn. Several follow the fixed weather in buildWeather: the rain clouds
// of turn 5 match its first bad air, the storm of turn 8 its single storm, and the clear skies of
// turn 10 the return of good air. Change the two together.
const std::vector<const char*>& turnTexts() {
  static const std::vector<const char*> texts = {
      "Dawn over the Vessa",         "The grenadiers reach the bank", "Armour on the western highway",
      "Parachutes over Ridge 240",    "Rain clouds gather",            "The roads turn soft",
      "Mud everywhere",               "A storm breaks",                "The ground is still heavy",
      "Skies clear over Marlingen",   "The last reserves commit",      "The weather turns",
      "Final assaults",               "Nightfall at the crossing"};
  return texts;
}

struct TurnMessage {
  uint8_t turn;
  uint8_t side;
  std::vector<const char*> lines;
};

// A message's slot is its position in this list, not its turn: slot 0 holds the Axis message of
// turn 3. Slots past the last message are left as they were.
void buildMessages(GameStringTables& strings) {
  const std::vector<TurnMessage> messages = {
      {3, kSideAxis, {"The 8th Armoured Regiment has reached the western highway.", "Push it through Brenndorf."}},
      {4, kSideAllied, {"The Kaledian Airborne Brigade drops today.", "Secure Ridge 240 and the drop zone."}},
      {7, kSideAxis, {"Heavy rain: the roads are breaking up."}}};
  for (size_t index = 0; index < messages.size(); ++index) {
    const TurnMessage& message = messages[index];
    strings.messageTurn[index] = message.turn;
    strings.messageSide[index] = message.side;
    // Only the lines given are written. The message of turn 7 has one, so its second line keeps
    // whatever the table held before.
    for (size_t line = 0; line < message.lines.size(); ++line) strings.messageLines[index][line] = message.lines[line];
  }
}

// The computer plays the Allies unless the player chooses otherwise.
void buildOptionDefaults(GameStringTables& strings) {
  // The first index is either the game-wide row or a side, so all three share one table.
  strings.gameOptionDefaults[kGameWideOptions][kOptionRandomWeather] = 0;
  strings.gameOptionDefaults[kSideAxis][kOptionComputerLevel] = 0;
  strings.gameOptionDefaults[kSideAllied][kOptionComputerLevel] = 1;
  for (const uint8_t side : {kSideAxis, kSideAllied}) {
    strings.gameOptionDefaults[side][kOptionDiceBonus] = 0;
    strings.gameOptionDefaults[side][kOptionAreasOfOps] = 0;
  }
}

}  // namespace

void buildDemoStrings() {
  GameStringTables& strings = gameDatabase().gameStrings;
  const std::vector<const char*>& texts = turnTexts();
  // The title of game turn N stands at index N - 1.
  for (size_t index = 0; index < texts.size(); ++index) strings.turnTexts[index] = texts[index];
  // Each sentence runs over two entries, 0 with 1 and 2 with 3, so edit them in pairs.
  strings.scenarioDescription[0] = "The Varnian XII Corps must force the Vessa at Brenndorf";
  strings.scenarioDescription[1] = "before the Western Coalition's armour and airborne reserves arrive.";
  strings.scenarioDescription[2] = "Three bridges cross the river: the rail bridge in the north,";
  strings.scenarioDescription[3] = "the Brenndorf road bridge and the Mill Bridge in the south.";
  strings.sideTexts[kSideAxis][0][0] = "Seize Ostbruck and the bridges, then take Marlingen.";
  strings.sideTexts[kSideAllied][0][0] = "Hold Ostbruck and Marlingen until your reserves arrive.";
  buildMessages(strings);
  buildOptionDefaults(strings);
}

void buildDemoDescriptions() {
  ScenarioInfo& scenario = activeScenario();
  scenario.firstSide = kSideAxis;
  scenario.turnCount = kDemoTurnCount;
  scenario.mapColumns = kDemoMapColumns;
  scenario.mapRows = kDemoMapRows;
  scenario.areaLeft = 0;
  scenario.areaTop = 0;
  // The right and bottom bounds are one past the last hex, as the area starts at 0 and spans the
  // full map.
  scenario.areaRight = kDemoMapColumns;
  scenario.areaBottom = kDemoMapRows;
  // The outer ring of hexes is never played.
  scenario.playFirstColumn = 1;
  // The end is exclusive. On a map 20 columns wide, play would run from column 1 to column 18,
  // with 19 stored here.
  scenario.playEndColumn = kDemoMapColumns - 1;
  scenario.playFirstRow = 1;
  scenario.playEndRow = kDemoMapRows - 1;
  scenario.axisRecommendedAi = 2;
  scenario.alliedRecommendedAi = 1;
  scenario.ownPictures = 1;
  scenario.scenarioSubfolder = kDemoBattleFolderName;
  scenario.scenarioName = kDemoBattleName;
  scenario.bigMapName = "bigmap";
  scenario.badBigMapName = "bigmapbad";
  scenario.aiFileName = kDemoAiFileName;
  scenario.goodWeatherName = "Late Summer";
  scenario.badWeatherName = "Autumn Rain";
  scenario.axisTurnName = kDemoAxisTurnName;
  scenario.alliedTurnName = kDemoAlliedTurnName;

  BattleInfo& battle = battleInfo();
  battle.mapColumns = kDemoMapColumns;
  battle.mapRows = kDemoMapRows;
  // Copied from the scenario fields set above, so the two descriptions cannot disagree; keep this
  // after them.
  battle.playArea[kPlayAreaEndColumn] = scenario.playEndColumn;
  battle.playArea[kPlayAreaEndRow] = scenario.playEndRow;
  battle.playArea[kPlayAreaFirstColumn] = scenario.playFirstColumn;
  battle.playArea[kPlayAreaFirstRow] = scenario.playFirstRow;
  battle.flagPictures = {1, 2, 1, 2, 3, 4, 0, 0, 0};
  battle.battleFolderName = kDemoBattleFolderName;
  battle.gameName = kDemoBattleName;
  battle.axisPictureName = kDemoAxisPictureName;
  battle.alliedPictureName = kDemoAlliedPictureName;
  const SideRulesBlock& rules = gameDatabase().sideRules;
  // These names are taken from the side rules as they stand now, so a later change there needs
  // this function to run again.
  battle.axisSideName = rules.axisName;
  battle.alliedSideName = rules.alliedName;
  // The names come from the database and the picture names from a constant table, both by country
  // index, so that table must keep the order of countrySpecs.
  for (int country = 0; country < kDemoCountryCount; ++country) {
    battle.countryNames[country] = rules.countryNames[country];
    battle.countryPictureNames[country] = kDemoCountryPictureNames[country];
  }
}

}  // namespace vostrel::kit::demo
