/*
 * Runs the tournament set-up page: opening it, answering its buttons and keeping its texts in step
 * with what the player types or picks. The controls write straight into the state and settings, so
 * changes are found by comparing them with the values last seen, each time the state of a control
 * is asked for. refreshTournamentTexts then works out the status lines and the flags that decide
 * whether a round may be made. Opening fills the lists and texts before the table is built and
 * shown.
 */
#include "screens/tournament/tournament_screen.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "data/game_database.h"
#include "game/view/map_viewport.h"
#include "loading/saved_games/saved_games.h"
#include "net/email/email_files.h"
#include "net/profiles/profile_files.h"
#include "net/tournament/tournament_files.h"
#include "rules/dice.h"
#include "rules/saved_game_services.h"
#include "rules/screen_services.h"
#include "screens/tournament/tournament_controls.h"
#include "screens/tournament/tournament_round_making.h"
#include "screens/tournament/tournament_state.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kTournamentButtonsEntry = "ButtonsStart.bmp";
constexpr int16_t kTournamentTitleScreen = 2;
constexpr int16_t kTournamentClearScreen = 1;
constexpr int16_t kTournamentHighestSeed = 32000;

// Cuts a text that is too long to the size of the field and always ends it with a terminator.
template <size_t Size>
void putTournamentText(std::array<char, Size>& field, const std::string& text) {
  std::snprintf(field.data(), field.size(), "%s", text.c_str());
}

// Never 0, which openTournamentScreen takes for a seed not yet set.
int16_t newTournamentSeed() { return rollDice(1, kTournamentHighestSeed, 0); }

// A profile chosen from a side's list fills that side's name and address;
// the list's first item empties both.
bool takeTournamentProfile(ProfilePopup& popup, TournamentPlayerText& name, TournamentPlayerText& address) {
  const ProfilePopupChoice choice = takeProfilePopupChoice(popup);
  if (!choice.changed) return false;
  putTournamentText(name, choice.profile != nullptr ? choice.profile->properName : "");
  putTournamentText(address, choice.profile != nullptr ? choice.profile->emailAddress : "");
  // The name and address were changed behind their entry fields, so these must be drawn again; the
  // top line and flags depend on the names too.
  redrawTournamentFields();
  refreshTournamentTexts();
  return true;
}

// Each part acts only on a difference from what was seen or stored before, so it costs little to
// call for every control.
void takeTournamentPageChanges() {
  TournamentScreenState& state = tournamentScreenState();
  GameSettings& settings = gameSettings();
  takeTournamentProfile(state.axisPopup, state.axisName, state.axisAddress);
  takeTournamentProfile(state.alliedPopup, state.alliedName, state.alliedAddress);
  if (state.baseSelection != state.baseSeenLast) chooseTournamentBaseFile();
  if (settings.tournamentNumber != state.numberSeenLast) {
    state.numberSeenLast = settings.tournamentNumber;
    refreshTournamentTexts();
  }
  // The seed is kept as the settings keep it: a number beyond 16 bits wraps
  // as it is stored, and is then taken for the one typed.
  const auto typedSeed = static_cast<int16_t>(std::atoi(state.seedText.data()));
  // A typed 70000 is stored as 4464, and the next call finds the two equal. An empty field is
  // passed over, since it would read as 0 and replace the seed.
  if (state.seedText[0] != '\0' && typedSeed != settings.tournamentSeed) {
    settings.tournamentSeed = typedSeed;
    refreshTournamentTexts();
  }
}

// The flags are those of the last refreshTournamentTexts, so whatever changes a name, the file
// number or the base file has to be followed by one.
bool tournamentRoundMayBeMade() {
  const TournamentScreenState& state = tournamentScreenState();
  return !state.namesMissing && !state.roundFileExists && !state.baseFile.empty();
}

}  // namespace

void openTournamentScreen(int16_t /*screen*/) {
  setMapShown(0);
  if (!loadEditorPicture(kEditorButtonsPicture, kTournamentButtonsEntry)) return;
  TournamentScreenState& state = tournamentScreenState();
  GameSettings& settings = gameSettings();
  // Zero stands for not set, for the seed and the file number alike; other values are kept from
  // the settings.
  if (settings.tournamentSeed == 0) settings.tournamentSeed = newTournamentSeed();
  if (settings.tournamentNumber == 0) settings.tournamentNumber = 1;
  // Noted here so that the first query does not take the number for a change.
  state.numberSeenLast = settings.tournamentNumber;
  listTournamentFiles(false);
  setPopupScrollCallback(scrollTournamentProfiles, 0);
  listProfileFiles();
  refillProfilePopup(state.axisPopup);
  refillProfilePopup(state.alliedPopup);
  refreshTournamentTexts();
  openScreen(buildTournamentControls(), kEditorButtonsPicture, nullptr, handleTournamentCommand,
             queryTournamentControlState, kTournamentClearScreen);
  markStatusTextsDirty();
}

int16_t listTournamentFiles(bool testOnly) {
  // The test only answers whether there is a file, and leaves the lists as they are.
  if (testOnly) return anyTournamentFile() ? 1 : 0;
  TournamentScreenState& state = tournamentScreenState();
  const std::vector<std::string> bases = listTournamentBaseFiles();
  state.baseRows = {};
  state.baseItems = {};
  for (size_t row = 0; row < bases.size(); ++row) {
    state.baseRows[row] = bases[row];
    // The item points into the string kept in baseRows, not into the local list, which is gone on
    // return. Ids start at 1, so the first file is item 1 and row 0.
    state.baseItems[row] = {
        .type = kPopupText, .id = static_cast<int16_t>(row + 1), .text = state.baseRows[row].c_str()};
  }
  return static_cast<int16_t>(bases.size());
}

void refreshTournamentTexts() {
  TournamentScreenState& state = tournamentScreenState();
  const GameSettings& settings = gameSettings();
  state.axisFirstLine = {};
  state.alliedFirstLine = {};
  state.topLine = {};
  state.roundFileExists = false;
  state.namesMissing = state.axisName[0] == '\0' || state.alliedName[0] == '\0';
  if (tournamentAxisMovesFirst()) {
    putTournamentText(state.axisFirstLine, "Axis - First Player");
    state.firstPlayerName = state.axisName.data();
  } else {
    putTournamentText(state.alliedFirstLine, "Allied - First Player");
    state.firstPlayerName = state.alliedName.data();
  }
  if (state.namesMissing) {
    putTournamentText(state.topLine, "Set Player Names");
  } else {
    putTournamentText(state.topLine,
                      tournamentRoundName(state.tournamentName, settings.tournamentNumber, state.firstPlayerName));
    // Looked up only with both names set; otherwise the flag stays false and the missing names
    // alone disable the buttons.
    state.roundFileExists = tournamentRoundFileExists(state.tournamentName, state.firstPlayerName);
  }
  std::snprintf(state.seedLine.data(), state.seedLine.size(), "[ %d ]", settings.tournamentSeed);
  markStatusTextsDirty();
}

void chooseTournamentBaseFile() {
  TournamentScreenState& state = tournamentScreenState();
  // Noted before the file is loaded, so that a choice which fails to load is not tried again at
  // every query.
  state.baseSeenLast = state.baseSelection;
  const size_t row = state.baseSelection;
  // Selection 1 is row 0; selection 0, or one beyond the rows, means no base file.
  state.baseFile = row >= 1 && row <= state.baseRows.size() ? state.baseRows[row - 1] : "";
  state.tournamentName = tournamentNameOf(state.baseFile);
  if (state.baseFile.empty()) {
    markStatusTextsDirty();
    return;
  }
  const std::optional<std::string> folder = tournamentFolder();
  if (!folder || !openReceivedEmailFile(*folder, state.tournamentName)) return;
  // Only looked at: the base file is not the game last played.
  if (loadGame(state.tournamentName, kSaveKindEmail, true, true) == 0) return;
  refreshTournamentTexts();
}

// Asking for a state also takes in the page's changes, so the answer for the two making buttons
// rests on the current fields.
int16_t queryTournamentControlState(int16_t id) {
  takeTournamentPageChanges();
  switch (id) {
    case kTournamentMakeFile:
    case kTournamentMakeAndSend: return tournamentRoundMayBeMade() ? kControlStateNormal : kControlStateDisabled;
    case kTournamentSeedRandom:
    case kTournamentGoBack:
    case kTournamentFieldId: return kControlStateNormal;
    default: return kNoStateWish;
  }
}

int16_t handleTournamentCommand(int16_t id, int16_t /*modifier*/) {
  TournamentScreenState& state = tournamentScreenState();
  GameSettings& settings = gameSettings();
  switch (id) {
    case kTournamentGoBack: screenServices().requestScreen(kTournamentTitleScreen); return kAnswerScreenClosed;
    case kTournamentMakeFile:
    case kTournamentMakeAndSend:
      makeTournamentRound(id == kTournamentMakeAndSend);
      // Needed even if no file was made: a success has raised the file number and added a round
      // file, and both bear on the top line and the buttons.
      refreshTournamentTexts();
      redrawTournamentFields();
      return kAnswerHandled;
    case kTournamentSeedRandom:
      settings.tournamentSeed = newTournamentSeed();
      // A new seed is 1 to 32000, which the field's five characters hold.
      std::snprintf(state.seedText.data(), state.seedText.size(), "%hu",
                    static_cast<unsigned short>(settings.tournamentSeed));
      refreshTournamentTexts();
      redrawTournamentFields();
      return kAnswerHandled;
    default: return kAnswerFrameworkAction;
  }
}

int16_t scrollTournamentProfiles(int16_t down, PopupMenuItem* items) {
  TournamentScreenState& state = tournamentScreenState();
  for (ProfilePopup* popup : {&state.axisPopup, &state.alliedPopup}) {
    // The list is recognised by the address of its items; one that belongs to neither side, such
    // as the base-file list, is answered with 0.
    if (items == popup->items.data()) return scrollProfilePopup(*popup, down != 0) ? 1 : 0;
  }
  return 0;
}

}  // namespace vostrel
