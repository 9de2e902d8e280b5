#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

// The pictures of the battle's archives the scenario page offers: the side
// and country pictures, the map pictures (weather and overprint) and the
// turn pictures. Names are the archive's entry names in lower case; a
// stored picture name is the part before the first ".bmp".
inline constexpr size_t kScenarioPictureListLimit = 20;
// The side and country lists offer only the first 13 pictures.
inline constexpr size_t kSidePictureChoiceLimit = 13;

struct ScenarioPictureLists {
  std::vector<std::string> sidePictures;
  std::vector<std::string> mapPictures;
  std::vector<std::string> turnPictures;
  // The lists' pop-up items: the dash (0), then one per picture; kept beside
  // the names they point at.
  std::array<PopupMenuItem, kScenarioPictureListLimit + 2> sideItems{};
  std::array<PopupMenuItem, kScenarioPictureListLimit + 2> mapItems{};
  std::array<PopupMenuItem, kScenarioPictureListLimit + 2> turnItems{};
};

ScenarioPictureLists& scenarioPictureLists();

// Each acceptor lower-cases the entry name, says whether it joins its list
// and, when it names a stored picture, sets that picture's choice to
// `position` + 1. Names holding "_data" are countries' data pictures and
// join no list; names holding "_turn" are turn pictures, no side picture.
bool acceptSideOrCountryPicture(std::string& entry, size_t position);
bool acceptWeatherPicture(std::string& entry, size_t position);
bool acceptTurnPicture(std::string& entry, size_t position);

// Fills the three lists from the open archives: the map pictures from
// "ScenarioMaps.qvr" when the battle has one, else from "ScenarioPicts.qvr"
// with the others. An archive that is not open adds nothing.
void collectScenarioPictures(bool scenarioMapsPresent);

// The chosen pictures' names into the stored names; a choice of 0, or one
// beyond its list, leaves the stored name as it is.
void storeChosenPictureNames();

}  // namespace vostrel
