/*
 * Runs setVitalDefensiveHex over a table of flag values to fix its one-sided rule: setting the
 * vital flag also sets the key flag, but clearing it leaves the key flag as it was. Flags
 * unrelated to the two must survive either way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/ai/ai_operation_record.h"

using namespace vostrel;

namespace {

struct VitalHexCase {
  std::string description;
  AiAreaHexFlags before;
  bool vital;
  AiAreaHexFlags after;
};

}  // namespace

TEST(AiAreaHex, VitalDefensiveHexImpliesKeyDefensiveHex) {
  const std::vector<VitalHexCase> cases = {
      {"set on a plain hex", 0, true, kVitalDefensiveHex | kKeyDefensiveHex},
      {"set on a key hex", kKeyDefensiveHex, true, kVitalDefensiveHex | kKeyDefensiveHex},
      {"set keeps the other flags", kHexClassSecondary | kMainLineOfResistance, true,
       kHexClassSecondary | kMainLineOfResistance | kVitalDefensiveHex | kKeyDefensiveHex},
      {"clear leaves key", kVitalDefensiveHex | kKeyDefensiveHex, false, kKeyDefensiveHex},
      {"clear keeps the other flags", kHexClassTertiary | kPoliticalPark | kVitalDefensiveHex,
       false, kHexClassTertiary | kPoliticalPark},
  };

  for (const VitalHexCase& c : cases) {
    SCOPED_TRACE(c.description);
    // The values 12 and 34 are there to be compared afterwards: the whole record is checked, so a
    // change outside the flags would fail too.
    AiAreaHex hex{c.before, 12, 34};
    setVitalDefensiveHex(hex, c.vital);
    EXPECT_EQ(hex, (AiAreaHex{c.after, 12, 34}));
  }
}
