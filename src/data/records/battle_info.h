#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/records/record_constants.h"

namespace vostrel {

// Flag pictures of the battle page: Axis, Allied, then the seven countries.
inline constexpr int kBattleFlagPictures = 2 + kCountryCount;

// Indexes of `playArea`, the same order as the scenario's play fields.
inline constexpr int kPlayAreaEndColumn = 0;
inline constexpr int kPlayAreaEndRow = 1;
inline constexpr int kPlayAreaFirstColumn = 2;
inline constexpr int kPlayAreaFirstRow = 3;

// The description of the battle a scenario belongs to: the whole map, of which
// a scenario may use a window, and the battle's pictures and names.
struct BattleInfo {
  int16_t battleWord = 0;
  std::array<uint8_t, kBattleFlagPictures> flagPictures{};
  uint8_t mapColumns = 0;
  uint8_t mapRows = 0;
  std::array<uint8_t, 4> playArea{};  // end column, end row, first column, first row
  uint8_t battleExtraByte = 0;
  uint8_t battleFlags = 0;
  uint8_t reserved1 = 0;

  std::string battleFolderName;
  std::string gameName;
  std::string axisPictureName;
  std::string alliedPictureName;
  std::array<std::string, kCountryCount> countryPictureNames;
  std::string axisSideName;
  std::string alliedSideName;
  std::array<std::string, kCountryCount> countryNames;
  std::string resourceFolder;
  std::string mapFolder;

  bool operator==(const BattleInfo&) const = default;
};

}  // namespace vostrel
