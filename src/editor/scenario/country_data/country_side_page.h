#pragma once

#include <cstdint>

namespace vostrel {

// Screen 20, "Country and Side Data": the weather, side and country rules.
void openCountrySideDataPage(int16_t screen);
void drawCountrySideDataPage();
int16_t handleCountrySideDataCommand(int16_t id, int16_t modifier);
int16_t queryCountrySideDataControlState(int16_t id);

}  // namespace vostrel
