/*
 * Swaps the unit and formation lists between the historic forces and a numbered variant.
 * switchRecords puts the current list away, restores the historic copy and applies the new
 * variant's records, once for units and once for formations. Both calls read currentVariant as the
 * variant being left, so it changes only after them.
 */
#include "editor/scenario_variants.h"

#include <vector>

#include "data/game_database.h"
#include "rules/map/hex_state/derived_hex_state.h"
#include "rules/map/map_view_services.h"
#include "rules/turns/start/force_options.h"

namespace vostrel {

namespace {

constexpr uint8_t kHistoricData = 0;

uint8_t currentVariant = kHistoricData;

// One list's part of a switch from variant `from` to variant `to`.
template <typename Record, typename Apply>
void switchRecords(std::vector<Record>& records, std::vector<Record>& variantRecords, std::vector<Record>& historic,
                   uint8_t from, uint8_t to, Apply apply) {
  if (from == kHistoricData) {
    historic = records;
  } else {
    // The variant's old records go first, so storing replaces them instead of adding duplicates.
    // Going from 3 to 5 erases the records of variant 3, stores the list's changed ones again as
    // 3, then applies those of 5 over the historic copy.
    std::erase_if(variantRecords, [from](const Record& record) { return record.variant == from; });
    for (const Record& record : records) {
      if (record.variantStatus == 0) continue;
      Record& stored = variantRecords.emplace_back(record);
      stored.variant = from;
    }
  }
  records = historic;
  if (to == kHistoricData) return;
  for (const Record& record : variantRecords) {
    if (record.variantStatus != 0 && record.variant == to) apply(record);
  }
}

}  // namespace

uint8_t currentScenarioVariant() { return currentVariant; }

void resetScenarioVariant() { currentVariant = kHistoricData; }

void switchVariant(uint8_t variant) {
  GameGlobals& globals = gameGlobals();
  switchRecords(globals.database.units, globals.unitVariants.variantUnits, globals.unitVariants.historicUnits,
                currentVariant, variant, applyVariantUnit);
  switchRecords(globals.database.formations, globals.formationVariants.variantFormations,
                globals.formationVariants.historicFormations, currentVariant, variant, applyVariantFormation);
  currentVariant = variant;
  refreshMapState(false, false);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
}

}  // namespace vostrel
