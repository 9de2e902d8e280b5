/*
 * Gathers the top bar's texts and condition values from the game's state without drawing anything.
 * The editor is tested first, then a finished game, and each returns early, so what remains is
 * play. The condition values are read before the form is chosen and are therefore set in every
 * form.
 */
#include "game/panels/top_bar/top_bar_content.h"

#include "data/game_database.h"
#include "game/markers/side_markers.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "game/screen/play_mode.h"
#include "loading/saved_games/save_load_state.h"

namespace vostrel {

namespace {

// Once the game is over the banners no longer name a turn's conditions.
constexpr const char* kFinishedBannerText = "-";

// A lesson is loaded from its own file, whose name tells the lessons apart.
std::string heading() {
  const std::string& name = activeScenario().scenarioName;
  if (isLessonActive() != 0) return name + " - " + gameSettings().lastGameName;
  return name;
}

}  // namespace

TopBarContent topBarContent() {
  const GameState& state = gameState();
  TopBarContent content;
  content.groundCondition = static_cast<int16_t>(groundCondition(state));
  content.weather = static_cast<int16_t>(airCondition(state));
  if (editorActive() != 0) {
    content.form = TopBarForm::Editor;
    content.heading = activeScenario().scenarioName;
    content.label = topBarTitle();
    return content;
  }
  if (isGameFinished()) {
    content.form = TopBarForm::Finished;
    // The plain scenario name is used here, so a lesson's file name appears in the heading only
    // during play.
    content.heading = activeScenario().scenarioName;
    content.label = "Finished";
    content.groundText = kFinishedBannerText;
    content.weatherText = kFinishedBannerText;
    return content;
  }
  const SideRulesBlock& rules = gameDatabase().sideRules;
  content.heading = heading();
  // Turn 3 of a 10-turn game reads "3 of 10".
  content.label = std::to_string(state.turn) + " of " + std::to_string(state.lastTurn);
  // Any ground value other than kConditionGood takes the bad ground's name.
  content.groundText = content.groundCondition == kConditionGood ? rules.goodGroundName : rules.badGroundName;
  content.weatherText = weatherText(state.turn, content.weather);
  return content;
}

}  // namespace vostrel
