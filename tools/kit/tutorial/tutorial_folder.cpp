/*
 * Builds the tutorial in the live data set, writes it to disk, loads it back from there and saves
 * its first turn as a lesson. Each step runs only when the one before it succeeded, and the first
 * failure text is what the caller gets. Since all of this works on the game in play, the outer
 * function keeps that game, the dice and the loaded mark beforehand and puts them back whatever
 * the outcome.
 */
#include "kit/tutorial/tutorial_folder.h"

#include <optional>
#include <system_error>
#include <vector>

#include "data/files/scenario_data_file.h"
#include "data/game_database.h"
#include "kit/demo_battle/demo_battle.h"
#include "kit/demo_battle/scenario_folder_writing.h"
#include "kit/tutorial/lesson_file.h"
#include "loading/saved_games/kept_game.h"
#include "loading/scenario_loading.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"
#include "rules/dice.h"
#include "rules/front_end_services.h"
#include "rules/turns/start/scenario_start.h"

namespace vostrel::kit {

namespace {

namespace fs = std::filesystem;

// The same first turn on every run.
constexpr uint32_t kTutorialDiceSeed = 1944;
// The battle's picture archive is read whole to be copied.
constexpr size_t kLargestBattleArchive = size_t{256} << 20;

// Changes only the data set, so it has to run after the cut is built and before the folder is
// saved. Clearing the whole description first keeps older lines from showing below the two new
// ones.
void describeTutorial() {
  ScenarioInfo& scenario = activeScenario();
  scenario.scenarioSubfolder = kTutorialFolderName;
  scenario.scenarioName = kTutorialScenarioName;
  battleInfo().battleFolderName = kTutorialFolderName;
  GameStringTables& strings = gameDatabase().gameStrings;
  strings.scenarioDescription = {};
  strings.scenarioDescription[0] = "The tutorial: the fight for the Brenndorf bridgehead.";
  strings.scenarioDescription[1] = "Learn to move, attack and bring up reserves.";
}

std::string copyBattlePictures(const fs::path& gameFolder) {
  const fs::path from = gameFolder / "Scenarios" / kDemoBattleFolderName / kScenarioPictureArchive;
  const fs::path to = gameFolder / kTutorialFolderName / kScenarioPictureArchive;
  const std::optional<std::vector<uint8_t>> bytes = platform::readWholeHostFile(from.string(), kLargestBattleArchive);
  if (!bytes) return "cannot read " + from.string() + ": " + platform::systemErrorText(platform::lastSystemError());
  if (!platform::writeWholeHostFile(to.string(), *bytes)) {
    return "cannot write " + to.string() + ": " + platform::systemErrorText(platform::lastSystemError());
  }
  return {};
}

// The game-start screen's choices as the scenario gives them, the person
// playing the Axis against the computer.
class TutorialGameStart : public HeadlessFrontEnd {
public:
  // The front end in place is remembered before this one replaces it, and the destructor puts it
  // back. The choices are copied from the data set, so an object made before the scenario is
  // loaded would hold another scenario's defaults.
  TutorialGameStart() : previous_(&frontEnd()) {
    choices = gameDatabase().gameStrings.gameOptionDefaults;
    installFrontEnd(this);
  }
  ~TutorialGameStart() override { installFrontEnd(previous_); }
  TutorialGameStart(const TutorialGameStart&) = delete;
  TutorialGameStart& operator=(const TutorialGameStart&) = delete;

private:
  FrontEndServices* previous_;
};

// From inside the game folder, with the tutorial's folders set.
std::string writeFirstLesson(const fs::path& gameFolder) {
  if (!loadScenario(kWholeBattleMap)) return "cannot load the tutorial: " + lastScenarioLoadFailure();
  {
    // Lives only while the turns begin; the earlier front end is back before the lesson is
    // written.
    const TutorialGameStart gameStart;
    // The seed is set after loading and right before the turns begin, so that the dice start from
    // the same point each time.
    diceGenerator().diceNeedsSeed = false;
    seedDice(kTutorialDiceSeed);
    beginScenarioTurns(false);
  }
  const fs::path lesson =
      gameFolder / kTutorialFolderName / (std::string(kFirstLessonName) + std::string(kLessonFileExtension));
  // The view starts one column left of and one row above the corner of the cut area.
  const std::optional<std::vector<uint8_t>> bytes =
      lessonFileBytes(static_cast<int16_t>(kDemoCutArea.left - 1), static_cast<int16_t>(kDemoCutArea.top - 1));
  if (!bytes) return "cannot write " + lesson.string() + ": the game cannot be saved";
  if (!platform::writeWholeHostFile(lesson.string(), *bytes)) {
    return "cannot write " + lesson.string() + ": " + platform::systemErrorText(platform::lastSystemError());
  }
  return {};
}

std::string writeTutorialInside(const fs::path& gameFolder) {
  buildDemoScenarioCut();
  describeTutorial();
  const fs::path tutorialPart = kTutorialFolderName;
  std::string failure = saveScenarioFolder(gameFolder, tutorialPart, tutorialPart);
  if (failure.empty()) failure = copyBattlePictures(gameFolder);
  if (failure.empty()) failure = writeFirstLesson(gameFolder);
  return failure;
}

}  // namespace

std::string writeTutorialFolder(const fs::path& requestedFolder) {
  std::error_code error;
  // Made absolute before the current folder changes: a relative "game" would mean "game/game" from
  // inside it.
  const fs::path gameFolder = fs::absolute(requestedFolder, error);
  if (error) return "cannot use " + requestedFolder.string() + ": " + error.message();
  const KeptGame kept;
  const DiceGenerator dice = diceGenerator();
  const int16_t scenarioWasLoaded = isScenarioLoaded();
  std::string failure;
  {
    const InsideFolder inside(gameFolder);
    failure = inside.error() ? "cannot use " + gameFolder.string() + ": " + inside.error().message()
                             : writeTutorialInside(gameFolder);
  }
  // Reached after a failure too, and only once the block above has left the game folder.
  kept.putBack();
  diceGenerator() = dice;
  // Loading the lesson's scenario marks one as loaded; the mark is taken back when there was none
  // before.
  if (scenarioWasLoaded == 0) resetScenarioLoadedWord();
  return failure;
}

}  // namespace vostrel::kit
