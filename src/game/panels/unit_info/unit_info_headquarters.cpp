/*
 * Draws the headquarters' part of the unit panel: the refit chance and tally, or a notice of
 * suppression, then a row with the flag, two ratings and two die bonuses. The ground under the
 * unit, its formation's move and its mobile power choose the row background, and the same choice
 * selects the matching rating dots. The background has to be copied before the flag, ratings and
 * bonuses that lie on it.
 */
#include <algorithm>
#include <string>

#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "game/markers/side_markers.h"
#include "game/panels/unit_info/unit_info_sections.h"
#include "game/panels/unit_info/unit_value_cells.h"
#include "gfx/text/text_alignment.h"
#include "rules/formations/areas/formation_area_marks.h"

namespace vostrel {

namespace {

constexpr int32_t kRefitTextFont = 1;
constexpr SheetPoint kRefitIcon{193, 834};
constexpr int32_t kRefitIconSide = 27;
constexpr SheetPoint kRefitIconPlace{79, 14};
constexpr SheetPoint kRefitChanceCentre{93, 16};
constexpr SheetPoint kRefitTallyCentre{93, 30};

// Row backgrounds: in command, moved with mobile power, or out of position.
constexpr int32_t kHeadquartersRowColumn = 432;
constexpr int32_t kInPositionRow = 117;
constexpr int32_t kMovedWithPowerRow = 146;
constexpr int32_t kOutOfPositionRow = 175;

constexpr SheetPoint kInfoFlagPlace{9, 50};
constexpr int32_t kRatingDotRow = 569;
constexpr int32_t kDetachedDotColumn = 207;
constexpr int32_t kAttachedDotColumn = 215;
// The four dot cells stand 8 apart: detached at 207 and attached at 215, then the same pair for a
// headquarters out of position at 223 and 231.
constexpr int32_t kOutOfPositionDotShift = 16;
constexpr int32_t kRatingDotWidth = 7;
constexpr int32_t kRatingDotHeight = 11;
constexpr int32_t kDotPitch = 8;
constexpr RatingLayout kRatingA{{57, 515}, 23, {42, 49}, {66, 52}};
constexpr RatingLayout kRatingB{{81, 515}, 20, {103, 52}, {124, 52}};

constexpr SheetPoint kIndirectBonusPlace{66, 65};
constexpr SheetPoint kDirectBonusPlace{124, 65};

// A region of operations can silence its formation's headquarters, unless
// the side plays without regions.
bool isSuppressedByRegion(const UnitRecord& unit) {
  const FormationRecord* formation = recordAt(gameDatabase().formations, unit.formationIndex);
  // The slot is checked against the array before it is used as an index below; a slot past the end
  // means that no region applies.
  if (formation == nullptr || formation->currentAreaSlot >= formation->areaIndexes.size()) return false;
  if (sideForceOption(unit.side) == kNoAreasOfOps) return false;
  const FormationAreaRecord* area =
      recordAt(gameGlobals().formationAreas, formation->areaIndexes[formation->currentAreaSlot]);
  return area != nullptr && area->suppressed != 0;
}

std::string refitTally(const FormationRecord* formation) {
  if (formation == nullptr) return {};
  // Two successes in five attempts read "2 of 5", five attempts without success read "5 failed",
  // and no attempts at all give an empty text, which the caller does not draw.
  if (formation->refitSuccesses != 0) {
    return std::to_string(formation->refitSuccesses) + " of " + std::to_string(formation->refitAttempts);
  }
  return formation->refitAttempts != 0 ? std::to_string(formation->refitAttempts) + " failed" : std::string{};
}

void drawRefitState(const UnitPanelView& view) {
  // The notice takes the places of both the chance and the tally, so a suppressed headquarters
  // shows neither, nor the refit icon.
  if (isSuppressedByRegion(view.unit)) {
    const uint16_t red = panelColour(view, 255, 0, 0);
    drawPanelText(view, "Suppressed", kRefitChanceCentre.x, kRefitChanceCentre.y, kRefitTextFont, red,
                  kBitmapAlignCentre);
    drawPanelText(view, "by Region", kRefitTallyCentre.x, kRefitTallyCentre.y, kRefitTextFont, red,
                  kBitmapAlignCentre);
    return;
  }
  if (view.unit.hqStepRevival == 0) return;
  copyPanelPart(view, kRefitIcon, kRefitIconSide, kRefitIconSide, kRefitIconPlace.x, kRefitIconPlace.y, true);
  const uint16_t olive = panelColour(view, 192, 192, 0);
  // The field counts tens of percent, so the text is made by appending "0%": a value of 3 reads
  // "30%".
  drawPanelText(view, std::to_string(view.unit.hqStepRevival) + "0%", kRefitChanceCentre.x, kRefitChanceCentre.y,
                kRefitTextFont, olive, kBitmapAlignCentre);
  const std::string tally = refitTally(recordAt(gameDatabase().formations, view.unit.formationIndex));
  if (!tally.empty()) {
    drawPanelText(view, tally, kRefitTallyCentre.x, kRefitTallyCentre.y, kRefitTextFont, olive, kBitmapAlignCentre);
  }
}

// A headquarters off the map's ground or on an unheld hex is out of position.
bool standsOnHeldGround(const UnitRecord& unit) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, unit.column, unit.row);
  // Sea hexes have terrain 0 and unheld ones control 0; either fails, as does a position without a
  // cell.
  return cell != nullptr && hexField(*cell, kTerrain) != 0 && hexField(*cell, kControl) != 0;
}

// The flag travels with the row so that the dots follow the same decision without testing the
// position again.
struct RowChoice {
  int32_t row;
  bool outOfPosition;
};

RowChoice headquartersRow(const UnitRecord& unit) {
  // The ground is tested first, so mobile power cannot make up for sea or an unheld hex.
  if (!standsOnHeldGround(unit)) return {kOutOfPositionRow, true};
  const FormationRecord* formation = recordAt(gameDatabase().formations, unit.formationIndex);
  if (formation == nullptr || formation->hqMoved == 0) return {kInPositionRow, false};
  // Reached only when the formation's headquarters has moved; the unit then stays in position only
  // if it has mobile power.
  return unit.hqMobilePower != 0 ? RowChoice{kMovedWithPowerRow, false} : RowChoice{kOutOfPositionRow, true};
}

void drawRating(const UnitPanelView& view, const RatingLayout& layout, int rating, int32_t dotColumn) {
  copyPanelPart(view, layout.icon, layout.iconWidth, kRatingIconHeight, layout.iconPlace.x, layout.iconPlace.y, true);
  // Dots stop at kMaxRatingDots however high the rating is, and a rating of 0 leaves the icon
  // alone. The third dot lies 16 pixels to the right of the first.
  const int dots = std::min(rating, kMaxRatingDots);
  for (int dot = 0; dot < dots; ++dot) {
    copyPanelPart(view, {dotColumn, kRatingDotRow}, kRatingDotWidth, kRatingDotHeight,
                  layout.firstDot.x + kDotPitch * dot, layout.firstDot.y, true);
  }
}

void drawDieBonus(const UnitPanelView& view, bool shared, int bonus, SheetPoint place) {
  copyPanelPart(view, dieBonusCell(bonus, shared), kDieBonusWidth, kDieBonusHeight, place.x, place.y, true);
}

}  // namespace

void drawHeadquartersRow(const UnitPanelView& view) {
  const UnitRecord& unit = view.unit;
  const bool attached = unit.attachedToHq == kAttachedInRange;
  drawRefitState(view);
  const RowChoice choice = headquartersRow(unit);
  copyPanelPart(view, {kHeadquartersRowColumn, choice.row}, kPanelRowWidth, kPanelRowHeight, kValueRowPlace.x,
                kValueRowPlace.y, false);
  drawNationFlag(unit.country, kPanelWorkPicture, kInfoFlagPlace.x, kInfoFlagPlace.y, false, 0);
  // Attachment and position combine freely: an attached headquarters out of position takes column
  // 215 + 16 = 231.
  const int32_t dotColumn =
      (attached ? kAttachedDotColumn : kDetachedDotColumn) + (choice.outOfPosition ? kOutOfPositionDotShift : 0);
  drawRating(view, kRatingA, unit.hqArtilleryResupply, dotColumn);
  drawRating(view, kRatingB, unit.hqCombatResupply, dotColumn);
  // A template counts as sharing its bonuses even when it is not attached, while its rating dots
  // go by attachment alone.
  const bool sharedBonus = view.templateView || attached;
  drawDieBonus(view, sharedBonus, unit.ifBonus, kIndirectBonusPlace);
  drawDieBonus(view, sharedBonus, unit.dfBonus, kDirectBonusPlace);
}

}  // namespace vostrel
