#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

class GraphicsSystem;
struct FormationAreaRecord;
struct FormationRecord;
struct UnitRecord;

// What the formation panel's drawing, texts and pointer handling share.

// The panel is composed in this work picture and copied out; the sheet holds
// its background, the area-slot faces, the hover frames and the group icons.
inline constexpr int32_t kFormationComposePicture = 46;
inline constexpr int32_t kFormationSheetPicture = 48;
inline constexpr int32_t kFormationPanelWidth = 203;
inline constexpr int32_t kFormationPanelHeight = 73;

// The six area slots stand in a row of 25 x 24 faces, 27 pixels apart.
inline constexpr int32_t kAreaSlotWidth = 25;
inline constexpr int32_t kAreaSlotHeight = 24;
inline constexpr int32_t kAreaSlotTop = 45;
constexpr int32_t areaSlotLeft(int slot) { return 5 + 27 * slot; }

// The counters that lead up to the superior headquarters and back down.
inline constexpr int32_t kCounterLeft = 170;
inline constexpr int32_t kUpperCounterTop = 7;
inline constexpr int32_t kLowerCounterTop = 40;
inline constexpr int32_t kCounterReach = 25;  // the last pixel the pointer counts, from the counter's corner

// The group's members stand in a row of 17-pixel places.
inline constexpr int32_t kMemberLeft = 1;
inline constexpr int32_t kMemberPitch = 17;
inline constexpr int32_t kMemberSymbolTop = 55;

// Records named by indexes read from records: an index that names no record
// gives null.
const UnitRecord* panelUnitRecord(int16_t unit);
const FormationRecord* panelFormationRecord(int16_t formation);
// The area a formation's slot (0-5) names; null for an empty slot or a slot
// outside 0-5.
const FormationAreaRecord* formationSlotArea(const FormationRecord& formation, int slot);

// A unit that stands on a hex of the map.
bool isPanelUnitOnMap(int16_t unit);

// The texts the panel writes.
// "Turns %d to %d", "From Turn %d", "Till Turn %d" or "-": the area's turn window.
std::string areaTurnWindowText(const FormationAreaRecord& area);
std::string areaTurnText(const FormationAreaRecord& area, int16_t unitsOnMap);
std::string groupRangeText(int radius, int bonus);

// Writes a panel text into the compose picture in the panel's font, black
// with `edge` as its shadow colour.
void drawPanelText(GraphicsSystem& graphics, const std::string& text, int32_t x, int32_t y, uint16_t edge,
                   bool centred);

// The parts of the panel by what the side panels show, into the compose
// picture over its background.
void drawHeadquartersFormation(GraphicsSystem& graphics, const UnitRecord& hq, const FormationRecord& formation);
void drawFormationGroup(GraphicsSystem& graphics, int16_t shownUnit, const UnitRecord& unit,
                        const FormationRecord& formation);

}  // namespace vostrel
