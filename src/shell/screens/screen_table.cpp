#include "shell/screens/screen_table.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "data/game_database.h"
#include "loading/saved_view_origin.h"
#include "rules/battles/battle_setup.h"
#include "rules/map/map_view_services.h"
#include "rules/records/battle_record.h"
#include "rules/turns/side_turn/player_phase.h"
#include "rules/turns/turn_sequence.h"
#include "shell/screens/screen_backgrounds.h"
#include "shell/screens/screen_switching.h"
#include "shell/side_control.h"
#include "ui/services/map_screen_services.h"

namespace vostrel {

namespace {

constexpr int16_t kHighestScreen = 138;

std::array<ScreenOpener, kHighestScreen + 1> openers{};

// One step of opening a screen.
enum class Step : uint8_t {
  none,
  background,  // the row's background, loaded at once
  opener,      // the opener installed for the screen's number
  endPhase,
  allPanelsRedraw,
  overviewMap,       // drawn, its box left for the panels' redraw
  overviewMapShown,  // drawn and shown at once
  wholeMapRedraw,    // every hex of the map window on the next tick
  battleSetupCancel,
  borders,
  battleSetupActivate,
  mapPictureSet,
  savedOriginRestore,
  battleChangedTake,
  savedOriginJump,  // to where the last loaded save left the view, if it kept that
};

// Whose turn a row is for: the between-turns screens show only to a person.
enum class Mover : uint8_t { any, human, computer };

struct ScreenRow {
  int16_t first;
  int16_t last;
  Mover mover;
  int16_t background;
  std::array<Step, 5> steps;
};

using enum Step;

constexpr ScreenRow row(int16_t first, int16_t last, int16_t background, std::initializer_list<Step> steps,
                        Mover mover = Mover::any) {
  ScreenRow result{first, last, mover, background, {}};
  size_t at = 0;
  for (const Step step : steps) result.steps[at++] = step;
  return result;
}

constexpr ScreenRow kScreenRows[] = {
    row(1, 2, kWelcomeBackground, {background, opener}),
    row(3, 4, kPlainBackground, {background, opener}),
    row(5, 5, kEditorBackground, {background, opener}),
    row(6, 20, kNoScreenBackground, {opener}),
    row(22, 22, kNoScreenBackground, {opener}),
    row(23, 25, kPlainBackground, {background, opener}),
    // The editor's AI page stands on the editor's own background, as the
    // operational data page does: the centre picture would stay behind every
    // editor page after it, with the side panels and overview gone.
    row(26, 26, kEditorBackground, {background, opener}),
    row(27, 27, kNoScreenBackground, {opener}),
    row(28, 28, kCentreBackground, {background, opener}),
    row(29, 29, kWelcomeBackground, {background, opener}),
    row(30, 32, kNoScreenBackground, {opener}),
    // The editor's ground, loaded fresh, has no overview map in its box:
    // the page draws it again over the ground as every editor page shows it.
    row(33, 33, kEditorBackground, {background, opener, overviewMapShown}),
    row(34, 37, kNoScreenBackground, {opener}),
    row(101, 101, kGameStartBackground, {background, opener}),
    row(102, 102, kMapBackground, {background, overviewMap, endPhase, allPanelsRedraw}),
    row(103, 103, kTurnBriefingBackground, {background, opener}, Mover::human),
    row(103, 103, kMapBackground, {background, endPhase, allPanelsRedraw, overviewMapShown}, Mover::computer),
    row(105, 105, kChosenBriefingBackground, {background, opener}),
    row(106, 106, kNoScreenBackground, {battleSetupCancel}),
    row(107, 107, kNoScreenBackground, {borders, battleSetupActivate}),
    row(110, 110, kTurnBriefingBackground, {mapPictureSet, background, opener}),
    row(111, 111, kCentreBackground, {background, opener, wholeMapRedraw}),
    row(113, 113, kCentreBackground, {background, opener}),
    row(114, 115, kCentreBackground, {background, opener, wholeMapRedraw}),
    row(116, 116, kMapBackground, {savedOriginRestore, background, battleChangedTake, opener, allPanelsRedraw}),
    row(120, 120, kEmailBackground, {background, opener}),
    row(121, 121, kTurnBriefingBackground, {background, opener}, Mover::human),
    row(121, 121, kMapBackground, {overviewMap, background, endPhase, allPanelsRedraw}, Mover::computer),
    row(122, 122, kEmailBackground, {background, opener}),
    row(123, 124, kCentreBackground, {background, opener}),
    row(125, 125, kNoScreenBackground, {endPhase, wholeMapRedraw}),
    row(126, 126, kMapBackground, {overviewMap, background, endPhase, allPanelsRedraw, savedOriginJump}),
    row(127, 130, kCentreBackground, {background, opener, wholeMapRedraw}),
    row(131, 131, kPlainBackground, {background, opener}),
    row(132, 133, kStatusBackground, {background, opener}),
    row(134, 135, kNoScreenBackground, {opener}),
    row(136, 138, kStatusBackground, {background, opener}),
};

bool moverMatches(Mover mover) {
  if (mover == Mover::any) return true;
  const bool human = isSideHuman(gameState().sideToMove) != 0;
  return human == (mover == Mover::human);
}

const ScreenRow* findRow(int16_t screen) {
  for (const ScreenRow& candidate : kScreenRows) {
    if (screen >= candidate.first && screen <= candidate.last && moverMatches(candidate.mover)) return &candidate;
  }
  return nullptr;
}

void jumpToSavedViewOrigin() {
  int16_t column = -1;
  int16_t row = -1;
  takeSavedViewOrigin(column, row, false);
  if (column != -1) mapView().scrollViewTo(column, row, -1);
}

void runStep(Step step, int16_t screen, int16_t screenBackground) {
  switch (step) {
    case none: break;
    case background: loadScreenBackground(screenBackground, true); break;
    case opener:
      if (openers[static_cast<size_t>(screen)] != nullptr) openers[static_cast<size_t>(screen)](screen);
      break;
    case endPhase: endPlayerPhase(); break;
    case allPanelsRedraw: mapView().requestAllPanelsRedraw(); break;
    case overviewMap: mapView().drawOverviewMap(0, 0); break;
    case overviewMapShown: mapView().drawOverviewMap(0, 1); break;
    case wholeMapRedraw: mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap); break;
    case battleSetupCancel: cancelBattleSetup(); break;
    case borders: drawScreenBorders(false); break;
    case battleSetupActivate: activateBattleSetup(); break;
    case mapPictureSet: applyMapPictureSet(); break;
    case savedOriginRestore: mapScreen().restoreSavedViewOrigin(); break;
    case battleChangedTake: takeBattleChangedFlag(1); break;
    case savedOriginJump: jumpToSavedViewOrigin(); break;
  }
}

}  // namespace

void openScreenByNumber(int16_t screen) {
  const ScreenRow* found = findRow(screen);
  if (found == nullptr) return;
  for (const Step step : found->steps) runStep(step, screen, found->background);
}

bool hasScreen(int16_t screen) {
  const ScreenRow* found = findRow(screen);
  if (found == nullptr) return false;
  const bool runsOpener = std::find(found->steps.begin(), found->steps.end(), opener) != found->steps.end();
  return !runsOpener || openers[static_cast<size_t>(screen)] != nullptr;
}

void setScreenOpener(int16_t screen, ScreenOpener opener) {
  if (screen < 0 || screen > kHighestScreen) return;
  openers[static_cast<size_t>(screen)] = opener;
}

void clearScreenOpeners() { openers.fill(nullptr); }

}  // namespace vostrel
