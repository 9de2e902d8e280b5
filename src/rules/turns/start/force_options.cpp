/*
 * Turns each side's areas-of-operations choice into a force option and lays that option's variant
 * records over the formation and unit lists. The formation areas are gathered into one offer per
 * side, the choice is checked against it and stored in the game state, and the applying step reads
 * the option from there. When the choosing step is left out, the options already in the game state
 * are applied. Added records are appended without a search for duplicates, so applying the same
 * option twice would add them twice.
 */
#include "rules/turns/start/force_options.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "data/formation_lookup.h"
#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/game_in_play.h"

namespace vostrel {

namespace {

// Force options are numbered 1..19; 0 is the historical force.
constexpr int kForceOptionLimit = 20;
// Every pass takes at least one off the roll as soon as one option is offered, so a roll of 100 is
// used up within 100 passes. The limit ends the loop when nothing is offered.
constexpr int kMysteryPasses = 200;

// Areas-of-operations choices.
constexpr int16_t kMysteryAreas = 1;
constexpr int16_t kFirstVariantAreas = 2;
// Choices 2 to 11 name options 1 to 10; options 11 to 19 can only come from the mystery roll.
constexpr int16_t kLastVariantAreas = 11;

constexpr uint8_t kVariantNone = 0;

struct SideForceOptions {
  std::array<bool, kForceOptionLimit> available{};
  int areaCount = 0;
};

int16_t& forceOptionOfSide(int16_t side) {
  return side == kSideAxis ? gameState().axisForceOption : gameState().alliedForceOption;
}

// What the formation areas offer each side: an area belongs to the side of
// its formation's headquarters, so areas of formations without one offer nothing.
std::array<SideForceOptions, kSideSlots> collectOfferedOptions() {
  std::array<SideForceOptions, kSideSlots> offered{};
  for (const FormationAreaRecord& area : gameGlobals().formationAreas) {
    const std::optional<uint8_t> areaSide = formationAreaSide(area);
    if (!areaSide) continue;
    SideForceOptions& side = offered[*areaSide];
    // An area with option 0 or one past the limit offers nothing but is still counted below. A
    // side with only such areas is not skipped, yet finds nothing to take and keeps its option.
    if (area.forceOption != 0 && area.forceOption < kForceOptionLimit) side.available[area.forceOption] = true;
    ++side.areaCount;
  }
  return offered;
}

// A d100 counted down over the offered options, highest first, pass after
// pass; none is taken when nothing is offered.
void chooseMysteryOption(const SideForceOptions& offered, int16_t& option) {
  // With options 3 and 7 offered, a roll of 4 counts 7, 3, 7, 3 and takes option 3; a roll of 1
  // takes 7 at once.
  int r = rollDice(1, 100, 0);
  for (int pass = 0; pass < kMysteryPasses; ++pass) {
    for (int candidate = kForceOptionLimit - 1; candidate >= 0; --candidate) {
      if (!offered.available[static_cast<size_t>(candidate)]) continue;
      if (--r <= 0) {
        option = static_cast<int16_t>(candidate);
        return;
      }
    }
  }
}

template <typename Record>
void applyVariantRecord(std::vector<Record>& records, const Record& record, bool removes) {
  if (record.variantStatus == kVariantAdds) {
    records.push_back(record);
    return;
  }
  const auto found = std::find_if(records.begin(), records.end(),
                                  [&](const Record& existing) { return existing.uniqueId == record.uniqueId; });
  if (found == records.end()) return;
  if (removes) {
    // Later records move down one place, so unit indexes taken before this no longer match.
    records.erase(found);
  } else {
    *found = record;
  }
}

}  // namespace

void chooseForceOptions() {
  const std::array<SideForceOptions, kSideSlots> offered = collectOfferedOptions();
  for (int16_t side : {static_cast<int16_t>(kSideAllied), static_cast<int16_t>(kSideAxis)}) {
    const SideForceOptions& sideOffer = offered[static_cast<size_t>(side)];
    if (sideOffer.areaCount == 0) continue;
    const int16_t choice = gameState().sideOptions[static_cast<size_t>(side)][kOptionAreasOfOps];
    int16_t& option = forceOptionOfSide(side);
    if (choice == kMysteryAreas) {
      chooseMysteryOption(sideOffer, option);
    } else if (choice >= kFirstVariantAreas && choice <= kLastVariantAreas &&
               sideOffer.available[static_cast<size_t>(choice - 1)]) {
      // The choice is one above its option: choice 2 sets option 1. A choice that is not offered
      // leaves the option as it was.
      option = static_cast<int16_t>(choice - 1);
    }
  }
}

void applyForceOptions(bool choose) {
  if (choose) chooseForceOptions();
  applyForceOptionForSide(gameState().axisForceOption, kSideAxis);
  applyForceOptionForSide(gameState().alliedForceOption, kSideAllied);
}

void applyForceOptionForSide(int16_t option, int16_t side) {
  if (option == 0) return;
  auto belongs = [option, side](const auto& record) {
    return record.side == side && record.variantStatus != kVariantNone && record.variant == option;
  };
  for (const FormationRecord& record : gameGlobals().formationVariants.variantFormations) {
    if (belongs(record)) applyVariantFormation(record);
  }
  for (const UnitRecord& record : gameGlobals().unitVariants.variantUnits) {
    if (belongs(record)) applyVariantUnit(record);
  }
}

void applyVariantFormation(const FormationRecord& record) {
  // With false, a formation record marked as removing replaces its formation and never erases it.
  applyVariantRecord(gameDatabase().formations, record, false);
}

void applyVariantUnit(const UnitRecord& record) {
  applyVariantRecord(gameDatabase().units, record, record.variantStatus == kVariantRemoves && isGameInPlay());
}

}  // namespace vostrel
