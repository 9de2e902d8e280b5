/*
 * Draws the top of the unit panel: the status pip, the row of step tiles, the replacement count
 * and the strip beside the counter. The tiles can also be drawn alone on any surface, while the
 * other parts go to the panel's work picture. One pass over the steps draws the tiles and
 * remembers whether the replacement colours have been used, so at most one damaged step shows
 * them.
 */
#include <cstddef>

#include "data/game_database.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/counters/unit_counters.h"
#include "game/panels/unit_info/unit_info_panel.h"
#include "game/panels/unit_info/unit_info_sections.h"
#include "game/panels/unit_info/unit_value_cells.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/units/steps/step_replacement.h"
#include "rules/units/steps/unit_steps.h"

namespace vostrel {

namespace {

constexpr SheetPoint kStatusPipPlace{24, 17};

// Step tiles stand in a row from the panel's top-left corner; a unit due a
// replacement shows its first damaged step in the replacement's colours.
constexpr SheetPoint kStepTilesOffset{1, 15};
constexpr SheetPoint kRefitPipsOffset{5, 15};
constexpr int32_t kReplacementTileShift = 21;
constexpr int32_t kLateReplacementTileShift = 12;
constexpr uint8_t kFirstLateLossState = 14;

constexpr SheetPoint kReplacementIcon{361, 491};
constexpr SheetPoint kFormationReplacementIcon{382, 491};
constexpr SheetPoint kReplacementIconPlace{111, 17};

// The strip beside the counter, or the supply tracing restriction's cell of
// the strong-point sheet in its place.
constexpr SheetPoint kStripPlace{132, 15};
constexpr int32_t kTraceRestrictionColumn = 121;

void drawStatusPip(const UnitPanelView& view) {
  drawUnitStatusPip(view.graphics, unitStatusWord(view.index, view.unit), kPanelWorkPicture, kStatusPipPlace.x,
                    kStatusPipPlace.y);
}

void drawReplacementCount(const UnitPanelView& view) {
  const uint8_t count = view.unit.autoPool;
  // kNoRecoverableLossLeft is a marker kept in the same byte as the count, so it must not be
  // printed as a number.
  if (count == 0 || count == kNoRecoverableLossLeft) return;
  const FormationRecord* formation = recordAt(gameDatabase().formations, view.unit.formationIndex);
  const bool formationIcon = formation != nullptr && formation->timedReplacements != 0;
  drawCountedIcon(view.graphics, formationIcon ? kFormationReplacementIcon : kReplacementIcon, kReplacementIconPlace,
                  count);
}

bool currentCountryHasStrongPointSheet() {
  const CountryRecord* country = countryRecord(gameState().currentCountry);
  return country != nullptr && country->countryPictureLoaded != 0;
}

void drawStrip(const UnitPanelView& view) {
  const UnitRecord& unit = view.unit;
  // A restricted unit never falls back to the ordinary strip; if the sheet is not loaded, nothing
  // is drawn here.
  if (unit.traceRestrictions != 0) {
    if (!currentCountryHasStrongPointSheet()) return;
    // Restrictions count from 1 and the first cell starts at y = 1, so restriction 3 lies at 1 + 2
    // * kCounterRowPitch.
    const SheetPoint cell{kTraceRestrictionColumn, 1 + kCounterRowPitch * (unit.traceRestrictions - 1)};
    copyCell(view.graphics, kFirstStrongPointSheetPicture + unit.country, cell, kStripWidth, kCounterSide,
             kPanelWorkPicture, kStripPlace.x, kStripPlace.y, false);
    return;
  }
  drawUnitStrip(view.graphics, unit, kPanelWorkPicture, kStripPlace.x, kStripPlace.y);
}

// The record's index in the game's unit list; -1 for a copy held elsewhere
// (the editor's pages show such copies), which takes no replacements.
int gameListIndexOf(const UnitRecord& unit) {
  const auto& units = gameDatabase().units;
  // The test goes by address, so a copy with the same contents still gives -1. It must precede the
  // subtraction, which is only valid for pointers into one array.
  if (units.empty() || &unit < units.data() || &unit >= units.data() + units.size()) return -1;
  return static_cast<int>(&unit - units.data());
}

// How far along the tiles the first damaged step's tile is taken.
int32_t damagedTileShift(uint8_t state, bool replaceable, bool& shiftUsed) {
  // The first damaged step sets the flag, and later steps of the same unit then get a shift of 0.
  if (!replaceable || shiftUsed) return 0;
  shiftUsed = true;
  // States below 14 move 21 tiles along, later ones 12: state 13 takes tile 34 and state 14 takes
  // tile 26.
  return state < kFirstLateLossState ? kReplacementTileShift : kLateReplacementTileShift;
}

}  // namespace

// x and y give the corner of the panel, not of the first tile; the row of tiles begins 15 pixels
// further down. Nothing is drawn when graphics are not ready.
void drawPanelStepTiles(const UnitRecord& unit, int32_t surface, int32_t x, int32_t y) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const int kind = unitReplacementKind(gameListIndexOf(unit), false, false);
  const bool replaceable = kind == kReplaceFromInfantryPool || kind == kReplaceFromMechanizedPool;
  bool shiftUsed = false;
  for (size_t step = 0; step < unit.stepStates.size(); ++step) {
    const uint8_t state = unit.stepStates[step];
    // An empty step leaves its place free, since tile positions go by step number. It also skips
    // the refit pip below.
    if (state == 0) continue;
    const int32_t tileX = x + kStepTilesOffset.x + kStepTileOffsets[step];
    const int32_t tileY = y + kStepTilesOffset.y;
    if (state == 1) {
      drawUnitSideTile(unit, surface, tileX, tileY, false, false);
    } else {
      // Called only for damaged steps, so intact steps ahead of the first damaged one do not use
      // up the shift.
      const int32_t shift = damagedTileShift(state, replaceable, shiftUsed);
      copyCell(*graphics, kPanelPartsPicture, stepStateTile(state + shift), kSideTileWidth, kCounterSide, surface,
               tileX, tileY, false);
    }
    // The first refitCount steps carry a pip: a count of 2 marks steps 0 and 1, provided they are
    // not empty. The pip is drawn after its tile so that it lies on top.
    if (step < unit.refitCount) {
      drawRefitPip(*graphics, counterSheetPicture(unit.country), surface,
                   x + kRefitPipsOffset.x + kStepTileOffsets[step], y + kRefitPipsOffset.y);
    }
  }
}

void drawUnitPanelHeader(const UnitPanelView& view) {
  if (!view.templateView) drawStatusPip(view);
  drawPanelStepTiles(view.unit, kPanelWorkPicture, 0, 0);
  drawReplacementCount(view);
  drawStrip(view);
}

}  // namespace vostrel
