#include <array>
#include <cstdint>

#include "ai/overlays/plan_overlays.h"
#include "data/game_database.h"
#include "data/records/ai/ai_operation_record.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/map/selection/selected_stack.h"

namespace vostrel {

namespace {

// The picture that holds the plan's overlays and marker icons.
constexpr int32_t kPlanMarksPicture = 48;
// The plan tints each hex with a quarter of the colour.
constexpr int32_t kPlanTintLevel = 12;
constexpr int32_t kPlanOverlayBlend = 0;

// Colours in the 0xBBGGRR form the tint takes.
constexpr uint32_t kPlanCyan = 0xFFFF00;
constexpr uint32_t kPlanGreen = 0x00C000;
constexpr uint32_t kPlanYellow = 0x00FFFF;
constexpr uint32_t kPlanRed = 0x0000FF;
constexpr uint32_t kPlanBlack = 0x000000;

struct PlanCell {
  int32_t x = 0;
  int32_t y = 0;
};

// The class overlays, by hex class 1 to 3, and the no-go overlay of class 0.
constexpr std::array<PlanCell, 4> kClassOverlays = {{{572, 347}, {572, 207}, {572, 242}, {572, 277}}};
constexpr PlanCell kKeyDefensiveOverlay{572, 382};
constexpr PlanCell kVitalDefensiveOverlay{531, 241};
constexpr PlanCell kMainLineOverlay{532, 207};

constexpr int32_t kIconWidth = 11;
constexpr int32_t kIconHeight = 8;

// A marker icon: the flag that shows it, its cell and its place in the hex.
struct PlanIcon {
  AiAreaHexFlags flag = 0;
  PlanCell source;
  int32_t dx = 0;
  int32_t dy = 0;
};

// Two columns of four: the parks on the left, the crossings, exits and the
// political park on the right.
constexpr std::array<PlanIcon, 8> kPlanIcons = {{
    {kHqPark, {613, 206}, 8, 0},
    {kSubStandardPark, {613, 215}, 8, 8},
    {kArtilleryPark, {613, 224}, 8, 16},
    {kAaDeploymentArea, {613, 233}, 8, 24},
    {kBridgeActionHere, {613, 242}, 19, 0},
    {kPontoonDeployment, {613, 251}, 19, 8},
    {kExitUnitsHere, {613, 269}, 19, 24},
    {kPoliticalPark, {613, 260}, 19, 16},
}};

// The operation of the selected unit's formation while its side is computer
// played; null when there is none to show.
const AiOperationRecord* selectedUnitsOperation() {
  const UnitRecord* unit = unitRecordAt(firstSelectedUnit());
  // Only sides 1 and 2 have a computer level, so past it the side names its block.
  if (unit == nullptr || sideOption(unit->side, kOptionComputerLevel) == 0) return nullptr;
  const FormationRecord* formation = recordAt(gameDatabase().formations, unit->formationIndex);
  if (formation == nullptr) return nullptr;
  return recordAt(gameGlobals().aiSideBlocks[unit->side].operations, formation->aiOperationIndex);
}

const AiAreaHex* areaEntryAt(const AiOperationRecord& operation, int column, int row) {
  for (const AiAreaHex& entry : operation.areaHexes) {
    if (entry.column == column && entry.row == row) return &entry;
  }
  return nullptr;
}

uint32_t planTint(const HexCell& cell, const AiAreaHex* entry) {
  if (hexField(cell, kControl) == kControlNone) return kPlanRed;
  if (entry == nullptr) return kPlanBlack;
  switch (entry->flags & kHexClassMask) {
    case kHexClassPrimary: return kPlanGreen;
    case kHexClassSecondary: return kPlanYellow;
    case kHexClassTertiary: return kPlanRed;
    default: return kPlanCyan;
  }
}

void blendPlanOverlay(GraphicsSystem& graphics, PlanCell source, int32_t picture, int32_t x, int32_t y) {
  graphics.qvgsBlendHex(kPlanMarksPicture, source.x, source.y, picture, x, y, kPlanOverlayBlend);
}

void drawAreaMarkers(GraphicsSystem& graphics, AiAreaHexFlags flags, int32_t picture, int32_t x, int32_t y) {
  const AiAreaHexFlags hexClass = flags & kHexClassMask;
  if (hexClass != 0 || (flags & kNoGoArea) != 0) blendPlanOverlay(graphics, kClassOverlays[hexClass], picture, x, y);
  for (const PlanIcon& icon : kPlanIcons) {
    if ((flags & icon.flag) == 0) continue;
    graphics.qvgsTransFast(kPlanMarksPicture, icon.source.x, icon.source.y, kIconWidth, kIconHeight, picture,
                           x + icon.dx, y + icon.dy);
  }
  if ((flags & kKeyDefensiveHex) != 0) blendPlanOverlay(graphics, kKeyDefensiveOverlay, picture, x, y);
  if ((flags & kVitalDefensiveHex) != 0) blendPlanOverlay(graphics, kVitalDefensiveOverlay, picture, x, y);
  if ((flags & kMainLineOfResistance) != 0) blendPlanOverlay(graphics, kMainLineOverlay, picture, x, y);
}

}  // namespace

void drawAiScriptHexMarks(int column, int row, int32_t picture, int32_t x, int32_t y) {
  const AiOperationRecord* operation = selectedUnitsOperation();
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (operation == nullptr || cell == nullptr || graphics == nullptr) return;
  const AiAreaHex* entry = areaEntryAt(*operation, column, row);
  graphics->qvgsTintHex(picture, x, y, picture, x, y, kPlanTintLevel, planTint(*cell, entry));
  if (entry != nullptr) drawAreaMarkers(*graphics, entry->flags, picture, x, y);
}

}  // namespace vostrel
