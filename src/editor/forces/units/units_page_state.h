#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/forces/country_record.h"
#include "data/records/forces/unit_record.h"
#include "data/records/forces/unknown_type_record.h"
#include "data/records/record_constants.h"

namespace vostrel {

inline constexpr int16_t kUnitsScreen = 12;

// The field pages the page shows, by view: 1 combat, 2 artillery, 3 (no
// fields), 4 support, 5 headquarters, 6 every unit's general fields.
inline constexpr int16_t kUnitsViewCombat = 1;
inline constexpr int16_t kUnitsViewArtillery = 2;
inline constexpr int16_t kUnitsViewFree = 3;
inline constexpr int16_t kUnitsViewSupport = 4;
inline constexpr int16_t kUnitsViewHeadquarters = 5;
inline constexpr int16_t kUnitsViewGeneral = 6;
inline constexpr int kUnitsTemplateCount = 8;

inline constexpr int kUnitsGridColumns = 6;
inline constexpr int kUnitsGridRows = 12;
inline constexpr int kUnitsGridCells = kUnitsGridColumns * kUnitsGridRows;
// A grid cell holding a unit of the country that the view leaves out.
inline constexpr int16_t kUnitsGridOtherClass = 10000;

// The run-time lists' windows: 26 slots after the entry that names none.
inline constexpr int kUnitsListSlots = 26;
inline constexpr int kUnitsNameLength = 20;

// Why the page was left, which its next opening acts on.
enum UnitsReturnMode : int16_t {
  kUnitsFreshOpening = 0,
  kUnitsFromLocationPicker = 1,
  kUnitsFromSymbolPicker = 3,
  kUnitsFromUnknownTypes = 4,
};

// The texts of the status lines above the fields.
struct UnitsStatusTexts {
  std::string nameLine;
  std::string evolution;
  std::string alertLine;
  std::string arrival;
  std::string dropZone;
  std::string formation;
  std::string subFormation;
  std::string equipment;
  std::string hqSupport;
};

// The units page keeps its place for the whole run: the unit, view and
// country of its last visit, the templates and the lists' windows.
struct UnitsPageState {
  UnitRecord editCopy;
  std::array<UnitRecord, kUnitsTemplateCount> templates{};
  std::array<int16_t, kUnitsTemplateCount> templateStored{};
  int16_t currentUnit = -1;
  int16_t previousCurrentUnit = -1;
  int16_t firstOpening = 1;
  int16_t view = kUnitsViewGeneral;
  int16_t country = -1;
  int16_t countriesInUse = 0;
  std::array<int16_t, kCountryCount> firstUnitOfCountry{};
  std::array<int16_t, kCountryCount> lastUnitOfCountry{};
  std::array<int16_t, kCountryCount> rememberedUnit{};
  int16_t gridPage = 0;
  int32_t countryUnitCount = 0;  // counted as the grid is filled
  std::array<std::array<int16_t, kUnitsGridRows>, kUnitsGridColumns> grid{};
  int16_t nextUnit = -1;
  int16_t previousUnit = -1;

  // The formation list: the slot chosen and the first formation shown. The
  // offset is wide enough for any formation index a file may hold.
  int32_t formationOffset = 0;
  uint8_t formationChoice = 0;
  std::array<std::string, kUnitsListSlots> formationSlotNames{};

  // The unknown-group list over the country's unknown types.
  std::vector<UnknownTypeRecord> unknownTypes;
  int32_t unknownOffset = 0;
  uint8_t unknownChoice = 0;
  int16_t unknownLoadedPosition = 0;
  std::array<std::string, kUnitsListSlots> unknownSlotTexts{};
  std::array<uint16_t, kUnitsListSlots> unknownSlotIds{};

  std::array<std::string, 16> terrainNames{};
  UnitsStatusTexts status;
  // What the two text fields edit, cut to their 20 characters.
  std::array<char, kUnitsNameLength + 1> nameField{};
  std::array<char, kUnitsNameLength + 1> equipmentField{};

  int16_t returnMode = kUnitsFreshOpening;
  int16_t fieldMode = 0;
  int16_t firstDrawDone = 0;
};

UnitsPageState& unitsPageState();
// As at start (tests).
void resetUnitsPageState();

}  // namespace vostrel
