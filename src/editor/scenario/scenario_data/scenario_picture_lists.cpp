/*
 * Collects the picture names found in the archives into three lists with their popup menus, and
 * translates between stored names and menu choices. collectScenarioPictures walks the archives,
 * and an accept function for each list filters an entry and sets the choice of any record name it
 * matches. storeChosenPictureNames goes the other way and writes the chosen names into the
 * records. It relies on the lists of the last collection, since a choice is only a position in
 * them.
 */
#include "editor/scenario/scenario_data/scenario_picture_lists.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <string_view>

#include "data/files/scenario_data_file.h"
#include "data/game_database.h"
#include "gfx/archives/archive_set.h"
#include "gfx/system/ready_graphics.h"
#include "loading/big_map.h"

namespace vostrel {

namespace {

constexpr std::string_view kScenarioPictureExtension = ".bmp";
constexpr std::string_view kScenarioDataPictureMark = "_data";
constexpr std::string_view kScenarioTurnPictureMark = "_turn";
// Text of menu item 0, the choice that names no picture.
char scenarioPictureDash[] = "-                 ";

std::string scenarioPictureLowerCased(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
  return text;
}

// Cuts at the first ".bmp", in lower case only, so names are lower-cased beforehand: "Flag.BMP"
// becomes "flag.bmp" and then "flag".
std::string cutAtScenarioPictureExtension(const std::string& name) {
  const size_t at = name.find(kScenarioPictureExtension);
  return at == std::string::npos ? name : name.substr(0, at);
}

bool scenarioPictureHolds(const std::string& name, std::string_view mark) {
  return name.find(mark) != std::string::npos;
}

// A stored name as the lists hold it, for comparing.
std::string comparableScenarioPictureName(const std::string& stored) {
  return cutAtScenarioPictureExtension(scenarioPictureLowerCased(stored));
}

bool namesScenarioPicture(const std::string& stored, const std::string& cutEntry) {
  return comparableScenarioPictureName(stored) == cutEntry;
}

// Choices count from 1, as 0 means none: the picture at position 0 is choice 1.
uint8_t scenarioPictureChoiceOf(size_t position) { return static_cast<uint8_t>(position + 1); }

// Item ids equal the choices, so the name at index 2 gets id 3. The items must have room for limit
// + 1 entries. They point into the strings of names, which therefore must not change while the
// menu is in use.
void fillScenarioPictureItems(std::span<PopupMenuItem> items, const std::vector<std::string>& names, size_t limit) {
  std::fill(items.begin(), items.end(), PopupMenuItem{});
  items[0] = {.type = kPopupText, .id = 0, .text = scenarioPictureDash};
  const size_t count = std::min(names.size(), limit);
  for (size_t index = 0; index < count; ++index) {
    items[index + 1] = {.type = kPopupText, .id = static_cast<int16_t>(index + 1), .text = names[index].c_str()};
  }
}

// Entry n of the archive, going through its directory in order.
template <typename Visit>
void forEachScenarioArchiveEntry(std::string_view archiveName, Visit visit) {
  // Without graphics, an archive set or the named archive nothing is visited, and the lists simply
  // stay empty.
  GraphicsSystem* graphics = readyGraphicsSystem();
  PictureArchiveSet* archives = graphics != nullptr ? graphics->qvgsGetArchiveSet() : nullptr;
  if (archives == nullptr) return;
  const int32_t slot = archives->findArchive(archiveName);
  if (slot < 0) return;
  // The walk ends at the first number without an entry; the condition stops it should the 16-bit
  // number wrap past 32767.
  for (int16_t n = 0; n >= 0; ++n) {
    std::optional<std::string> entry = archives->getArchiveEntryName(slot, n);
    if (!entry) return;
    visit(*entry);
  }
}

// Takes the entry by value, because accept lower-cases it and the same entry may be offered to
// several lists.
void appendScenarioPictureWhenAccepted(std::vector<std::string>& list, std::string entry,
                                       bool (*accept)(std::string&, size_t)) {
  // Tested before accept, which records the coming position as a choice; a full list would
  // otherwise leave choices pointing past its end.
  if (list.size() >= kScenarioPictureListLimit) return;
  if (accept(entry, list.size())) list.push_back(entry);
}

// The stored name of a choice, or none when the choice names no picture.
const std::string* chosenScenarioPictureName(uint8_t choice, const std::vector<std::string>& list, size_t offered) {
  // A choice beyond the offered items counts as none, even when the list itself is longer than its
  // menu.
  if (choice == 0 || choice > std::min(list.size(), offered)) return nullptr;
  return &list[choice - 1U];
}

void storeChosenScenarioPictureName(uint8_t choice, const std::vector<std::string>& list, std::string& stored,
                                    size_t offered = kScenarioPictureListLimit) {
  const std::string* name = chosenScenarioPictureName(choice, list, offered);
  if (name == nullptr) return;
  // The list spells its pictures in lower case; a name that already names the
  // chosen picture keeps the designer's spelling.
  const std::string chosen = cutAtScenarioPictureExtension(*name);
  // With "flag.bmp" chosen, a stored "Flag.BMP" stays as it is, while a different name is replaced
  // by "flag", without extension.
  if (!namesScenarioPicture(stored, chosen)) stored = chosen;
}

}  // namespace

ScenarioPictureLists& scenarioPictureLists() {
  static ScenarioPictureLists lists;
  return lists;
}

// Leaves out the "_data" and "_turn" pictures. One entry can serve several owners, so each name is
// tested on its own; if two entries match the same name, the later one wins. In flagPictures 0 is
// Axis, 1 Allied and the countries follow from 2.
bool acceptSideOrCountryPicture(std::string& entry, size_t position) {
  entry = scenarioPictureLowerCased(entry);
  if (scenarioPictureHolds(entry, kScenarioDataPictureMark) || scenarioPictureHolds(entry, kScenarioTurnPictureMark))
    return false;
  const std::string cut = cutAtScenarioPictureExtension(entry);
  BattleInfo& battle = battleInfo();
  if (namesScenarioPicture(battle.alliedPictureName, cut)) battle.flagPictures[1] = scenarioPictureChoiceOf(position);
  if (namesScenarioPicture(battle.axisPictureName, cut)) battle.flagPictures[0] = scenarioPictureChoiceOf(position);
  for (size_t country = 0; country < battle.countryPictureNames.size(); ++country) {
    if (namesScenarioPicture(battle.countryPictureNames[country], cut))
      battle.flagPictures[2 + country] = scenarioPictureChoiceOf(position);
  }
  return true;
}

// Matches the good weather map, the bad weather map and the overlay, which share this one list.
// Turn pictures are not filtered out here.
bool acceptWeatherPicture(std::string& entry, size_t position) {
  entry = scenarioPictureLowerCased(entry);
  if (scenarioPictureHolds(entry, kScenarioDataPictureMark)) return false;
  const std::string cut = cutAtScenarioPictureExtension(entry);
  ScenarioInfo& scenario = activeScenario();
  if (namesScenarioPicture(scenario.bigMapName, cut)) scenario.goodWeatherPicture = scenarioPictureChoiceOf(position);
  if (namesScenarioPicture(scenario.badBigMapName, cut)) scenario.badWeatherPicture = scenarioPictureChoiceOf(position);
  if (namesScenarioPicture(scenario.mapOverlayName, cut)) scenario.overprintPicture = scenarioPictureChoiceOf(position);
  return true;
}

bool acceptTurnPicture(std::string& entry, size_t position) {
  entry = scenarioPictureLowerCased(entry);
  if (scenarioPictureHolds(entry, kScenarioDataPictureMark)) return false;
  const std::string cut = cutAtScenarioPictureExtension(entry);
  ScenarioInfo& scenario = activeScenario();
  if (namesScenarioPicture(scenario.scenarioText9, cut)) {
    scenario.alliedTurnPicture = scenarioPictureChoiceOf(position);
  } else if (namesScenarioPicture(scenario.scenarioText8, cut)) {
    scenario.axisTurnPicture = scenarioPictureChoiceOf(position);
  }
  return true;
}

// Rebuilds the lists from nothing, so a second opening does not double them. Map pictures come
// from the scenario's own map archive when it is present and otherwise from the general picture
// archive, never from both.
void collectScenarioPictures(bool scenarioMapsPresent) {
  ScenarioPictureLists& lists = scenarioPictureLists();
  lists.sidePictures.clear();
  lists.mapPictures.clear();
  lists.turnPictures.clear();
  if (scenarioMapsPresent) {
    forEachScenarioArchiveEntry(kScenarioMapArchive, [&](const std::string& entry) {
      appendScenarioPictureWhenAccepted(lists.mapPictures, entry, acceptWeatherPicture);
    });
  }
  forEachScenarioArchiveEntry(kScenarioPictureArchive, [&](const std::string& entry) {
    appendScenarioPictureWhenAccepted(lists.sidePictures, entry, acceptSideOrCountryPicture);
    appendScenarioPictureWhenAccepted(lists.turnPictures, entry, acceptTurnPicture);
    if (!scenarioMapsPresent) appendScenarioPictureWhenAccepted(lists.mapPictures, entry, acceptWeatherPicture);
  });
  // The menus are filled only after the lists are complete, because a growing vector may move its
  // strings and leave the items with dangling pointers.
  fillScenarioPictureItems(lists.sideItems, lists.sidePictures, kSidePictureChoiceLimit);
  fillScenarioPictureItems(lists.mapItems, lists.mapPictures, kScenarioPictureListLimit);
  fillScenarioPictureItems(lists.turnItems, lists.turnPictures, kScenarioPictureListLimit);
}

// A choice of 0 leaves its stored name alone, so a name whose picture was not found in the
// archives is kept. The side and country names pass the smaller limit of their menu.
void storeChosenPictureNames() {
  const ScenarioPictureLists& lists = scenarioPictureLists();
  BattleInfo& battle = battleInfo();
  storeChosenScenarioPictureName(battle.flagPictures[1], lists.sidePictures, battle.alliedPictureName,
                                 kSidePictureChoiceLimit);
  storeChosenScenarioPictureName(battle.flagPictures[0], lists.sidePictures, battle.axisPictureName,
                                 kSidePictureChoiceLimit);
  for (size_t country = 0; country < battle.countryPictureNames.size(); ++country) {
    storeChosenScenarioPictureName(battle.flagPictures[2 + country], lists.sidePictures,
                                   battle.countryPictureNames[country], kSidePictureChoiceLimit);
  }
  ScenarioInfo& scenario = activeScenario();
  // Text 9 holds the Allied turn picture's name and text 8 the Axis one, matching
  // acceptTurnPicture.
  storeChosenScenarioPictureName(scenario.alliedTurnPicture, lists.turnPictures, scenario.scenarioText9);
  storeChosenScenarioPictureName(scenario.axisTurnPicture, lists.turnPictures, scenario.scenarioText8);
  storeChosenScenarioPictureName(scenario.goodWeatherPicture, lists.mapPictures, scenario.bigMapName);
  storeChosenScenarioPictureName(scenario.badWeatherPicture, lists.mapPictures, scenario.badBigMapName);
  storeChosenScenarioPictureName(scenario.overprintPicture, lists.mapPictures, scenario.mapOverlayName);
}

}  // namespace vostrel
