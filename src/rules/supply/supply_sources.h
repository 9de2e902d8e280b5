#pragma once

#include "data/records/map/supply_source_record.h"

namespace vostrel {

// A source of no country supplies every country of its side.
inline constexpr uint8_t kAllCountriesOfSide = kNoCountry;

// The hex a source supplies from: a drop zone's drop hex, else its own hex.
struct SourceHex {
  int column = 0;
  int row = 0;
};
SourceHex supplySourceHex(const SupplySourceRecord& source);

// Works out whether the source operates this turn and sets its flags; 1 when
// it operates. A preview advances no countdown and closes no source.
int evaluateSupplySource(SupplySourceRecord& source, bool preview);

// Activates the side's sources whose arrival turn has come, evaluates its
// sources (plain sources first, then dumps and drop zones) and rebuilds the
// sources' hex index.
void updateSupplySources(int side, bool preview);

}  // namespace vostrel
