#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vostrel::kit {

// The tutorial the title screen starts: the folder "Tutorial" of the game
// folder is both the battle folder and the scenario folder of a cut-down copy
// of the demo battle (its bridgehead scenario, shown on the whole battle map),
// and holds the first lesson, a save of that scenario at its first turn.
inline constexpr std::string_view kTutorialFolderName = "Tutorial";
inline constexpr std::string_view kTutorialScenarioName = "Brenndorf Tutorial";
inline constexpr std::string_view kFirstLessonName = "Lesson 1";
inline constexpr std::string_view kLessonFileExtension = ".les";

// Writes the tutorial into <gameFolder>/Tutorial: the scenario's data and
// computer-opponent files (whose copies go to "SaveAI"), the battle's picture
// archive copied from the demo battle's folder, which must be written first,
// and "Lesson 1.les": the scenario loaded from there as the title screen
// loads it, its turns begun with the scenario's own game-start choices and the
// dice on a fixed seed, and saved as a lesson. The data set, the dice and
// the rest of the game in play are as they were afterwards. Empty when
// written, else what could not be written and why.
std::string writeTutorialFolder(const std::filesystem::path& gameFolder);

}  // namespace vostrel::kit
