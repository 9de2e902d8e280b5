/*
 * Draws the demo battle's sheets and maps in memory, encodes them as BMP and pairs them with names
 * read from the battle and scenario records, so those names must be set before drawDemoPictures
 * runs.
 */
#include <string>
#include <utility>
#include <vector>

#include "data/game_database.h"
#include "kit/demo_battle/demo_battle.h"
#include "kit/demo_battle/demo_pictures.h"
#include "kit/demo_battle/demo_turn_pictures.h"

namespace vostrel::kit {

namespace {

// Map names may carry their ending already.
std::string mapEntryName(const std::string& name) {
  // "map" becomes "map.bmp", while "map.bmp" stays as it is; the match is case-sensitive.
  return name.find(".bmp") == std::string::npos ? name + ".bmp" : name;
}

}  // namespace

std::vector<DemoPicture> drawDemoPictures() {
  const BattleInfo& battle = battleInfo();
  const ScenarioInfo& scenario = activeScenario();
  std::vector<DemoPicture> pictures = {
      {battle.axisPictureName + ".bmp", encodeBmp(demo::drawSideSheet(kDemoAxisColour))},
      {battle.alliedPictureName + ".bmp", encodeBmp(demo::drawSideSheet(kDemoAlliedColour))}};
  for (int country = 0; country < kCountryCount; ++country) {
    const std::string& name = battle.countryPictureNames[country];
    // A country without a picture name gets neither sheet; later countries still draw under their
    // own index.
    if (name.empty()) continue;
    pictures.push_back({name + ".bmp", encodeBmp(demo::drawCounterSheet(country))});
    pictures.push_back({name + "_data.bmp", encodeBmp(demo::drawDataPicture(country))});
  }
  pictures.push_back({mapEntryName(scenario.bigMapName), encodeBmp(demo::drawBigMap(false))});
  pictures.push_back({mapEntryName(scenario.badBigMapName), encodeBmp(demo::drawBigMap(true))});
  // Moved rather than copied, since these entries are not used again here.
  for (DemoPicture& sidePicture : drawDemoSideTurnPictures()) pictures.push_back(std::move(sidePicture));
  return pictures;
}

}  // namespace vostrel::kit
