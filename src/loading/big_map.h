#pragma once

#include <string_view>

namespace vostrel {

inline constexpr std::string_view kScenarioMapArchive = "ScenarioMaps.qvr";

// Makes the good- and bad-ground map pictures from the battle's big map (the
// window's part of it when `windowMode` is set), shaded outside the scenario
// when the scenario is not its own battle, and shows the good-ground one. A
// missing or too small big map gives blank map pictures of the map's size.
void loadBigMap(int windowMode);

// The same behind the load progress bar, windowed when the scenario is not
// its own battle.
void loadBigMapWithProgress();

}  // namespace vostrel
